#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tg
{

/// One font file. Lengths are fractions of the font size.
class Typeface
{
public:
    /// Coverage, top row first; `left` and `top` lead from the pen on the baseline to the top-left pixel, y down.
    struct Raster
    {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };

    virtual ~Typeface() = default;
    virtual float Advance(char32_t p_character) const = 0;
    virtual float Kerning(char32_t p_left, char32_t p_right) const = 0;
    virtual float CapHeight() const = 0;
    /// False for a character that the file has no glyph for, which would show as a box.
    virtual bool Covers(char32_t p_character) const = 0;
    /// Size and outline in pixels. With an outline, the glyph is grown by that much.
    virtual Raster Rasterise(char32_t p_character, int p_size, int p_outline) const = 0;
};

/// A family: fonts/<name>.ttf of the asset folder, with <name>-Bold, -Italic and -BoldItalic where they exist.
class Font
{
public:
    /// Null when there is no such font, or it cannot be read. Fonts last as long as the process.
    static const Font* Find(const std::string& p_name);

    const Typeface& Face(bool p_bold, bool p_italic) const { return *m_faces[p_bold + 2 * p_italic]; }

private:
    std::shared_ptr<const Typeface> m_faces[4];
};

} // namespace tg
