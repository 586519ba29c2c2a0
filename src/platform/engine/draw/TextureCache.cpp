#include "platform/engine/draw/TextureCache.h"

namespace tg
{
namespace
{

/// Filtering between four texels shimmers beyond two texels to a pixel, and blurs below one.
constexpr float MAX_TEXELS_PER_PIXEL = 2.05f;
constexpr int MAX_IDLE_FRAMES = 60 * 60;

} // namespace

const Texture* TextureCache::Get(const SpritePtr& p_sprite, Vec2 p_pixelSize, bool p_grey)
{
    Entry& entry = Load(p_sprite);
    if (entry.levels[0].pixels.empty())
        return nullptr;

    const Vec2 enough = Vec2{std::max(p_pixelSize.x, 1.f), std::max(p_pixelSize.y, 1.f)} * MAX_TEXELS_PER_PIXEL;
    std::size_t level = 0;
    while (float(entry.levels[level].width) > enough.x && float(entry.levels[level].height) > enough.y)
        if (++level == entry.levels.size())
            entry.levels.push_back(entry.levels.back().Halved());

    auto& texture = entry.textures[{level, p_grey}];
    if (!texture)
        texture = m_graphics.CreateTexture(p_grey ? entry.levels[level].Greyed() : entry.levels[level]);
    return texture.get();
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
