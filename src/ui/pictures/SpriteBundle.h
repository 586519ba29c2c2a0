#pragma once

#include "platform/engine/draw/AssetBundle.h"

namespace tg
{

/// One loaded bundle. One whose file could not be read is ready all the same, and has no sprites.
class SpriteBundle
{
public:
    explicit SpriteBundle(std::shared_ptr<const AssetBundle> p_assetBundle) : m_assetBundle(std::move(p_assetBundle)) {}

    bool IsReady() const { return m_ready; }
    SpritePtr GetSprite(const std::string& p_name) const
    {
        return m_assetBundle ? m_assetBundle->GetSprite(p_name) : nullptr;
    }

    std::vector<std::string> GetAllAssetNames() const
    {
        return m_assetBundle ? m_assetBundle->SpriteNames() : std::vector<std::string>{};
    }

    /// Each sprite is freed as soon as nothing shows it any more.
    void Unload()
    {
        m_ready = false;
        m_assetBundle.reset();
    }

private:
    std::shared_ptr<const AssetBundle> m_assetBundle;
    bool m_ready = true;
};

} // namespace tg
