/*
 * Draws a sprite or a plain colour into its node's rectangle in one of several layouts. `Draw`
 * first picks the layout, then asks the painter for a brush suited to the size at which the whole
 * sprite would appear, and hands over quads in local coordinates with y up. Without a brush
 * nothing is drawn. `IsOpaque` must agree with `Draw`, because the painter skips what lies beneath
 * an opaque image.
 */
#include "platform/engine/draw/Image.h"

#include "platform/engine/draw/Painter.h"

namespace tg
{
namespace
{

constexpr float MAX_TILES = 10000;

Vec2 Divide(Vec2 p_left, Vec2 p_right) { return {p_left.x / p_right.x, p_left.y / p_right.y}; }

/// The part of a rectangle that has these fractions of its size, and its focus in common with it.
Rect Portion(const Rect& p_rect, Vec2 p_fractions, Vec2 p_focus)
{
    // At focus 0.5, half of a width of 200 is the 100 that start 50 in; the intersection cuts off
    // rounding errors.
    const Vec2 size = p_rect.Size() * p_fractions;
    const Vec2 corner = p_rect.min + (p_rect.Size() - size) * p_focus;
    return p_rect.Intersection({corner, corner + size});
}

void DrawSlices(Painter& p_painter, const Painter::Brush& p_brush, const Rect& p_rect, const Sprite& p_sprite,
                float p_scale, bool p_hollow)
{
    const Vec2 low{p_sprite.Border().left, p_sprite.Border().bottom};
    const Vec2 high{p_sprite.Border().right, p_sprite.Border().top};
    // With borders of 20 on a sprite 100 wide, a width of 300 is cut at 0, 20, 280 and 300, and
    // the sprite at 0, 0.2, 0.8 and 1.
    const Vec2 cuts[] = {p_rect.min, p_rect.min + low * p_scale, p_rect.max - high * p_scale, p_rect.max};
    const Vec2 uvs[] = {{0, 0}, Divide(low, p_sprite.Size()), Vec2{1, 1} - Divide(high, p_sprite.Size()), {1, 1}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (!p_hollow || x != 1 || y != 1)
                p_painter.Quad(p_brush, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                               {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
}

void DrawTiles(Painter& p_painter, const Painter::Brush& p_brush, const Rect& p_rect, Vec2 p_tile, Vec2 p_offset)
{
    // Only the fraction of the offset matters. A width of 2.5 tiles with shift 0.25 gives a count
    // of 2.75: the columns show 0.25 to 1, 0 to 1 and 0 to 0.75 of the sprite.
    const Vec2 shift = p_offset - Vec2{std::floor(p_offset.x), std::floor(p_offset.y)};
    const Vec2 count = Divide(p_rect.Size(), p_tile) + shift;
    // Put as a negation so that a count that is not a number, or is infinite, ends here too.
    if (!(count.x * count.y < MAX_TILES))
        return;
    for (int row = 0; float(row) < count.y; ++row)
    {
        for (int column = 0; float(column) < count.x; ++column)
        {
            const Vec2 index{float(column), float(row)};
            const Rect uv = Rect{{0, 0}, {1, 1}}.Intersection({shift - index, count - index});
            p_painter.Quad(
                p_brush,
                {p_rect.min + (index + uv.min - shift) * p_tile, p_rect.min + (index + uv.max - shift) * p_tile}, uv);
        }
    }
}

} // namespace

void Image::Draw(Painter& p_painter) const
{
    Rect rect = node().LocalRect();
    if (rect.IsEmpty() || m_crop.IsEmpty() || (m_sprite ? Rect{{}, m_sprite->Size()}.IsEmpty() : !m_solid))
        return;
    const auto brushFor = [&](Vec2 p_shownSize) {
        auto brush = m_sprite ? p_painter.Textured(m_sprite, p_shownSize, m_color, m_grey) : p_painter.Plain(m_color);
        if (brush && m_additive)
        {
            // With premultiplied colours, an alpha of 0 keeps all of what lies beneath and adds
            // the colour to it. Blending must then stay on.
            brush->color.a = 0;
            brush->opaque = false;
        }
        return brush;
    };

    Rect uv = m_crop;
    if (m_sprite && m_mode == Mode::Tiled)
    {
        if (const auto brush = brushFor(m_sprite->Size() * m_detailScale))
            DrawTiles(p_painter, *brush, rect, m_sprite->Size() * m_detailScale, m_tileOffset);
        return;
    }
    if (m_sprite && (m_mode == Mode::Sliced || m_mode == Mode::Auto) && m_sprite->Border() != Edges{})
    {
        // The border shrinks evenly in a small rectangle, so that round corners stay round.
        const Vec2 room = Divide(rect.Size(), m_sprite->Border().Total());
        // Borders of 40 in all, in a width of 30, allow a scale of 0.75. A side without borders
        // divides by zero and gives infinity, which sets no limit.
        const float scale = std::min({m_detailScale, room.x, room.y});
        if (const auto brush = brushFor(m_sprite->Size() * scale))
            DrawSlices(p_painter, *brush, rect, *m_sprite, scale, p_painter.IsHollow(m_sprite));
        return;
    }
    if (m_sprite && (m_mode == Mode::Fit || m_mode == Mode::Cover))
    {
        // A sprite of 50 by 50 in 200 by 100 has stretch 4 and 2. `Fit` narrows the rectangle to
        // half its width; `Cover` shows half the sprite's height.
        const Vec2 stretch = Divide(rect.Size(), m_sprite->Size() * uv.Size());
        if (m_mode == Mode::Fit)
            rect = Portion(rect, Divide({1, 1}, stretch) * std::min(stretch.x, stretch.y), m_focus);
        else
            uv = Portion(uv, stretch / std::max(stretch.x, stretch.y), m_focus);
    }

    const auto brush = brushFor(Divide(rect.Size(), uv.Size()));
    // A turned image takes this way even with radius 0, for the soft rim that smooths its slanting
    // edges.
    if (brush && (m_cornerRadius > 0 || !p_painter.IsUpright()))
        p_painter.RoundedQuad(*brush, rect, uv, m_cornerRadius);
    else if (brush)
        p_painter.Quad(*brush, rect, uv);
}

bool Image::IsOpaque(Painter& p_painter) const
{
    return m_color.a >= 1 && !m_additive && m_cornerRadius <= 0 && m_mode != Mode::Fit &&
           (m_sprite ? p_painter.IsOpaque(m_sprite) : m_solid);
}

} // namespace tg
