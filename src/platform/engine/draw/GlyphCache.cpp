/*
 * Turns a key into a glyph region of the shared atlas, rasterising it enlarged and averaging it
 * down the first time it is asked for. The map keeps the result until `Clear`, which must follow
 * whenever the atlas is written over, since the regions would then show other pixels.
 */
#include "platform/engine/draw/GlyphCache.h"

namespace tg
{
namespace
{

int FloorDivide(int p_value, int p_divisor) { return (p_value - (p_value < 0 ? p_divisor - 1 : 0)) / p_divisor; }

/// Averages blocks of a raster made `p_factor` times too large, and leaves a clear rim round the result.
Bitmap Reduce(const Typeface::Raster& p_raster, int p_factor, int p_shiftX, int p_shiftY)
{
    // Of the 3 extra, one rounds the division up and two are the rim: 5 wide with shift 3 and
    // factor 4 makes 4 columns, the middle two filled.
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
        const auto coverage = std::uint8_t(mean + mean * (255 - mean) / 800);
        bitmap.pixels[i] = {coverage, coverage, coverage, coverage};
    }
    return bitmap;
}

} // namespace

const GlyphCache::Glyph& GlyphCache::Get(const Key& p_key)
{
    const auto [found, isNew] = m_glyphs.try_emplace(p_key);
    if (!isNew)
        return found->second;

    // Above 64 pixels, half the enlargement does: a size of 300 steps, 75 pixels, is rasterised at
    // 150 instead of 300.
    const int factor = p_key.size > 64 * STEPS ? STEPS / 2 : STEPS;
    const auto scaled = [&](int p_steps) { return p_steps * factor / STEPS; };
    const auto raster = p_key.face->Rasterise(p_key.character, scaled(p_key.size), scaled(p_key.outline));
    if (!raster.coverage.empty())
    {
        const int left = raster.left + scaled(p_key.phase);
        const int column = FloorDivide(left, factor);
        const int row = FloorDivide(raster.top, factor);
        const Bitmap bitmap = Reduce(raster, factor, left - column * factor, raster.top - row * factor);
        // One less in both directions, because the bitmap begins with the clear rim.
        const Vec2 corner{float(column - 1), float(row - 1)};
        found->second = {m_atlas.Store(bitmap), {corner, corner + Vec2{float(bitmap.width), float(bitmap.height)}}};
    }
    return found->second;
}

} // namespace tg
