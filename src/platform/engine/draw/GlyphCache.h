#pragma once

#include "platform/engine/draw/Atlas.h"
#include "platform/engine/draw/Font.h"

#include <map>

namespace tg
{

/// Glyphs at the very size and position at which they are shown.
class GlyphCache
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

        // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that a defaulted comparison is checked against is no pointer
        auto operator<=>(const Key&) const = default;
    };

    struct Glyph
    {
        /// Without a texture for a blank.
        TextureRegion region;
        /// From the pen's pixel, y down.
        Rect pixels;
    };

    explicit GlyphCache(Atlas& p_atlas) : m_atlas(p_atlas) {}

    const Glyph& Get(const Key& p_key);
    void Clear() { m_glyphs.clear(); }

private:
    Atlas& m_atlas;
    std::map<Key, Glyph> m_glyphs;
};

} // namespace tg
