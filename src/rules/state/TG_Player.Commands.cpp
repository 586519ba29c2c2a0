#include "framework/utilities/IListExtensions.h"
#include "rules/agent/TG_IA.h"
#include "rules/state/HostOnly.h"
#include "rules/state/MatchContext.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

using enum CardActionType;
using IListExtensions::Contains;

/// Whether the payment is one that the agent offers and the player can make. A free-play power is named in two ways:
/// on an empty payment, which spends it, or alongside an ordinary one, from which it is then dropped.
bool AcceptPayment(Payment& p_payment, const std::vector<Payment>& p_offers, const Payment& p_best, int p_gold)
{
    if (p_offers.empty() || p_payment.Type < PaymentType::Buyable)
        return false;
    const int power = p_offers.front().FreePlayPowerID;
    if (power > 0 &&
        (p_payment == Payment(PaymentType::Buyable, power) || p_payment == Payment(PaymentType::Free, power)))
        return true;

    p_payment = p_payment.WithoutFreePower();
    const auto matches = [&](const Payment& p_offer) { return p_offer.WithoutFreePower() == p_payment; };
    return (matches(p_best) || std::ranges::any_of(p_offers, matches)) && p_payment.TotalGold() <= p_gold;
}

using PaymentsForCard = std::vector<Payment> (TG_IA::*)(int, Payment&) const;

/// Whether the player may play the card, sell it or build with it, as asked.
bool AcceptUseOfCard(const TG_Player& p_player, CardAction& p_action, PaymentsForCard p_paymentsForCard)
{
    if (p_action.ActionType != PLAY && p_action.ActionType != BUILD_MONUMENT)
        return p_action.ActionType == SELL;
    TG_IA& agent = p_player.IA();
    Payment best;
    const std::vector<Payment> offers = p_action.ActionType == PLAY ? (agent.*p_paymentsForCard)(p_action.CardID, best)
                                                                    : agent.GetPaymentsForMonument(best);
    return AcceptPayment(p_action.Payment, offers, best, p_player.Gold());
}

} // namespace

// Human actions. On the host the agent's lists are those that the screen has just shown.

void TG_Player::HA_SelectCardFromHand(const CardAction& p_action)
{
    if (isServer())
        ExecuteSelectCardFromHand(p_action);
    else
        CallCmdSelectCardFromHand(p_action);
}

void TG_Player::HA_PlayHero(const CardAction& p_action)
{
    if (isServer())
        ExecutePlayHero(p_action);
    else
        CallCmdPlayHero(p_action);
}

void TG_Player::HA_SetActionDone(int p_index)
{
    if (isServer())
        SetActionDone(p_index);
    else
        CallCmdSetActionDone(p_index);
}

void TG_Player::HA_PlayCardFromDiscard(const CardAction& p_action) { CallCmdPlayCardFromDiscard(p_action); }
void TG_Player::HA_PickHero(const CardAction& p_action) { CallCmdPickHero(p_action); }
void TG_Player::HA_CloneElement(int p_cardID) { CallCmdCloneCard(p_cardID); }
void TG_Player::HA_PayDebts(int p_amount) { CallCmdPayDebts(p_amount); }
void TG_Player::HA_CancelLastAction() { CallCmdCancelLastActionDoneThisStep(); }
void TG_Player::HA_SwitchMonument(int p_monumentID, char p_face) { CallCmdAskToSwitchMonument(p_monumentID, p_face); }

// Commands

void TG_Player::CmdSetReadyState(bool p_isReady) { SetBlock(m_lobbyState, ISREADY_BLOCK_INDEX, p_isReady); }

void TG_Player::CmdAskToSwitchMonument(int p_monumentID, char p_face)
{
    MatchContext::Current().SwapMonument(p_monumentID, p_face, *this);
}

void TG_Player::CmdSetActionDone(int p_index)
{
    if (p_index >= 0 && p_index < m_playerActions.Count() &&
        m_playerActions[p_index].GameStepIndex == MatchContext::Current().SequencerStepIndex())
        SetActionDone(p_index);
}

void TG_Player::CmdSelectCardFromHand(const CardAction& p_action)
{
    // A late command must not recompute the hand: the card just played would drop out of it, and its powers with it.
    if (!AcceptExecute(PlayerActionEvent::SetCardAction))
        return;
    if (p_action.ActionType == PLAY)
        ComputeHand();
    else if (p_action.ActionType == BUILD_MONUMENT)
        ComputeMonumentCost();
    ExecuteSelectCardFromHand(p_action);
}

