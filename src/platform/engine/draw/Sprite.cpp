/*
 * A sprite holds its name, size and border, and calls its loader anew for each request of the
 * pixels.
 */
#include "platform/engine/draw/Sprite.h"

#include "platform/engine/draw/Bitmap.h"

namespace tg
{

Sprite::Sprite(std::string p_name, Vec2 p_size, Edges p_border, Loader p_loader)
    : m_name(std::move(p_name)), m_size(p_size), m_border(p_border), m_loader(std::move(p_loader))
{
}

SpritePtr Sprite::FromBitmap(std::string p_name, Bitmap p_bitmap)
{
    // Taken before the bitmap moves into the loader; one pixel becomes one canvas unit.
    const Vec2 size{float(p_bitmap.width), float(p_bitmap.height)};
    return std::make_shared<Sprite>(std::move(p_name), size, Edges{},
                                    [bitmap = std::move(p_bitmap)] { return bitmap; });
}

Bitmap Sprite::LoadPixels() const { return m_loader ? m_loader() : Bitmap(); }

} // namespace tg
