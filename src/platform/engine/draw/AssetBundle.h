#pragma once

#include "platform/engine/draw/Sprite.h"

#include <filesystem>
#include <map>
#include <vector>

namespace tg
{

/// A zip file of pictures with their index. A sprite stays usable after its bundle is let go.
class AssetBundle
{
public:
    /// Null, with an error logged, when the file is missing or corrupt. A bundle that is still held is not read again.
    static std::shared_ptr<const AssetBundle> Open(const std::filesystem::path& p_file);

    /// Null when there is none of that name.
    SpritePtr GetSprite(const std::string& p_name) const;
    /// In the order of the index.
    const std::vector<std::string>& SpriteNames() const { return m_names; }

private:
    std::vector<std::string> m_names;
    std::map<std::string, SpritePtr> m_sprites;
};

} // namespace tg
