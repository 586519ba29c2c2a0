#pragma once

#include "platform/engine/draw/Font.h"
#include "platform/engine/draw/TextStyle.h"

#include <optional>

namespace tg
{

/// A text set in a rectangle. Lengths are canvas units from the rectangle's bottom left.
struct TextBlock
{
    struct Glyph
    {
        char32_t code = 0;
        const Typeface* face = nullptr;
        std::optional<Color> color;
        float size = 0;
        float advance = 0;
        /// On the baseline.
        Vec2 pen;
    };

    /// One for each character shown, blanks and line ends included.
    std::vector<Glyph> glyphs;
    /// The pen after the last of them.
    Vec2 end;
    /// After shrinking to fit.
    float fontSize = 0;
    bool overflows = false;
    /// The characters that the font has no glyph for, each once.
    std::u32string missing;
};

/// Breaks one text into lines. The result does not depend on the window's size.
class Typesetter
{
public:
    Typesetter(std::string_view p_markup, TextStyle p_style);

    /// At the style's full size.
    Vec2 PreferredSize(std::optional<float> p_width) const;
    TextBlock Set(Vec2 p_box) const;

private:
    /// Lengths are in font sizes.
    struct Line
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 0;
    };

    struct Lines
    {
        std::vector<Line> lines;
        Vec2 size;
        bool splitsWord = false;
    };

    Lines Break(float p_width) const;
    Line MakeLine(std::size_t p_begin, std::size_t p_end) const;
    bool Fits(const Lines& p_lines, Vec2 p_box) const;
    void CutShort(Lines& p_lines, Vec2 p_box) const;
    TextBlock::Glyph Ellipsis() const;

    TextStyle m_style;
    const Font* m_font;
    /// At size 1, not yet placed.
    std::vector<TextBlock::Glyph> m_glyphs;
    std::u32string m_missing;
};

} // namespace tg
