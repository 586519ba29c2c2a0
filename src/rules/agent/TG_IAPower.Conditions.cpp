/*
 * Works out how often a power's conditions hold, either now or by the end of the match, and which
 * goods a conditional production offers. A condition is counted for each player in its range, from
 * actual figures or from estimates of what is still to come, and the list mode decides how the
 * counts of several conditions combine. Nothing here changes the game state, so the same functions
 * serve both carrying out a power and scoring it.
 */
#include "rules/agent/TG_IAPower.h"
#include "rules/agent/TG_IA.h"
#include "rules/model/Power.h"
#include "rules/state/ScientificCombinaison.h"
#include "rules/state/TG_Player.h"

namespace tg::TG_IAPower
{

namespace
{

// Relies on the card colours standing next to each other in the enumeration, from Brown to Black.
bool IsColor(Element p_element) { return p_element >= Element::Brown && p_element <= Element::Black; }

int ActualCount(Element p_type, const TG_Player& p_player)
{
    // Symbol counts come from the best combination found, not from the raw counters, and are zero
    // when there is none. The lambda keeps that lookup to the cases that need it.
    const auto science = [&] {
        return p_player.IA().GetBestScientificCombinaison().value_or(ScientificCombinaison(0, 0, 0));
    };
    switch (p_type)
    {
    case Element::Compas: return science().c;
    case Element::Gears: return science().g;
    case Element::Tablet: return science().t;
    case Element::Coin: return p_player.Gold();
    case Element::VictoryToken: return p_player.WarVictoryToken();
    case Element::DefeatToken: return p_player.DefeatToken();
    case Element::MonumentStep: return p_player.MonumentStepsBuild();
    default: return IsColor(p_type) ? p_player.IA().CardCountInBoard(p_type) : 0;
    }
}

int PotentialCount(Element p_type, const TG_IA& p_ia)
{
    switch (p_type)
    {
    case Element::Compas:
    case Element::Gears:
    case Element::Tablet: return p_ia.ScientificLeftToGet(p_type);
    case Element::Coin: return p_ia.EstimatedBankGoldReceivable();
    case Element::VictoryToken:
    // Each remaining conflict counts as two tokens, so 2 conflicts to come give 4, for victories
    // and defeats alike.
    case Element::DefeatToken: return p_ia.RemainingConflict() * 2;
    case Element::MonumentStep: return p_ia.MonumentStepsLeft();
    default: return IsColor(p_type) ? p_ia.CardsLeftToPlay({.color = p_type}) : 0;
    }
}

/// Each player's count is rounded down to whole units before they are added up.
int ConditionMatchesForPlayer(const PowerCondition& p_condition, const TG_IA& p_ia, bool p_potential,
                              AddedElement p_added)
{
    // A zero quantity must stop here, as it is the divisor below.
    if (p_condition.Quantity() == 0 || p_condition.Range() == TG_Range::OtherPeople)
        return 0;

    const Element type = p_condition.Type();
    int matches = 0;
    for (const TG_Player* target : p_ia.PlayersInRange(p_condition.Range()))
    {
        const int count = p_potential ? PotentialCount(type, target->IA()) : ActualCount(type, *target);
        // With a quantity of 2 and two neighbours holding 3 each, the result is 1 + 1 = 2, not 6 /
        // 2 = 3.
        matches += (count + (p_added.Type == type ? p_added.Quantity : 0)) / p_condition.Quantity();
    }
    return matches;
}

} // namespace

int ConditionMultiplierForPlayer(const Power& p_power, const TG_IA& p_ia, bool p_chained, bool p_potential,
                                 AddedElement p_added)
{
    const ListMode mode = p_power.CondMode();
    // For MatchTarget the conditions say which elements are meant rather than how often the power
    // applies, so they do not multiply it.
    if (mode == ListMode::MatchTarget || !p_power.HasConditions())
        return 1;

    // A set is completed by what the player has and what is to come together; the sets already held come off below.
    const bool countsHeld = p_potential && p_power.ConditionsCOunt() > 1;
    int held = 0;
    int result = 0;
    for (const PowerCondition& condition : p_power.Conditions())
    {
        // A chained condition decides the whole result at once, whatever the other conditions
        // gave.
        if (condition.IsChained())
            return p_chained ? 1 : 0;

        int matches = ConditionMatchesForPlayer(condition, p_ia, p_potential, p_added);
        if (mode == ListMode::And || mode == ListMode::AndRepeat)
        {
            // Keeps the figure of the last condition only. That is enough: if it is zero, no
            // complete set is held and there is nothing to take off.
            held = countsHeld ? ConditionMatchesForPlayer(condition, p_ia, false, p_added) : 0;
            matches += held;
            if (matches == 0)
                return 0;
            const bool isFirst = &condition == &p_power.Conditions().front();
            // The first condition seeds the minimum; starting from the initial 0 would keep it at
            // 0.
            result = mode == ListMode::And ? 1 : isFirst ? matches : std::min(result, matches);
        }
        else if (mode == ListMode::Or && matches >= 1)
            return 1;
        else if (mode == ListMode::OrRepeat)
            result += std::max(0, matches);
    }
    // Say a set is one Brown and one Grey, the player has 2 and 1, and 1 and 2 may come. The
    // totals are 3 and 3, so 3 sets; min(2, 1) = 1 is already held, which leaves 2 more. The inner
    // call is not a potential one, so the recursion stops after one level.
    return held >= 1 ? result - ConditionMultiplierForPlayer(p_power, p_ia, p_chained, false, p_added) : result;
}

// The goods are taken from the conditions, not from the destination elements. With conditions on
// Wood and Clay and only Wood sellable, the result is Wood, or Clay if both conditions are
// inverse. It can be empty, and it depends on the sellable list being up to date.
std::vector<Element> ConditionalDestElements(const Power& p_power, const TG_IA& p_ia)
{
    if (p_power.CondMode() != ListMode::MatchTarget || !p_power.HasConditions())
        return p_power.DestElements();

    std::vector<Element> elements;
    if (ElementHelper::ElementsAreType(p_power.DestElements(), Element::Resource))
        for (const PowerCondition& condition : p_power.Conditions())
            if (condition.Range() == TG_Range::Self &&
                p_ia.PlayerResources().IsProducing(condition.Type()) != condition.Inverse())
                elements.push_back(condition.Type());
    return elements;
}

} // namespace tg::TG_IAPower
