/*
 * Works out which cards and monument steps a player can pay for, and how. The Compute methods
 * store their results in the members, and the payment queries and choosing methods only read
 * those, so they must run again once the cards, board or resources have changed. Each card gets a
 * cost first; GetCardAction later turns that cost into the payment of an action.
 */
#include "rules/agent/TG_IA.h"
#include "framework/utilities/IListExtensions.h"
#include "rules/agent/TG_IACost.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"

namespace tg
{

namespace
{

// The list is in the order own resources, left, right, and p_best receives the best of the three.
// A free-play power can apply only to the first.
std::vector<Payment> GetPaymentsForCost(const TG_IACost& p_cost, int p_freePlayPowerID, Payment& p_best)
{
    std::vector payments{p_cost.GetBestSelfPayment(p_freePlayPowerID), p_cost.GetBestLeftPayment(0),
                         p_cost.GetBestRightPayment(0)};
    p_best = TG_IACost::GetBestPayment(payments[0], payments[1], payments[2]);
    return payments;
}

std::vector<Payment> GetPaymentsForCard(const TG_IACard* p_card, Payment& p_best)
{
    if (p_card)
        return GetPaymentsForCost(p_card->Cost(), p_card->FreePlayPowerID(), p_best);
    p_best = Payment(PaymentType::Undefined, 0);
    // Three entries even without a card, so that the list has the same shape as for a real one.
    return {p_best, p_best, p_best};
}

} // namespace

void TG_IA::ComputeHandCards() { m_hand = ComputePlayableCardList(m_player.PlayerHand(), false); }

void TG_IA::ComputeHeroesHandCards() { m_heroesHand = ComputePlayableCardList(m_player.Heroes(), false); }

void TG_IA::ComputeDiscardCards()
{
    // Cards from the discard pile are played as a free action; without a game there are none.
    m_discard = game() ? ComputePlayableCardList(game()->Discard(), true) : Candidates();
}

void TG_IA::ComputeMonumentStep() { m_monumentStepCost = GetCostForMonumentStep(GetNextMonumentStep()); }

TG_IA::Candidates TG_IA::ComputePlayableCardList(std::span<const int> p_cardIDs, bool p_freeAction) const
{
    // The order of the tests matters. A card already on the board is marked as such even in a free
    // action, and a chain is used before any price is worked out. IsOnBoard reads the copied
    // board, so UpdatePlayerBoard has to come first.
    const auto costOf = [&](const Card& p_card) {
        if (IsOnBoard(p_card.CardID()))
            return TG_IACost(PaymentType::AlreadyPlayed);
        if (p_freeAction)
            return TG_IACost(PaymentType::Free);
        if (IsCardChainedForPlayer(p_card))
            return TG_IACost(PaymentType::Chainable);
        return CanAfford(p_card.Cost(), p_card.Color());
    };

    Candidates candidates;
    for (const int id : p_cardIDs)
    {
        const Card* card = S_DataBase::Instance()->GetCard(id);
        if (!card)
            continue;
        const auto cost = std::make_shared<const TG_IACost>(costOf(*card));
        const PaymentType type = cost->Type();
        // A free-play power is looked up only for the remaining kinds of cost; for the ones
        // excluded here the id stays 0, meaning none.
        const bool offersFreePlay = !p_freeAction && type != PaymentType::AlreadyPlayed &&
                                    type != PaymentType::Chainable && type != PaymentType::BuyableWithoutMarketCost;
        // The reference is good only until the next card is added to the list. The playable list
        // gets its own copy, so a card is matched between the two by id, not by address.
        const TG_IACard& candidate =
            candidates.all.emplace_back(*card, cost, offersFreePlay ? GetFreePlayPowerID(card->Color()) : 0);
        // A card that cannot be paid for is still playable when a power makes it free.
        if (type >= PaymentType::Buyable || candidate.CanBeFree())
            candidates.playable.push_back(candidate);
    }
    return candidates;
}

bool TG_IA::IsCardChainedForPlayer(const Card& p_card) const
{
    return std::ranges::any_of(p_card.ChainFrom(),
                               [&](int p_id) { return IListExtensions::Contains(m_player.Board(), p_id); });
}

// Returns 0 when no power lets the player build this colour for free.
int TG_IA::GetFreePlayPowerID(Element p_color) const
{
    int powerID = 0;
    return m_player.IsFreeElement(p_color, powerID) ? powerID : 0;
}

TG_IACost TG_IA::CanAfford(std::span<const TG_Resource> p_cost, Element p_kind) const
{
    const auto [gold, resources] = m_player.GetReductionCost(p_kind);
    return m_playerResources.CanAffordCost(p_cost, gold, resources);
}

std::shared_ptr<const TG_IACost> TG_IA::GetCostForMonumentStep(const MonumentStep* p_step) const
{
    // Null means that there is no step left to build, as opposed to a step that cannot be
    // afforded.
    return p_step ? std::make_shared<const TG_IACost>(CanAfford(p_step->Cost(), Element::MonumentStep)) : nullptr;
}

std::vector<Payment> TG_IA::GetPaymentsForHandCard(int p_cardID, Payment& p_best) const
{
    return GetPaymentsForCard(FindCard(p_cardID, m_hand.all), p_best);
}

std::vector<Payment> TG_IA::GetPaymentsForChieftainCard(int p_cardID, Payment& p_best) const
{
    return GetPaymentsForCard(FindCard(p_cardID, m_heroesHand.all), p_best);
}

std::vector<Payment> TG_IA::GetPaymentsForDiscardCard(int p_cardID, Payment& p_best) const
{
    return GetPaymentsForCard(FindCard(p_cardID, m_discard.all), p_best);
}

std::vector<Payment> TG_IA::GetPaymentsForMonument(Payment& p_best)
{
    // The cost is worked out on demand if it is not there yet. If it is still null afterwards no
    // step is left, and the list is empty.
    if (!m_monumentStepCost)
        ComputeMonumentStep();
    if (m_monumentStepCost)
        return GetPaymentsForCost(*m_monumentStepCost, 0, p_best);
    p_best = Payment(PaymentType::Undefined, 0);
    return {};
}

CardAction TG_IA::GetCardAction(const TG_IACard* p_card)
{
    if (!p_card)
        return {};
    // A free play takes precedence over any payment and names the power that allows it.
    return {CardActionType::PLAY, p_card->CardID(),
            p_card->CanBeFree() ? Payment(PaymentType::Free, p_card->FreePlayPowerID())
                                : p_card->Cost().GetBestPayment()};
}

} // namespace tg
