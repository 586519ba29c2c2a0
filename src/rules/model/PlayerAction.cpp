/*
 * Copies, hashes and prints a decision that a player owes or has made.
 */
#include "rules/model/PlayerAction.h"

#include "platform/engine/core/Format.h"

namespace tg
{

PlayerAction PlayerAction::CloneWithNewStatus(PlayerActionStatus p_status) const
{
    PlayerAction copy = *this;
    copy.ActionStatus = p_status;
    return copy;
}

std::size_t PlayerAction::GetHashCode() const
{
    const std::hash<int> hash;
    // Sums the fields that equality compares, so equal actions hash alike. A clone with another
    // status no longer equals its source.
    return hash(ToInt(PlayerActionEvent)) + hash(GameStepIndex) + hash(ToInt(ActionStatus));
}

std::string PlayerAction::ToString() const
{
    return Format("<b>{0}</b> - Step : {1} - Status : <color={2}>{3}</color>", PlayerActionEvent, GameStepIndex,
                  ActionStatus == PlayerActionStatus::DONE ? "green" : "red", ActionStatus);
}

} // namespace tg
