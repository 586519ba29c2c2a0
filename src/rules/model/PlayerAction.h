#pragma once

#include "platform/engine/core/Enum.h"

namespace tg
{

TG_ENUM(PlayerActionEvent, None, SetCardAction, PlayFromDiscard, PlayHero, Clone, PayDebts, PickHero);
TG_ENUM(PlayerActionStatus, WAITING, DONE);

/// A decision that a player owes in one step of the game.
struct PlayerAction
{
    PlayerAction() = default;
    PlayerAction(tg::PlayerActionEvent p_event, int p_gameStepIndex)
        : PlayerActionEvent(p_event), GameStepIndex(p_gameStepIndex)
    {
    }

    PlayerAction CloneWithNewStatus(PlayerActionStatus p_status) const;

    bool operator==(const PlayerAction&) const = default;
    std::size_t GetHashCode() const;
    /// Rich text, for the developer views.
    std::string ToString() const;

    tg::PlayerActionEvent PlayerActionEvent = tg::PlayerActionEvent::None;
    int GameStepIndex = 0;
    PlayerActionStatus ActionStatus = PlayerActionStatus::WAITING;
};

} // namespace tg
