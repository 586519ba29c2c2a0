#pragma once

#include "ui/audio/FXManager.h"

namespace tg
{

/// Replaces the effect manager's sounds with those the scene brings.
class SceneFX final : public Component
{
public:
    struct UIFXBank
    {
        FXManager::UIFX_Type type;
        Template sources;
    };

    std::vector<UIFXBank> sceneBanks;

private:
    void Awake() override
    {
        FXManager& manager = *FXManager::Instance();
        manager.CleanUpUIFX();
        for (const UIFXBank& bank : sceneBanks)
            manager.LoadUIFX(bank.sources, bank.type);
    }
};

} // namespace tg
