#pragma once

#include "platform/engine/draw/Graphics.h"

namespace tg
{

/// A part of a texture, in fractions of it from its top left.
struct TextureRegion
{
    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
};

/// Packs glyphs and small pictures into one large texture. Changing texture costs software OpenGL more than
/// filling thousands of pixels, so nearly all of a frame should come from the same one.
class Atlas
{
public:
    static constexpr int MAX_SIDE = 640;

    explicit Atlas(Graphics& p_graphics) : m_graphics(p_graphics) {}

    /// No texture for a bitmap that is empty or too large.
    TextureRegion Store(const Bitmap& p_bitmap);
    /// Call between frames. True when the atlas had filled up and has been emptied: all regions are then void.
    bool Recycle();

private:
    struct Shelf
    {
        int top;
        int height;
        int used = 0;
    };

    Shelf& ShelfFor(int p_width, int p_height);

    Graphics& m_graphics;
    std::vector<std::unique_ptr<Texture>> m_pages;
    /// Of the last page.
    std::vector<Shelf> m_shelves;
    /// What one frame took after the atlas was last emptied; none until that is known.
    std::optional<std::size_t> m_pagesNeeded;
};

} // namespace tg
