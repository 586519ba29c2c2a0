/*
 * Rasterises glyphs at a multiple of their shown size, averages them down to coverage bitmaps and
 * packs these in shelves on texture pages. `Get` answers from the map, or goes once per key
 * through `Rasterise`, `Reduce` and `Store`. Glyphs hold bare pointers to the pages, so `Trim`
 * drops both together, and references handed out by `Get` end there.
 */
#include "platform/engine/draw/GlyphAtlas.h"

namespace tg
{
namespace
{

constexpr int PAGE_SIZE = 1024;
constexpr std::size_t MAX_PAGES = 6;

// Rounds down below zero too, where plain division rounds towards zero: -1 by 4 gives -1, not 0.
int FloorDivide(int p_value, int p_divisor) { return (p_value - (p_value < 0 ? p_divisor - 1 : 0)) / p_divisor; }

/// Averages blocks of a raster made `p_factor` times too large, and leaves a clear rim round the result.
Bitmap Reduce(const Typeface::Raster& p_raster, int p_factor, int p_shiftX, int p_shiftY)
{
    Bitmap bitmap((p_raster.width + p_shiftX - 1) / p_factor + 3, (p_raster.height + p_shiftY - 1) / p_factor + 3);
    std::vector<int> sums(bitmap.pixels.size());
    for (int y = 0; y < p_raster.height; ++y)
        for (int x = 0; x < p_raster.width; ++x)
            sums[((y + p_shiftY) / p_factor + 1) * bitmap.width + (x + p_shiftX) / p_factor + 1] +=
                p_raster.coverage[y * p_raster.width + x];
    for (std::size_t i = 0; i < sums.size(); ++i)
    {
        // Blending ignores gamma, which thins strokes; lifting the middle tones gives them their weight back.
        const int mean = sums[i] / (p_factor * p_factor);
        // A mean of 128 becomes 148, while 0 and 255 stay put, so the byte cannot overflow.
        const auto coverage = std::uint8_t(mean + mean * (255 - mean) / 800);
        bitmap.pixels[i] = {coverage, coverage, coverage, coverage};
    }
    return bitmap;
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Key& p_key)
{
    // The entry is made before the glyph is known, so a blank is remembered as well and not
    // rasterised again.
    const auto [found, isNew] = m_glyphs.try_emplace(p_key);
    if (!isNew)
        return found->second;

    const int factor = p_key.size > 64 * STEPS ? STEPS / 2 : STEPS;
    const auto scaled = [&](int p_steps) { return p_steps * factor / STEPS; };
    const auto raster = p_key.face->Rasterise(p_key.character, scaled(p_key.size), scaled(p_key.outline));
    if (!raster.coverage.empty())
    {
        // With factor 4, a left of -3 and a phase of 2 make -1: column -1, and a shift of 3 that
        // lines the blocks up with whole pixels.
        const int left = raster.left + scaled(p_key.phase);
        const int column = FloorDivide(left, factor);
        const int row = FloorDivide(raster.top, factor);
        found->second = Store(Reduce(raster, factor, left - column * factor, raster.top - row * factor),
                              {float(column - 1), float(row - 1)});
    }
    return found->second;
}

void GlyphAtlas::Trim()
{
    if (m_pages.size() <= MAX_PAGES)
        return;
    m_glyphs.clear();
    m_pages.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Store(const Bitmap& p_bitmap, Vec2 p_corner)
{
    if (std::max(p_bitmap.width, p_bitmap.height) > PAGE_SIZE)
        return {};
    // A full shelf is closed, and the next starts below its tallest bitmap.
    if (m_shelfX + p_bitmap.width > PAGE_SIZE)
    {
        m_shelfX = 0;
        m_shelfY += std::exchange(m_shelfHeight, 0);
    }
    if (m_pages.empty() || m_shelfY + p_bitmap.height > PAGE_SIZE)
    {
        m_pages.push_back(m_graphics.CreateTexture(Bitmap(PAGE_SIZE, PAGE_SIZE)));
        m_shelfX = m_shelfY = m_shelfHeight = 0;
    }
    m_pages.back()->Write(m_shelfX, m_shelfY, p_bitmap);

    const Vec2 place{float(m_shelfX), float(m_shelfY)};
    const Vec2 size{float(p_bitmap.width), float(p_bitmap.height)};
    m_shelfX += p_bitmap.width;
    m_shelfHeight = std::max(m_shelfHeight, p_bitmap.height);
    return {m_pages.back().get(), {place / PAGE_SIZE, (place + size) / PAGE_SIZE}, {p_corner, p_corner + size}};
}

} // namespace tg
