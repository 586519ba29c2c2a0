#pragma once

#include "framework/Framework.h"

namespace tg
{

TG_ENUM(ChangePlayerModification, ADD_PLAYER, REMOVE_PLAYER);

/// The plus or the minus button of the number of players. It hides at its end of the range.
class ChangePlayerView final : public Component
{
public:
    void ChangePlayerNumber();

    ChangePlayerModification m_changePlayerModification{};
    /// The button, on a node below this one.
    Ref<Node> m_btnSpriteRenderer;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Adds() const { return m_changePlayerModification == ChangePlayerModification::ADD_PLAYER; }
    void UpdateUI();
    void DelayedFX();
};

} // namespace tg
