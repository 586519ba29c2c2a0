#include "platform/engine/draw/TextureCache.h"

namespace tg
{
namespace
{

/// Filtering between four texels shimmers beyond two texels to a pixel, and blurs below one.
constexpr float MAX_TEXELS_PER_PIXEL = 2.05f;
constexpr int MAX_IDLE_FRAMES = 60 * 60;

} // namespace

TextureRegion TextureCache::Get(const SpritePtr& p_sprite, Vec2 p_pixelSize, bool p_grey)
{
    Entry& entry = Load(p_sprite);
    if (entry.levels[0].pixels.empty())
        return {};

    const Vec2 enough = Vec2{std::max(p_pixelSize.x, 1.f), std::max(p_pixelSize.y, 1.f)} * MAX_TEXELS_PER_PIXEL;
    std::size_t level = 0;
    while (float(entry.levels[level].width) > enough.x && float(entry.levels[level].height) > enough.y)
        if (++level == entry.levels.size())
            entry.levels.push_back(entry.levels.back().Halved());

    Upload& upload = entry.uploads[{level, p_grey}];
    if (upload.region.texture)
        return upload.region;

    const Bitmap grey = p_grey ? entry.levels[level].Greyed() : Bitmap();
    const Bitmap& bitmap = p_grey ? grey : entry.levels[level];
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
    for (auto& [sprite, entry] : m_entries)
        std::erase_if(entry.uploads, [](const auto& p_upload) { return !p_upload.second.own; });
}

void TextureCache::ForgetUnused()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();)
    {
        const bool unused = entry->first.expired() || ++entry->second.idleFrames > MAX_IDLE_FRAMES;
        entry = unused ? m_entries.erase(entry) : std::next(entry);
    }
}

TextureCache::Entry& TextureCache::Load(const SpritePtr& p_sprite)
{
    auto found = m_entries.find(p_sprite);
    if (found == m_entries.end())
    {
        found = m_entries.try_emplace(p_sprite).first;
        found->second.opaque = found->second.levels.emplace_back(p_sprite->LoadPixels()).IsOpaque();
    }
    found->second.idleFrames = 0;
    return found->second;
}

} // namespace tg
