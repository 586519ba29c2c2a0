#pragma once

#include "platform/engine/draw/Font.h"
#include "platform/engine/draw/Graphics.h"

#include <map>

namespace tg
{

/// Glyphs at the very size and position at which they are shown, gathered in a few textures.
class GlyphAtlas
{
public:
    /// Sizes and positions are in steps of this fraction of a pixel.
    static constexpr int STEPS = 4;
    static constexpr int MAX_PIXEL_SIZE = 300;

    struct Key
    {
        const Typeface* face;
        char32_t character;
        int size;
        int outline;
        /// How far the pen stands to the right of a pixel's edge.
        int phase;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph
    {
        /// Null for a blank.
        const Texture* texture = nullptr;
        Rect uv;
        /// From the pen's pixel, y down.
        Rect pixels;
    };

    explicit GlyphAtlas(Graphics& p_graphics) : m_graphics(p_graphics) {}

    const Glyph& Get(const Key& p_key);
    /// Starts afresh when the atlas has grown large. Call between frames.
    void Trim();

private:
    Glyph Store(const Bitmap& p_bitmap, Vec2 p_corner);

    Graphics& m_graphics;
    std::map<Key, Glyph> m_glyphs;
    std::vector<std::unique_ptr<Texture>> m_pages;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

} // namespace tg
