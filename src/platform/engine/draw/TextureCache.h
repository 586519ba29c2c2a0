#pragma once

#include "platform/engine/draw/Atlas.h"
#include "platform/engine/draw/Sprite.h"

#include <map>

namespace tg
{

/// The textures of the sprites drawn lately, each in the sizes at which it was needed.
class TextureCache
{
public:
    TextureCache(Graphics& p_graphics, Atlas& p_atlas) : m_graphics(p_graphics), m_atlas(p_atlas) {}

    /// No texture for a picture that cannot be read. `p_pixelSize` is how large the whole sprite appears.
    TextureRegion Get(const SpritePtr& p_sprite, Vec2 p_pixelSize, bool p_grey);
    bool IsOpaque(const SpritePtr& p_sprite) { return Load(p_sprite).opaque; }
    /// Whether the middle of a sliced sprite is clear, so that a frame need not be filled with nothing.
    bool IsHollow(const SpritePtr& p_sprite) { return Load(p_sprite).hollow; }
    /// Call once a drawn frame.
    void ForgetUnused();
    void ForgetAtlasRegions();

private:
    struct Upload
    {
        TextureRegion region;
        /// For a picture too large for the atlas.
        std::unique_ptr<Texture> own;
    };

    struct Entry
    {
        Vec2 size;
        /// A large picture gives these up once it has a texture, and is read again if another size is needed.
        Bitmap pixels;
        /// Each level is half the size of the one before.
        std::map<std::pair<std::size_t /*level*/, bool /*grey*/>, Upload> uploads;
        bool opaque = false;
        bool hollow = false;
        double lastUsed = 0;
    };

    Entry& Load(const SpritePtr& p_sprite);

    Graphics& m_graphics;
    Atlas& m_atlas;
    std::map<std::weak_ptr<const Sprite>, Entry, std::owner_less<>> m_entries;
};

} // namespace tg
