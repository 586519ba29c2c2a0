/*
 * Estimates what the rest of the game can still bring: points, shields, science symbols and cards.
 * Simple figures come from one table by age. Counts of cards to come go through
 * SumOverCardsToCome, which walks from the current age to the last and hands each age's cards to a
 * counting function. Several results depend on the stored hand, so ComputeHandCards has to run
 * before them.
 */
#include "rules/agent/TG_IA.h"
#include "framework/utilities/IListExtensions.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/ScientificCombinaison.h"
#include "rules/state/TG_Player.h"

#include <numeric>

namespace tg
{

namespace
{

/// The Chieftain whose owner prefers complete series of science symbols.
constexpr int SERIES_SCHOLAR_CARD_ID = 403;
// Replaces POINTS_PER_SERIES when combinations are compared for a player who has that Chieftain on
// the board.
constexpr int SCHOLAR_POINTS_PER_SERIES = 10;

// One row of the table below. The accessors further down each read one column for the current age.
struct AgeEstimates
{
    int victoryPoints;
    int shields;
    int remainingConflicts;
    int commerceActions;
    int bankGold;
};

AgeEstimates EstimatesFor(AgeType p_age)
{
    switch (p_age)
    {
    case AgeType::CHIEFTAINS: return {0, 0, 3, 9, 9};
    case AgeType::AGE_1: return {1, 1, 3, 9, 9};
    case AgeType::AGE_2: return {3, 2, 2, 6, 6};
    case AgeType::AGE_3: return {5, 3, 1, 3, 3};
    // Outside the four ages, as when there is no game, nothing is expected except the bank's gold.
    default: return {0, 0, 0, 0, 9};
    }
}

// Counts powers, not symbols: a power that offers a choice counts once. One that gives the general
// ScientificSymbol counts for whichever symbol is asked.
int PowersGivingSymbol(std::span<const Power* const> p_powers, Element p_symbol)
{
    return static_cast<int>(std::ranges::count_if(p_powers, [&](const Power* p_power) {
        return p_power->Effect() == PowerEffect::Get &&
               (IListExtensions::Contains(p_power->DestElements(), p_symbol) ||
                IListExtensions::Contains(p_power->DestElements(), Element::ScientificSymbol));
    }));
}

/// Adds up `p_value(card)` over the ids that name a card.
template <class Value> int SumOverCards(std::span<const int> p_cardIDs, Value p_value)
{
    const S_DataBase& database = *S_DataBase::Instance();
    int sum = 0;
    // Ids below 1 never reach the database, and ids it does not know add nothing.
    for (const int id : p_cardIDs)
        if (const Card* card = id >= 1 ? database.GetCard(id) : nullptr)
            sum += p_value(*card);
    return sum;
}

} // namespace

// The scholar's rate affects only which combination is picked; the score returned here is counted
// at the ordinary rate.
int TG_IA::GetBestScientificScore() const
{
    const auto best = GetBestScientificCombinaison();
    return best ? best->GetScore(POINTS_PER_SERIES) : 0;
}

std::optional<ScientificCombinaison> TG_IA::GetBestScientificCombinaison() const
{
    return GetBestScientificCombinaison(ScientificCombinaison::GetCombinaisonsForPlayer(m_player));
}

std::optional<ScientificCombinaison> TG_IA::GetBestScientificCombinaison(
    std::span<const ScientificCombinaison> p_combinaisons) const
{
    const int perSeries = IListExtensions::Contains(m_player.Board(), SERIES_SCHOLAR_CARD_ID)
                              ? SCHOLAR_POINTS_PER_SERIES
                              : POINTS_PER_SERIES;
    std::optional<ScientificCombinaison> best;
    // A combination must score above 0 to be taken, and the first of equals stays. With none above
    // 0 the result is empty.
    for (const ScientificCombinaison& combinaison : p_combinaisons)
        if (combinaison.GetScore(perSeries) > (best ? best->GetScore(perSeries) : 0))
            best = combinaison;
    return best;
}

int TG_IA::CurrentAgeVictoryPoints() const { return EstimatesFor(CurrentAge()).victoryPoints; }
int TG_IA::CurrentAgeShields() const { return EstimatesFor(CurrentAge()).shields; }
int TG_IA::RemainingConflict() const { return EstimatesFor(CurrentAge()).remainingConflicts; }
int TG_IA::PotentialCommerceActions() const { return EstimatesFor(CurrentAge()).commerceActions; }
int TG_IA::EstimatedBankGoldReceivable() const { return EstimatesFor(CurrentAge()).bankGold; }

bool TG_IA::HasChieftainHand() const
{
    // Looks at the first card alone, which relies on a hand being either all Chieftains or without
    // any.
    return !m_hand.all.empty() && m_hand.all.front().card().Color() == Element::White;
}

// Calls p_count once for each age from the later of the current one and p_firstAge up to age III.
// The age in play is counted from the hands, because its deck no longer tells which cards are
// left; later ages are counted from their decks. In age II with a first age of I, that means the
// hands and then the deck of age III.
template <class Count> int TG_IA::SumOverCardsToCome(AgeType p_firstAge, Count p_count) const
{
    const AgeType now = CurrentAge();
    if (now < AgeType::CHIEFTAINS)
        return 0;

    int sum = 0;
    for (int index = ToInt(std::max(now, p_firstAge)); index <= ToInt(AgeType::AGE_3); ++index)
    {
        // While the players hold their Chieftains, the age's deck has yet to be dealt.
        const AgeType age{index};
        sum += age == now && !HasChieftainHand() ? p_count(CardsStillInHands(), AgeType::NOT_INIT)
                                                 : p_count(CardsInAge(age), age);
    }
    return sum;
}

int TG_IA::CardsLeftToPlay(CardFilter p_filter) const
{
    // Nothing of age I is built through a chain.
    return SumOverCardsToCome(
        p_filter.chainableOnly ? AgeType::AGE_2 : AgeType::AGE_1,
        [&](std::span<const int> p_cardIDs, AgeType p_age) { return CountCards(p_filter, p_cardIDs, p_age); });
}

// Gathers the hands of all players, this one's included, and stays empty without a game.
std::vector<int> TG_IA::CardsStillInHands() const
{
    std::vector<int> cards;
    for (int order = 0; game() && order < PlayerCount(); ++order)
        std::ranges::copy(game()->GetHandForPlayer(order), std::back_inserter(cards));
    return cards;
}

std::vector<int> TG_IA::CardsInAge(AgeType p_age) const
{
    // The index is checked at both ends, so an age without a deck gives an empty list.
    const int deck = Game::GetIndexForAge(p_age);
    return game() && deck >= 0 && deck < std::ssize(game()->GameCards()) ? game()->GameCards()[deck].Array()
                                                                         : std::vector<int>();
}

int TG_IA::CountCards(CardFilter p_filter, std::span<const int> p_cardIDs, AgeType p_age) const
{
    // Element::Card stands for every colour. Without a chain condition the length of the list is
    // then the answer and no card has to be looked up.
    const bool anyColor = p_filter.color == Element::Card;
    if (anyColor && !p_filter.chainableOnly)
        return static_cast<int>(p_cardIDs.size());
    // The test yields a bool, so each matching card adds 1 to the sum.
    return SumOverCards(p_cardIDs, [&](const Card& p_card) {
        if (!anyColor && p_card.Color() != p_filter.color)
            return false;
        return p_filter.chainableOnly ? IsChainStillPossible(p_card, p_age)
                                      : !p_filter.withCostOnly || !p_card.Cost().empty();
    });
}

// In age III a source of the chain must already be on the board. Earlier, for a card of a later
// age, it is enough that the card has a source at all, since that can still be built.
bool TG_IA::IsChainStillPossible(const Card& p_card, AgeType p_age) const
{
    const AgeType now = CurrentAge();
    const bool isTooLateToPrepare = now == AgeType::AGE_3 || (now == AgeType::AGE_2 && p_age == AgeType::AGE_2);
    return isTooLateToPrepare ? IsCardChainedForPlayer(p_card) : !p_card.ChainFrom().empty();
}

int TG_IA::ScientificLeftToGet(Element p_symbol) const
{
    int count = 0;
    // Starts at the first step not yet built and ends when MonumentStepAt returns null past the
    // last one.
    for (int index = m_player.MonumentStepsBuild(); const MonumentStep* step = MonumentStepAt(index); ++index)
        count += PowersGivingSymbol(step->Powers(), p_symbol);
    // Cards are searched for science symbols only; for other elements the monument's share is the
    // whole answer.
    if (!ElementHelper::ElementIsType(p_symbol, Element::ScientificSymbol))
        return count;

    const auto onCard = [&](const Card& p_card) { return PowersGivingSymbol(p_card.Powers(), p_symbol); };
    return count + SumOverCardsToCome(AgeType::AGE_1, [&](std::span<const int> p_cardIDs, AgeType) {
               return SumOverCards(p_cardIDs, onCard);
           });
}

int TG_IA::PotentialShieldsToGet() const
{
    // Sizes the estimate by the hand: with 7 cards turns is 5, so an own best of 3 and a previous
    // neighbour's best of 2 give 3 + 5 * 2 = 13.
    const int turns = static_cast<int>(m_hand.all.size()) - 2;
    // With two cards or fewer only the own hand matters, and a player who may play the last card
    // gets to use two of them.
    if (turns <= 0)
        return MaxShieldInHand(m_player.PlayLastCard() ? 2 : 1);
    const TG_Player* previous = PreviousPlayer();
    return MaxShieldInHand(1) + (previous ? turns * previous->IA().MaxShieldInHand(1) : 0);
}

// Red cards count with the age's estimate instead of their own value. Black ones count only
// through unconditional powers that give nothing but shields. A count of 0 or less gives 0.
int TG_IA::MaxShieldInHand(int p_cardCount) const
{
    std::vector<int> slots(std::max(0, p_cardCount));
    const auto offer = [&](int p_shields) {
        const auto weaker = std::ranges::find_if(slots, [&](int p_slot) { return p_slot < p_shields; });
        if (weaker != slots.end())
            *weaker = p_shields;
    };
    for (const int id : m_player.PlayerHand())
    {
        const Card* card = S_DataBase::Instance()->GetCard(id);
        if (card && card->Color() == Element::Red)
            offer(CurrentAgeShields());
        else if (card && card->Color() == Element::Black)
            for (const Power* power : card->Powers())
                if (power->Effect() == PowerEffect::Get && !power->HasConditions() &&
                    power->HasOnlyDestElement(Element::ShieldToken))
                    offer(power->Value());
    }
    return std::accumulate(slots.begin(), slots.end(), 0);
}

} // namespace tg
