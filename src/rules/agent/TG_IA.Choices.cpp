/*
 * Decides what a player does with the cards on offer. The choosing methods score a list from one
 * player's point of view and pick from it, and the others wrap the outcome in a CardAction. They
 * work on the hand, discard, Chieftain and monument data that the Compute methods store in the
 * members, so those must be up to date first. A returned card pointer points into the list that
 * was passed in, and a missing card ends as the id 0 or an empty action.
 */
#include "rules/agent/TG_IA.h"
#include "platform/engine/core/Random.h"
#include "rules/agent/TG_IACost.h"
#include "rules/agent/TG_IAScore.h"
#include "rules/model/Card.h"
#include "rules/model/Monument.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"

namespace tg
{

namespace
{

using CardPointers = std::vector<const TG_IACard*>;

/// What selling a card is worth.
constexpr int SALE_SCORE = Game::GOLD_BY_SELL * TG_IAScore::ScoreForGoldCoin;

int IDOf(const TG_IACard* p_card) { return p_card ? p_card->CardID() : 0; }

// Expects the cards that score p_bestScore at the front of the list. Their number is the bound of
// the draw, which relies on Random::Range leaving out its upper end.
const TG_IACard* DrawAmongBest(const CardPointers& p_ordered, int p_bestScore)
{
    if (p_ordered.empty())
        return nullptr;
    return p_ordered[Random::Range(0,
                                   static_cast<int>(std::ranges::count(p_ordered, p_bestScore, &TG_IACard::IAScore)))];
}

// Brown, grey and red cards are not held back from an opponent for their own sake.
bool IsWorthDenying(const TG_IACard* p_card)
{
    const Element color = p_card->card().Color();
    return color != Element::Brown && color != Element::Grey && color != Element::Red;
}

bool IsDraftingChieftains(const Game* p_game) { return p_game && p_game->CurrentGameStep() == GameStepType::PICK; }

} // namespace

// Scores the cards in place, so scores from an earlier pass, perhaps for another player, are
// overwritten. The pointers stay valid only as long as p_cards is not changed.
CardPointers TG_IA::OrderByScoreForPlayer(Cards& p_cards, const TG_IA& p_ia, int& p_bestScore)
{
    CardPointers ordered;
    ordered.reserve(p_cards.size());
    p_bestScore = TG_IAScore::ScoreMin;
    for (TG_IACard& card : p_cards)
    {
        const int score = card.ComputeCardScore(p_ia);
        // A card that equals or beats the best so far goes to the front, so the best ones end up
        // side by side there. Scores 3, 5, 4, 5 give 5, 5, 3, 4: the tail is not sorted.
        ordered.insert(score >= p_bestScore ? ordered.begin() : ordered.end(), &card);
        p_bestScore = std::max(p_bestScore, score);
    }
    return ordered;
}

const TG_IACard* TG_IA::ChooseBestCardForPlayer(Cards& p_cards, const TG_IA& p_ia)
{
    int bestScore = 0;
    const CardPointers ordered = OrderByScoreForPlayer(p_cards, p_ia, bestScore);
    return DrawAmongBest(ordered, bestScore);
}

const TG_IACard* TG_IA::ChooseWorseCardForPlayer(Cards& p_cards, const TG_IA& p_ia)
{
    CardPointers worst;
    int worstScore = TG_IAScore::ScoreMax;
    for (TG_IACard& card : p_cards)
    {
        const int score = card.ComputeCardScore(p_ia);
        // A lower score discards the cards collected so far and an equal one joins them: 4, 2, 2
        // leaves the two cards that score 2. All that remain share worstScore, as DrawAmongBest
        // expects.
        if (score < worstScore)
            worst.clear();
        if (score <= worstScore)
            worst.push_back(&card);
        worstScore = std::min(worstScore, score);
    }
    return DrawAmongBest(worst, worstScore);
}

// Takes the first card of a colour worth denying, even when a brown, grey or red one scores
// higher. Only a list without such a card falls back to a draw among the best.
const TG_IACard* TG_IA::ChooseBestCardForOpponent(Cards& p_cards, const TG_IA& p_opponent)
{
    int bestScore = 0;
    const CardPointers ordered = OrderByScoreForPlayer(p_cards, p_opponent, bestScore);
    const auto denied = std::ranges::find_if(ordered, IsWorthDenying);
    return denied != ordered.end() ? *denied : DrawAmongBest(ordered, bestScore);
}

const TG_IACard* TG_IA::ChooseRandomCard(const Cards& p_cards)
{
    return p_cards.empty() ? nullptr : &p_cards[Random::Range(0, static_cast<int>(p_cards.size()))];
}

CardAction TG_IA::ChooseBestAction()
{
    if (m_hand.all.empty())
        return {};
    if (IsDraftingChieftains(game()))
        return {CardActionType::PICK_HERO, IDOf(ChooseBestCard(m_hand.all)), {}};

    const int monumentValue = MonumentValue();
    const bool hasSpareGold = m_player.Gold() > TG_IAScore::CriticalGoldCount;
    if (const TG_IACard* best = ChooseBestCard(m_hand.playable))
    {
        const int score = best->IAScore();
        // The card must beat the monument outright. With spare gold any positive score will do;
        // without it the card must be worth at least as much as selling it.
        if (score > monumentValue && ((score > 0 && hasSpareGold) || score >= SALE_SCORE))
            return GetCardAction(best);
    }

    // No card is worth playing for itself. Chieftains are not passed on, so the worst one goes; otherwise the one that
    // the next human would like most.
    if (HasChieftainHand())
    {
        const int worst = IDOf(ChooseWorseCardForPlayer(m_hand.all, *this));
        return hasSpareGold && monumentValue >= SALE_SCORE ? BuildMonumentAction(worst)
                                                           : CardAction::DefaultCardAction(worst);
    }

    // The neighbour next in line stands in when no other human plays. The player's own view serves
    // only if there is nobody at all.
    const TG_Player* rival = NextHumanPlayer();
    const int denied = IDOf(ChooseBestCardForOpponent(m_hand.all, rival ? rival->IA() : *this));
    if (monumentValue > 0)
        return BuildMonumentAction(denied);
    // The hand and its playable part hold separate copies, so the card is looked up again by id.
    // It is played if possible, since that keeps it from the rival too, and sold otherwise.
    const TG_IACard* playable = FindCard(denied, m_hand.playable);
    return playable ? GetCardAction(playable) : CardAction::DefaultCardAction(denied);
}

int TG_IA::MonumentValue() const
{
    const MonumentStep* next = GetNextMonumentStep();
    // Relies on the order of PaymentType: whatever comes before Buyable cannot be paid. A step
    // whose cost has not been computed counts as worthless as well.
    if (!next || !m_monumentStepCost || m_monumentStepCost->Type() < PaymentType::Buyable)
        return 0;

    const auto valueOf = [&](const MonumentStep& p_step) {
        int value = 0;
        for (const Power* power : p_step.Powers())
            value += TG_IAScore::PowerScoreForPlayer(*power, *this, false, false);
        return value;
    };
    const int value = valueOf(*next);
    const MonumentStep* following = GetNextNextMonumentStep();
    // The step after next counts half and never lowers the value: 10 followed by 6 gives 13, 10
    // followed by -6 stays 10.
    return following ? value + std::max(0, valueOf(*following) / 2) : value;
}

CardAction TG_IA::BuildMonumentAction(int p_cardID) const
{
    return {CardActionType::BUILD_MONUMENT, p_cardID,
            m_monumentStepCost ? m_monumentStepCost->GetBestPayment() : Payment()};
}

CardAction TG_IA::ChooseDefaultAction() const
{
    const TG_IACard* card = ChooseRandomCard(m_hand.all);
    if (!card)
        return {};
    // During the Chieftain draft a card can only be picked, so selling is the default outside it.
    return {IsDraftingChieftains(game()) ? CardActionType::PICK_HERO : CardActionType::SELL, card->CardID(), {}};
}

CardAction TG_IA::ChooseBestCardFromDiscard() { return GetCardAction(ChooseBestCard(m_discard.playable)); }

CardAction TG_IA::ChooseRandomCardFromDiscard() const { return GetCardAction(ChooseRandomCard(m_discard.playable)); }

CardAction TG_IA::ChooseBestCardFromHeros() { return GetCardAction(ChooseBestCard(m_heroesHand.playable)); }

CardAction TG_IA::ChooseRandomCardFromHeros() const
{
    // Selling costs nothing, so a Chieftain is sold even when none could be recruited. No card at all would be refused
    // by the host and the decision put again, and a player whose time ran out would never get past it.
    const TG_IACard* card = ChooseRandomCard(m_heroesHand.playable.empty() ? m_heroesHand.all : m_heroesHand.playable);
    return card ? CardAction::DefaultCardAction(card->CardID()) : CardAction();
}

CardAction TG_IA::ChoosePlayCard(int p_cardID, CardActionType p_type) const
{
    const TG_IACard* card = FindCard(p_cardID, m_hand.all);
    // An id that is not in the hand is treated as NONE and gives an empty action, whatever type
    // was asked for.
    switch (card ? p_type : CardActionType::NONE)
    {
    case CardActionType::BUILD_MONUMENT: return BuildMonumentAction(p_cardID);
    case CardActionType::SELL: return CardAction::DefaultCardAction(p_cardID);
    case CardActionType::PLAY: return GetCardAction(card);
    default: return {};
    }
}

// Only the range of both neighbours yields cards; any other gives an empty list. The cards are
// copies, so scoring them leaves the neighbours' boards untouched.
TG_IA::Cards TG_IA::GetColorCardList(Element p_color, TG_Range p_range) const
{
    Cards cards;
    if (p_range == TG_Range::BothNeightbours)
        for (const TG_Player* neighbour : PlayersInRange(p_range))
            for (const TG_IACard& card : neighbour->IA().PlayerBoard())
                if (card.card().Color() == p_color)
                    cards.push_back(card);
    return cards;
}

std::vector<int> TG_IA::GetColorCardIDList(Element p_color, TG_Range p_range) const
{
    std::vector<int> ids;
    for (const TG_IACard& card : GetColorCardList(p_color, p_range))
        ids.push_back(card.CardID());
    return ids;
}

std::optional<TG_IACard> TG_IA::ChooseBestIACardToClone(Element p_color, TG_Range p_range) const
{
    Cards cards = GetColorCardList(p_color, p_range);
    const TG_IACard* best = ChooseBestCard(cards);
    // Returned by value because the list that best points into ends with this method.
    return best ? std::optional(*best) : std::nullopt;
}

int TG_IA::ChooseBestCardToClone(Element p_color, TG_Range p_range) const
{
    const auto best = ChooseBestIACardToClone(p_color, p_range);
    return best ? best->CardID() : 0;
}

int TG_IA::ChooseRandomCardToClone(Element p_color, TG_Range p_range) const
{
    return IDOf(ChooseRandomCard(GetColorCardList(p_color, p_range)));
}

int TG_IA::DebtToPay() const
{
    // Pays only from the gold above the critical count: with debts of 5 and 3 coins above it, 3
    // are paid, and at or below it none.
    return std::min(m_player.PayableDebts(), std::max(0, m_player.Gold() - TG_IAScore::CriticalGoldCount));
}

} // namespace tg
