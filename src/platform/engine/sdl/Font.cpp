/*
 * Opens TrueType fonts through SDL_ttf, measures their characters and draws them as coverage
 * images. Font::Find keeps each font it has looked up in a static library, with a face for each of
 * four styles. A face opens its file twice: the ruler stays at one large size for measuring, while
 * the pen is resized for each drawing. Measures are fractions of the font size and are cached on
 * first use. The caches and the pen change inside const methods without a lock, so calls on one
 * face must not overlap across threads.
 */
#include "platform/engine/draw/Font.h"

#include "platform/engine/Engine.h"
#include "platform/engine/sdl/Handles.h"

#include <SDL_ttf.h>

namespace tg
{
namespace
{

using FontHandle = sdl::Handle<TTF_Font, TTF_CloseFont>;

/// Large, because the library measures in whole pixels.
constexpr int MEASURING_SIZE = 1000;

FontHandle OpenFont(const std::filesystem::path& p_file)
{
    FontHandle font(TTF_OpenFont(p_file.c_str(), MEASURING_SIZE));
    // Hinting would fit the outlines to the pixel grid of the measuring size, and the measures
    // would not scale evenly to others.
    if (font)
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

class TrueTypeFace final : public Typeface
{
public:
    static std::shared_ptr<const Typeface> Open(const std::filesystem::path& p_file)
    {
        auto face = std::make_shared<TrueTypeFace>();
        face->m_ruler = OpenFont(p_file);
        face->m_pen = OpenFont(p_file);
        // Both handles are needed, so a face with only one of them is given up.
        return face->m_ruler && face->m_pen ? face : nullptr;
    }

    float Advance(char32_t p_character) const override
    {
        // The new entry starts at 0 and stays so if the font has no metrics for the character,
        // which is then not asked for again. An advance of 556 pixels is stored as 0.556.
        const auto [found, isNew] = m_advances.try_emplace(p_character);
        if (int advance = 0;
            isNew && TTF_GlyphMetrics32(m_ruler.get(), p_character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            found->second = float(advance) / MEASURING_SIZE;
        return found->second;
    }

    float Kerning(char32_t p_left, char32_t p_right) const override
    {
        // Up to here a character fits in 16 bits, as both the packed key and the Uint16 text
        // require.
        constexpr char32_t LAST_KERNED = 0x2fff;
        if (p_left > LAST_KERNED || p_right > LAST_KERNED)
            return 0;
        // The left character takes the upper half: 'A' and 'V' make 0x00410056.
        const auto [found, isNew] = m_kernings.try_emplace(p_left << 16 | p_right);
        // The last term adds back the pair of bars that is subtracted once too often. If the bars
        // measure 400, the letters 600 and 700 and the whole pair 1620, this is 1620 - 1000 - 1100
        // + 400 = -80, stored as -0.08.
        if (isNew)
            found->second = Width({Uint16(p_left), NON_JOINER, Uint16(p_right)}) - Width({Uint16(p_left)}) -
                            Width({Uint16(p_right)}) + Width({});
        return found->second;
    }

    float CapHeight() const override
    {
        int top = 0;
        TTF_GlyphMetrics32(m_ruler.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        return float(top) / MEASURING_SIZE;
    }

    bool Covers(char32_t p_character) const override { return TTF_GlyphIsProvided32(m_ruler.get(), p_character); }

    Raster Rasterise(char32_t p_character, int p_size, int p_outline) const override
    {
        TTF_Font* font = m_pen.get();
        int left = 0;
        int top = 0;
        // The previous call may have left its outline set, and the metrics are wanted for the bare
        // glyph.
        TTF_SetFontOutline(font, 0);
        if (TTF_SetFontSize(font, p_size) != 0 ||
            TTF_GlyphMetrics32(font, p_character, &left, nullptr, nullptr, &top, nullptr) != 0)
            return {};
        TTF_SetFontOutline(font, p_outline);
        // A shaded surface's palette indexes are the coverage.
        const sdl::Surface surface(TTF_RenderGlyph32_Shaded(font, p_character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface)
            return {};
        Raster raster = CropToInk(*surface);
        // The outline widens the ink on each side, and top counts downwards from the baseline: a
        // left of 3 and a top of 20 with an outline of 2 become 1 and -22.
        raster.left = left - p_outline;
        raster.top = -top - p_outline;
        return raster;
    }

private:
    /// Keeps a pair from being measured as a ligature.
    static constexpr Uint16 NON_JOINER = 0x200c;

    /// Only shaping sees a modern font's kerning. The bars keep overhanging ink out of the measure.
    float Width(std::initializer_list<Uint16> p_text) const
    {
        // Room for three characters, two bars and the zero that ends the text; a longer text would
        // overrun it.
        std::array<Uint16, 6> text{'|'};
        *std::ranges::copy(p_text, text.begin() + 1).out = '|';
        int width = 0;
        TTF_SizeUNICODE(m_ruler.get(), text.data(), &width, nullptr);
        return float(width) / MEASURING_SIZE;
    }

    static Raster CropToInk(const SDL_Surface& p_surface)
    {
        const auto row = [&](int p_y) {
            return static_cast<const std::uint8_t*>(p_surface.pixels) + std::ptrdiff_t{p_y} * p_surface.pitch;
        };
        // The bounds start out inverted, so a glyph without ink, such as a space, ends with a
        // width and height of 0 and copies no rows.
        int left = p_surface.w, right = 0, top = p_surface.h, bottom = 0;
        for (int y = 0; y < p_surface.h; ++y)
        {
            for (int x = 0; x < p_surface.w; ++x)
            {
                if (row(y)[x] == 0)
                    continue;
                left = std::min(left, x);
                // Right and bottom lie one past the ink: columns 3 to 7 give 3 and 8, a width of
                // 5.
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        Raster raster{.width = std::max(0, right - left), .height = std::max(0, bottom - top)};
        for (int y = top; y < bottom; ++y)
            raster.coverage.insert(raster.coverage.end(), row(y) + left, row(y) + right);
        return raster;
    }

    FontHandle m_ruler;
    FontHandle m_pen;
    mutable std::unordered_map<char32_t, float> m_advances;
    mutable std::unordered_map<char32_t, float> m_kernings;
};

struct Library
{
    Library() { TTF_Init(); }

    ~Library()
    {
        // Members are destroyed only after this body, so the fonts are dropped by hand while
        // SDL_ttf is still up.
        fonts.clear();
        TTF_Quit();
    }

    // An empty entry remembers a font that could not be opened. A map never moves its entries, so
    // the pointers that Find returns stay valid as others are added.
    std::map<std::string, std::optional<Font>> fonts;
};

} // namespace

const Font* Font::Find(const std::string& p_name)
{
    static Library s_library;
    const std::string stem = Engine::Current().AssetFolder().native() + "/fonts/" + p_name;
    const auto [found, isNew] = s_library.fonts.try_emplace(stem);
    // For a name seen before this is null, and the stored result is returned without touching the
    // files.
    if (const auto regular = isNew ? TrueTypeFace::Open(stem + ".ttf") : nullptr)
    {
        // The faces are filled in a fixed order: regular, bold, italic, bold italic. The regular
        // one stands in for a variant that does not open.
        auto* face = found->second.emplace().m_faces;
        *face++ = regular;
        for (const char* suffix : {"-Bold.ttf", "-Italic.ttf", "-BoldItalic.ttf"})
        {
            const auto variant = TrueTypeFace::Open(stem + suffix);
            *face++ = variant ? variant : regular;
        }
    }
    return found->second ? &*found->second : nullptr;
}

} // namespace tg
