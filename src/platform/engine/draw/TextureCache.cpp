/*
 * Supplies sprites as textures scaled down to about the size at which they appear. `Get` finds or
 * loads the sprite's entry, picks a level, and makes that level's texture on first use, in the
 * atlas or, if that gives no region, as a texture of its own. Entries go when their sprite is gone
 * or when nobody has asked for them for a while.
 */
#include "platform/engine/draw/TextureCache.h"

#include "platform/engine/Engine.h"

namespace tg
{
namespace
{

/// Filtering between four texels shimmers beyond two texels to a pixel, and blurs below one.
constexpr float MAX_TEXELS_PER_PIXEL = 2.05f;
constexpr double MAX_IDLE_SECONDS = 45;
constexpr std::size_t MAX_KEPT_PIXELS = std::size_t{256} * 256;

} // namespace

TextureRegion TextureCache::Get(const SpritePtr& p_sprite, Vec2 p_pixelSize, bool p_grey)
{
    Entry& entry = Load(p_sprite);
    // A zero size marks a picture that could not be read. The entry stays, so that the reading is
    // not tried again at each call.
    if (entry.size.x == 0)
        return {};

    const Vec2 enough = Vec2{std::max(p_pixelSize.x, 1.f), std::max(p_pixelSize.y, 1.f)} * MAX_TEXELS_PER_PIXEL;
    std::size_t level = 0;
    // Halving goes on while both sides are larger than enough. A picture 1024 wide and high, shown
    // at 100 pixels, goes from 1024 through 512 and 256 to 128, since 256 is above 205: level 3.
    for (Vec2 size = entry.size; size.x > enough.x && size.y > enough.y; size = size / 2)
        ++level;

    Upload& upload = entry.uploads[{level, p_grey}];
    if (upload.region.texture)
        return upload.region;

    // Small pictures are copied and stay in the entry. Large ones are moved out, which leaves the
    // entry without pixels, so the next new level reads the file again.
    Bitmap bitmap = entry.pixels.pixels.empty()                    ? p_sprite->LoadPixels()
                    : entry.pixels.pixels.size() > MAX_KEPT_PIXELS ? std::exchange(entry.pixels, {})
                                                                   : entry.pixels;
    if (bitmap.pixels.empty())
    {
        entry.size = {};
        return {};
    }
    for (std::size_t i = 0; i < level; ++i)
        bitmap = bitmap.Halved();
    if (p_grey)
        bitmap = bitmap.Greyed();
    upload.region = m_atlas.Store(bitmap);
    if (!upload.region.texture)
    {
        upload.own = m_graphics.CreateTexture(bitmap.width, bitmap.height);
        upload.own->Write(0, 0, bitmap);
        upload.region.texture = upload.own.get();
    }
    return upload.region;
}

void TextureCache::ForgetAtlasRegions()
{
    // Textures of their own do not depend on the atlas and stay. The others are stored again by
    // the next `Get`.
    for (auto& [sprite, entry] : m_entries)
        std::erase_if(entry.uploads, [](const auto& p_upload) { return !p_upload.second.own; });
}

namespace
{

/// Whether every pixel of the sprite's middle, and one more all round for the filtering, is fully transparent.
bool IsClearWithin(const Bitmap& p_pixels, const Sprite& p_sprite)
{
    const Edges& border = p_sprite.Border();
    if (border == Edges{} || p_pixels.pixels.empty() || p_sprite.Size().x <= 0 || p_sprite.Size().y <= 0)
        return false;
    // Borders are in the sprite's units and become bitmap pixels here. With 64 pixels for 32 units
    // and borders of 8, `left` is 15 and `right` is 49, so columns 15 to 48 are tested. A side
    // without a border gives an index outside the bitmap, and the answer is false.
    const Vec2 perUnit{float(p_pixels.width) / p_sprite.Size().x, float(p_pixels.height) / p_sprite.Size().y};
    const int left = int(border.left * perUnit.x) - 1;
    const int right = p_pixels.width - int(border.right * perUnit.x) + 1;
    const int bottom = int(border.bottom * perUnit.y) - 1;
    const int top = p_pixels.height - int(border.top * perUnit.y) + 1;
    if (left < 0 || bottom < 0 || right > p_pixels.width || top > p_pixels.height || left >= right || bottom >= top)
        return false;
    // Rows run downwards in the bitmap and upwards in the sprite; the test is the same either way round.
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x)
            if (p_pixels.pixels[std::size_t(y) * std::size_t(p_pixels.width) + std::size_t(x)].a != 0)
                return false;
    return true;
}

} // namespace

void TextureCache::ForgetUnused()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();)
    {
        const bool unused = entry->first.expired() || Time::RealTime() - entry->second.lastUsed > MAX_IDLE_SECONDS;
        entry = unused ? m_entries.erase(entry) : std::next(entry);
    }
}

TextureCache::Entry& TextureCache::Load(const SpritePtr& p_sprite)
{
    auto found = m_entries.find(p_sprite);
    if (found == m_entries.end())
    {
        found = m_entries.try_emplace(p_sprite).first;
        Entry& entry = found->second;
        entry.pixels = p_sprite->LoadPixels();
        entry.size = {float(entry.pixels.width), float(entry.pixels.height)};
        entry.opaque = entry.pixels.IsOpaque();
        entry.hollow = IsClearWithin(entry.pixels, *p_sprite);
    }
    // Asking whether a sprite is opaque or hollow also counts as use.
    found->second.lastUsed = Time::RealTime();
    return found->second;
}

} // namespace tg
