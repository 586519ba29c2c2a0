/*
 * Draws a blurred copy of what the painter holds so far. The first Draw without a still captures
 * and blurs it; later ones reuse it until Refresh drops it.
 */
#include "platform/engine/draw/BlurredBackdrop.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Painter.h"

namespace tg
{

void BlurredBackdrop::Draw(Painter& p_painter) const
{
    const Vec2 canvas = Scenes().Canvas().Size();
    if (!m_still)
    {
        const Bitmap small = p_painter.ReadBack().Halved().Halved();
        // Converts canvas units to pixels of the shrunken still: 16 * 270 / 1080 / 2 = 2.
        const int radius = int(std::ceil(m_radius * float(small.height) / canvas.y / 2));
        m_still = Sprite::FromBitmap("Backdrop", small.Blurred(radius));
    }
    const Vec2 perUnit{1 / canvas.x, 1 / canvas.y};
    const Rect world = node().WorldRect();
    const Rect uv = Rect{world.min * perUnit, world.max * perUnit}.Intersection({{0, 0}, {1, 1}});
    if (const auto brush = p_painter.Textured(m_still, canvas, m_color))
        p_painter.Quad(*brush, node().LocalRect(), uv);
}

// Without a still, what lies beneath must be drawn to be captured.
bool BlurredBackdrop::IsOpaque(Painter&) const { return m_still && m_color.a >= 1; }

} // namespace tg
