/*
 * Keeps a label's markup and style, and typesets them on demand. Measuring, asking for the block
 * and drawing all go through `Parsed`, which builds the cache, and each reuses what it finds
 * there. A change of text or style drops the whole cache, while a change of the node's size only
 * sets the block again.
 */
#include "platform/engine/draw/Text.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Painter.h"
#include "platform/engine/draw/RichText.h"
#include "platform/engine/draw/Typesetter.h"

namespace tg
{

struct Text::Cache
{
    Typesetter typesetter;
    std::optional<Vec2> naturalSize;
    std::optional<float> wrappedWidth;
    float wrappedHeight = 0;
    // The box that `block` was set for. It is empty until the first call of `Block`, so the first
    // comparison there differs.
    std::optional<Vec2> box;
    TextBlock block;
    Vec2 drawnScale;
    std::int64_t drawnFrame = -1;
};

Text::Text(std::string p_text, TextStyle p_style) : m_text(std::move(p_text)), m_style(std::move(p_style)) {}

Text::~Text() = default;

void Text::SetText(std::string p_text)
{
    if (p_text == m_text)
        return;
    m_text = std::move(p_text);
    Invalidate();
}

void Text::SetLiteral(std::string_view p_text) { SetText(RichText::Escape(p_text)); }

std::string Text::PlainText() const { return RichText::Strip(m_text); }

void Text::SetStyle(TextStyle p_style)
{
    if (p_style == m_style)
        return;
    m_style = std::move(p_style);
    Invalidate();
}

const TextBlock& Text::Block() const
{
    Cache& cache = Parsed();
    if (const Vec2 box = node().Size(); std::exchange(cache.box, box) != box)
        cache.block = cache.typesetter.Set(box);
    return cache.block;
}

bool Text::Overflows() const { return Block().overflows; }

std::optional<Extent> Text::Measure(Axis p_axis, std::optional<float> p_across) const
{
    Cache& cache = Parsed();
    if (!cache.naturalSize)
        cache.naturalSize = cache.typesetter.PreferredSize({});
    // Wrapping alters only the height, and only when the width on offer is less than the natural
    // one.
    if (p_axis == Axis::X || !p_across || *p_across >= cache.naturalSize->x)
        return Extent{.preferred = Along(*cache.naturalSize, p_axis)};
    // Only the latest width is remembered.
    if (std::exchange(cache.wrappedWidth, p_across) != p_across)
        cache.wrappedHeight = cache.typesetter.PreferredSize(p_across).y;
    return Extent{.preferred = cache.wrappedHeight};
}

void Text::Draw(Painter& p_painter) const
{
    const TextBlock& block = Block();
    const bool rescaled = std::exchange(m_cache->drawnScale, p_painter.PixelScale()) != p_painter.PixelScale();
    // A new scale counts as zooming only if the text was also drawn in the frame just before.
    // `rescaled` stands last so that the frame is recorded on every draw.
    const bool zooming = std::exchange(m_cache->drawnFrame, Time::FrameCount()) == Time::FrameCount() - 1 && rescaled;
    const Vec2 origin = node().LocalRect().min;
    // The outline goes first, to lie beneath the letters, and fades with their alpha.
    if (m_style.outline > 0)
        p_painter.Glyphs(block, origin, m_style.outlineColor.WithAlpha(m_style.outlineColor.a * m_color.a),
                         m_style.outline, zooming);
    p_painter.Glyphs(block, origin, m_color, 0, zooming);
}

void Text::Invalidate()
{
    m_cache.reset();
    node().MarkLayoutDirty();
}

Text::Cache& Text::Parsed() const
{
    if (!m_cache)
        m_cache = std::make_unique<Cache>(Cache{Typesetter(m_text, m_style)});
    return *m_cache;
}

} // namespace tg
