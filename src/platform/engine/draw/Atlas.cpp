/*
 * Packs bitmaps into square pages by shelves, rows of one fixed height filled from left to right.
 * Store adds a rim, gets room from ShelfFor and writes to the last page, the only one whose
 * shelves are still tracked. Recycle compares the page count with what a single frame needed and
 * empties the atlas when it has grown past that.
 */
#include "platform/engine/draw/Atlas.h"

namespace tg
{
namespace
{

constexpr int PAGE_SIDE = 2048;
constexpr int SHELF_STEP = 16;

/// Repeats the outermost pixels, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& p_bitmap)
{
    Bitmap rimmed(p_bitmap.width + 2, p_bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y)
    {
        const Color32* row =
            &p_bitmap.pixels[std::size_t(std::clamp(y - 1, 0, p_bitmap.height - 1)) * std::size_t(p_bitmap.width)];
        rimmed.At(0, y) = row[0];
        *std::copy_n(row, p_bitmap.width, &rimmed.At(1, y)) = row[p_bitmap.width - 1];
    }
    return rimmed;
}

} // namespace

TextureRegion Atlas::Store(const Bitmap& p_bitmap)
{
    if (p_bitmap.pixels.empty() || std::max(p_bitmap.width, p_bitmap.height) > MAX_SIDE)
        return {};
    const Bitmap rimmed = WithRim(p_bitmap);
    Shelf& shelf = ShelfFor(rimmed.width, rimmed.height);
    m_pages.back()->Write(shelf.used, shelf.top, rimmed);

    // Steps over the rim, so the region covers the picture alone.
    const Vec2 corner{float(shelf.used + 1), float(shelf.top + 1)};
    const Vec2 size{float(p_bitmap.width), float(p_bitmap.height)};
    shelf.used += rimmed.width;
    return {m_pages.back().get(), {corner / PAGE_SIDE, (corner + size) / PAGE_SIDE}};
}

bool Atlas::Recycle()
{
    // The first call after emptying sets the measure: if that frame took 2 pages, the atlas is
    // emptied once it holds a third.
    if (!m_pagesNeeded)
        m_pagesNeeded = std::max<std::size_t>(m_pages.size(), 1);
    if (m_pages.size() <= *m_pagesNeeded)
        return false;
    m_pages.resize(1);
    m_shelves.clear();
    m_pagesNeeded.reset();
    return true;
}

Atlas::Shelf& Atlas::ShelfFor(int p_width, int p_height)
{
    // Rounds up to a multiple of SHELF_STEP so that similar heights share shelves: 20 becomes 32.
    const int height = (p_height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : m_shelves)
        if (shelf.height == height && shelf.used + p_width <= PAGE_SIDE)
            return shelf;

    int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (m_pages.empty() || top + height > PAGE_SIDE)
    {
        m_pages.push_back(m_graphics.CreateTexture(PAGE_SIDE, PAGE_SIDE));
        m_shelves.clear();
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{top, height});
}

} // namespace tg