void TG_Player::CmdPlayHero(const CardAction& p_action)
{
    if (p_action.ActionType == PLAY)
        m_IA->ComputeHeroesHandCards();
    else if (p_action.ActionType == BUILD_MONUMENT)
        m_IA->ComputeMonumentStep();
    ExecutePlayHero(p_action);
}

void TG_Player::CmdPlayCardFromDiscard(const CardAction& p_action)
{
    // Also for the host's own player: another may have taken the card since the pile was shown.
    m_IA->ComputeDiscardCards();
    ExecutePlayCardFromDiscard(p_action);
}

// Taking a decision. The computer's come from the agent and are not checked.

bool TG_Player::ExecuteSelectCardFromHand(CardAction p_action)
{
    const auto entry = AcceptExecute(PlayerActionEvent::SetCardAction);
    if (!entry)
        return false;
    if (!isIA() &&
        !(Contains(PlayerHand(), p_action.CardID) && AcceptUseOfCard(*this, p_action, &TG_IA::GetPaymentsForHandCard)))
        return AskAgain(*entry);
    m_nextAction = std::move(p_action);
    return SetActionDone(*entry);
}

bool TG_Player::ExecutePickHero(const CardAction& p_action)
{
    const auto entry = AcceptExecute(PlayerActionEvent::PickHero);
    if (!entry)
        return false;
    if (!isIA() && !(Contains(PlayerHand(), p_action.CardID) && p_action.ActionType == PICK_HERO))
        return AskAgain(*entry);
    m_nextAction = p_action;
    return SetActionDone(*entry);
}

bool TG_Player::ExecutePlayHero(CardAction p_action)
{
    const auto entry = AcceptExecute(PlayerActionEvent::PlayHero);
    if (!entry)
        return false;
    const int cardID = p_action.CardID;
    if (!isIA() &&
        !(m_heroes.Contains(cardID) && AcceptUseOfCard(*this, p_action, &TG_IA::GetPaymentsForChieftainCard)))
        return AskAgain(*entry);

    ExecuteRemoveHero(cardID);
    PayAction(p_action);
    m_nextAction = p_action;
    if (p_action.ActionType == BUILD_MONUMENT && BuildNextMonumentStep(cardID, m_game->Age()))
        m_IA->PlayMonument();
    if (p_action.ActionType == PLAY)
    {
        AddCardOnBoard(cardID);
        m_IA->PlayHeroesHandCard(cardID);
        // No longer a PLAY, so that the step of the card powers does not apply it again.
        m_nextAction = {PLAY_HERO, cardID, p_action.Payment};
    }
    return SetActionDone(*entry);
}

bool TG_Player::ExecutePlayCardFromDiscard(const CardAction& p_action)
{
    const auto entry = AcceptExecute(PlayerActionEvent::PlayFromDiscard);
    const int cardID = p_action.CardID;
    const TG_IA::Cards& playable = m_IA->PlayableDiscardCards();
    if (!entry)
        return false;
    if (std::ranges::find(playable, cardID, &TG_IACard::CardID) == playable.end())
        return AskAgain(*entry);

    m_nextAction = {PLAY_FROM_DISCARD, cardID, {}};
    m_game->RemoveFromDiscard(cardID);
    AddCardOnBoard(cardID);
    m_IA->PlayDiscardCard(cardID);
    return SetActionDone(*entry);
}

bool TG_Player::ExecutePayPayableDebts(int p_amount)
{
    const auto entry = AcceptExecute(PlayerActionEvent::PayDebts);
    if (!entry)
        return false;
    if (p_amount < 0 || p_amount > std::min(PayableDebts(), Gold()))
        return AskAgain(*entry);
    m_payableDebts -= p_amount;
    AddGoldTransaction(GoldTransactionType::DEBTS, -p_amount);
    return SetActionDone(*entry);
}

bool TG_Player::ExecuteCardClonage(int p_cardID)
{
    const auto entry = AcceptExecute(PlayerActionEvent::Clone);
    if (!entry)
        return false;
    if (!Contains(GetClonableCards(), p_cardID))
        return AskAgain(*entry);
    m_clonesLink.Add({m_currentClone->srcElement, m_currentClone->idSrc, m_currentClone->element, p_cardID});
    m_nextAction = {CLONE, p_cardID, {}};
    m_currentClone = {};
    m_IA->CLoneCard(p_cardID);
    return SetActionDone(*entry);
}

} // namespace tg
