#pragma once

#include "rules/model/Payment.h"

#include <utility>

namespace tg
{

TG_ENUM(CardActionType, NONE, PLAY, SELL, BUILD_MONUMENT, PICK_HERO, CLONE, PLAY_FROM_DISCARD, PLAY_HERO);

/// One player's decision about one card.
struct CardAction
{
    CardAction() = default;
    CardAction(CardActionType p_type, int p_cardID, tg::Payment p_payment)
        : ActionType(p_type), CardID(p_cardID), Payment(std::move(p_payment))
    {
    }

    /// The sale of the card: what a decision becomes when it cannot be carried out.
    static CardAction DefaultCardAction(int p_cardID) { return {CardActionType::SELL, p_cardID, {}}; }

    bool IsPlayable() const { return CardID != 0 && ActionType != CardActionType::NONE; }
    /// Never true when a payment is blank.
    bool operator==(const CardAction&) const = default;

    CardActionType ActionType = CardActionType::NONE;
    int CardID = 0;
    tg::Payment Payment;
};

} // namespace tg
