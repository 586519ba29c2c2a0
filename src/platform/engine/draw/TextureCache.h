#pragma once

#include "platform/engine/draw/Graphics.h"
#include "platform/engine/draw/Sprite.h"

#include <map>

namespace tg
{

/// The textures of the sprites drawn lately, each in the sizes at which it was needed.
class TextureCache
{
public:
    explicit TextureCache(Graphics& p_graphics) : m_graphics(p_graphics) {}

    /// Null for a picture that cannot be read. `p_pixelSize` is how large the whole sprite appears.
    const Texture* Get(const SpritePtr& p_sprite, Vec2 p_pixelSize, bool p_grey);
    bool IsOpaque(const SpritePtr& p_sprite) { return Load(p_sprite).opaque; }
    /// Call once a drawn frame.
    void ForgetUnused();

private:
    struct Entry
    {
        /// Each half the size of the one before.
        std::vector<Bitmap> levels;
        std::map<std::pair<std::size_t /*level*/, bool /*grey*/>, std::unique_ptr<Texture>> textures;
        bool opaque = false;
        int idleFrames = 0;
    };

    Entry& Load(const SpritePtr& p_sprite);

    Graphics& m_graphics;
    std::map<std::weak_ptr<const Sprite>, Entry, std::owner_less<>> m_entries;
};

} // namespace tg
