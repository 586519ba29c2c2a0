/*
 * Turns markup into a row of glyphs once, in the constructor, and breaks that row into lines as
 * often as needed. Glyphs and lines are measured in font sizes, so trying another size only means
 * dividing the box by it and breaking again. `Set` breaks, shrinks, cuts short if asked to, and
 * only then scales the glyphs and places them.
 */
#include "platform/engine/draw/Typesetter.h"

#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/draw/RichText.h"

namespace tg
{
namespace
{

constexpr float SHRINK_STEP = 0.95f;
/// In font sizes; forgives rounding.
constexpr float TOLERANCE = 0.02f;
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

bool IsBlank(char32_t p_code) { return p_code <= U' '; }

const Font* FindOrReport(const std::string& p_name)
{
    static std::set<std::string> s_reported;
    const Font* font = Font::Find(p_name);
    // The insertion succeeds only the first time, so each missing font is reported once.
    if (!font && s_reported.insert(p_name).second)
        Diagnostics::Error("Font", "Cannot read the font " + p_name);
    return font;
}

} // namespace

Typesetter::Typesetter(std::string_view p_markup, TextStyle p_style)
    : m_style(std::move(p_style)), m_font(FindOrReport(m_style.font))
{
    m_style.size = std::max(m_style.size, 1.f);
    // Without a font there are no glyphs, so nothing overflows and `Ellipsis`, which needs the
    // font, is not reached.
    if (!m_font)
        return;
    for (const RichText::Character& character : RichText::Parse(p_markup, m_style.size))
    {
        const Typeface& face = m_font->Face(m_style.bold || character.bold, m_style.italic || character.italic);
        const char32_t code = character.code == U'\t' ? U' ' : character.code;
        // Kerning belongs to a pair, so it is added to the advance of the earlier glyph, and only
        // within one face.
        if (!m_glyphs.empty() && m_glyphs.back().face == &face && !IsBlank(code) && !IsBlank(m_glyphs.back().code))
            m_glyphs.back().advance += face.Kerning(m_glyphs.back().code, code) * character.scale;
        if (!IsBlank(code) && !face.Covers(code) && m_missing.find(code) == std::u32string::npos)
            m_missing.push_back(code);
        m_glyphs.push_back(
            {code, &face, character.color, character.scale, code < U' ' ? 0 : face.Advance(code) * character.scale});
    }
}

Vec2 Typesetter::PreferredSize(std::optional<float> p_width) const
{
    return m_glyphs.empty() ? Vec2{} : Break(p_width.value_or(UNBOUNDED) / m_style.size).size * m_style.size;
}

TextBlock Typesetter::Set(Vec2 p_box) const
{
    float size = m_style.size;
    Lines broken = Break(p_box.x / size);
    // Shrinks in steps of 5 percent, and ends on the minimum itself: from 30 with a minimum of 28
    // it tries 28.5, then 28. A split word is reason enough to shrink, though it does not count as
    // overflowing below.
    while (m_style.minSize > 0 && size > m_style.minSize && (broken.splitsWord || !Fits(broken, p_box / size)))
    {
        size = std::max(size * SHRINK_STEP, m_style.minSize);
        broken = Break(p_box.x / size);
    }

    TextBlock block{
        .fontSize = size, .overflows = !m_glyphs.empty() && !Fits(broken, p_box / size), .missing = m_missing};
    const bool cut = block.overflows && m_style.ellipsis;
    if (cut)
    {
        CutShort(broken, p_box / size);
        block.overflows = false;
    }

    const float capHeight = m_font ? m_font->Face(false, false).CapHeight() : 0;
    const auto place = [&](TextBlock::Glyph p_glyph) {
        p_glyph.size *= size;
        p_glyph.advance *= size;
        p_glyph.pen = block.end;
        block.end.x += block.glyphs.emplace_back(p_glyph).advance;
    };
    // The top edge of the text. With a box 100 high, a text 40 high and alignment 0.5 it is 70,
    // which leaves 30 above and below.
    float top = Lerp(broken.size.y * size, p_box.y, m_style.align.y);
    for (const Line& line : broken.lines)
    {
        // Capitals and digits sit in the middle of their line.
        const float height = m_style.lineHeight * line.scale * size;
        // At size 30, with a line height of 1.2 and capitals 0.7 high, the baseline is (36 + 21) /
        // 2 = 28.5 below the line's top: 7.5 remain above the capitals and 7.5 below them.
        block.end = {(p_box.x - line.width * size) * m_style.align.x,
                     top - (height + capHeight * line.scale * size) / 2};
        std::for_each(m_glyphs.begin() + line.begin, m_glyphs.begin() + line.end, place);
        top -= height;
    }
    // The pen still stands after the last glyph of the last line.
    if (cut)
        place(Ellipsis());
    return block;
}

Typesetter::Lines Typesetter::Break(float p_width) const
{
    Lines result;
    std::size_t begin = 0;
    std::size_t lastChance = 0;
    // Ends the line before `p_end` and starts the next one there, so the lines cover all glyphs
    // without gaps.
    const auto endLine = [&](std::size_t p_end) {
        const Line& line = result.lines.emplace_back(MakeLine(std::exchange(begin, p_end), p_end));
        result.size = {std::max(result.size.x, line.width), result.size.y + line.scale * m_style.lineHeight};
    };

    float x = 0;
    for (std::size_t i = 0; i < m_glyphs.size();)
    {
        const char32_t code = m_glyphs[i].code;
        x = (i == begin ? 0 : x) + m_glyphs[i].advance;
        // Blanks may hang over the edge. A line takes at least one glyph however narrow the box
        // is, or the loop would not end.
        if (m_style.wrap && x > p_width + TOLERANCE && i > begin && !IsBlank(code))
        {
            // Without a chance to break since the line began, the word itself is split before this
            // glyph.
            result.splitsWord |= lastChance <= begin;
            endLine(lastChance > begin ? lastChance : i);
            // The glyphs after the break are measured again, as part of the new line.
            i = begin;
            continue;
        }
        ++i;
        if (code == U'\n')
            endLine(i);
        else if (code == U' ' || (code == U'-' && i > 1 && !IsBlank(m_glyphs[i - 2].code)))
            lastChance = i;
    }
    // Runs even when no glyphs are left, so there is at least one line, which `CutShort` relies
    // on.
    endLine(m_glyphs.size());
    return result;
}

// Trailing blanks do not count towards the width, so they affect neither fit nor alignment. An
// empty line gets scale 1 to keep its height.
Typesetter::Line Typesetter::MakeLine(std::size_t p_begin, std::size_t p_end) const
{
    Line line{p_begin, p_end, 0, p_begin == p_end ? 1.f : 0.f};
    float x = 0;
    for (std::size_t i = p_begin; i < p_end; ++i)
    {
        x += m_glyphs[i].advance;
        line.scale = std::max(line.scale, m_glyphs[i].size);
        if (!IsBlank(m_glyphs[i].code))
            line.width = x;
    }
    return line;
}

bool Typesetter::Fits(const Lines& p_lines, Vec2 p_box) const
{
    // The leading above the first line and below the last holds no ink.
    return p_lines.size.x <= p_box.x + TOLERANCE &&
           p_lines.size.y - std::max(0.f, m_style.lineHeight - 1) <= p_box.y + TOLERANCE;
}

void Typesetter::CutShort(Lines& p_lines, Vec2 p_box) const
{
    // Drops lines from the bottom until the height fits, but keeps the first one even if it is too
    // tall.
    for (; p_lines.lines.size() > 1 && !Fits(p_lines, {UNBOUNDED, p_box.y}); p_lines.lines.pop_back())
        p_lines.size.y -= p_lines.lines.back().scale * m_style.lineHeight;

    Line& last = p_lines.lines.back();
    const float room = p_box.x - Ellipsis().advance;
    std::size_t end = last.begin;
    for (float x = 0; end < last.end && (x += m_glyphs[end].advance) <= room;)
        ++end;
    // The ellipsis follows the last word directly, not a blank or line end.
    while (end > last.begin && IsBlank(m_glyphs[end - 1].code))
        --end;
    last.end = end;
    last.width = MakeLine(last.begin, end).width + Ellipsis().advance;
}

TextBlock::Glyph Typesetter::Ellipsis() const
{
    const Typeface& face = m_font->Face(m_style.bold, m_style.italic);
    return {U'…', &face, {}, 1, face.Advance(U'…')};
}

} // namespace tg
