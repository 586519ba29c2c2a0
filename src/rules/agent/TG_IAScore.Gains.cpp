/*
 * Estimates what a power's gain is worth to a player, in the score units shared by the scoring
 * code. The timing is looked at first: powers triggered by later events are priced by how often
 * those events may still happen, and the rest by the element they give. Each kind of element has
 * its own estimate, built from the current multiplier of the conditions and, for coins and victory
 * points, a weighted share of what may still come. Coins, victory points and symbols can also
 * raise the value of end-game powers the player already has, which is added on top.
 */
#include "rules/agent/TG_IAScore.h"
#include "rules/agent/TG_IA.h"
#include "rules/model/Power.h"
#include "rules/state/ScientificCombinaison.h"
#include "rules/state/TG_Player.h"

namespace tg::TG_IAScore
{

namespace
{

using ElementHelper::ElementIsType;
using ElementHelper::ElementsAreType;

// A symbol counts three times as much in the first age as in the third, since more turns remain to
// build on it.
int ScienceMultiplier(AgeType p_age)
{
    return ScoreForScientificPoint * (p_age == AgeType::AGE_3 ? 1 : p_age == AgeType::AGE_2 ? 2 : 3);
}

int Amount(const Power& p_power, const TG_IA& p_ia, bool p_chained, AddedElement p_added = {})
{
    return p_power.Value() * TG_IAPower::ConditionMultiplierForPlayer(p_power, p_ia, p_chained, false, p_added);
}

// Handles only coin powers with exactly one condition: a card colour, or a card played by
// chaining. The zero player count is excluded because the share divides by it.
int CardPlayedScore(const Power& p_power, const TG_IA& p_ia)
{
    if (!p_power.HasOnlyDestElement(Element::Coin) || p_power.ConditionsCOunt() != 1 || p_ia.PlayerCount() == 0)
        return 0;

    // An even share of the remaining cards is taken as the player's. With 14 cards left and 4
    // players that is 3.5 plays; at 3 coins each it makes 10.5 coins, and the fraction is dropped
    // only after the coin score is applied.
    const auto share = [&](TG_IA::CardFilter p_filter) {
        return static_cast<float>(p_ia.CardsLeftToPlay(p_filter)) / static_cast<float>(p_ia.PlayerCount());
    };
    const PowerCondition& condition = p_power.Conditions().front();
    float plays = 0;
    if (p_power.CondMode() == ListMode::MatchTarget)
        plays = share({.color = condition.Type()});
    else if (condition.IsChained())
        plays = share({.chainableOnly = true}) * 0.5f;
    return static_cast<int>(plays * static_cast<float>(p_power.Value()) * float{ScoreForGoldCoin});
}

int ElementReceivedScore(const Power& p_power, const TG_IA& p_ia)
{
    if (p_power.ConditionsCOunt() != 1)
        return 0;
    if (p_power.HasOnlyDestElement(Element::ShieldToken))
        return p_ia.RemainingConflict() * ScoreForMilitaryPoint / 2;
    if (!p_power.HasOnlyDestElement(Element::Coin))
        return 0;

    switch (p_power.Conditions().front().Type())
    {
    // Two tokens are assumed for each remaining conflict, as in the potential count of the
    // conditions.
    case Element::VictoryToken: return p_power.Value() * p_ia.RemainingConflict() * 2 * ScoreForGoldCoin;
    case Element::Coin: return p_power.Value() * p_ia.EstimatedBankGoldReceivable() * ScoreForGoldCoin;
    default: return 0;
    }
}

int ComputeGetResourcesScore(const Power& p_power, const TG_IA& p_ia, bool p_chained)
{
    // A power with one destination element may depend on conditions, which can reduce its goods to
    // none and so its score to 0.
    std::vector<Element> elements =
        p_power.DestElementsCount() == 1 ? TG_IAPower::ConditionalDestElements(p_power, p_ia) : p_power.DestElements();
    // The general Resource element stands for a choice among all goods and has to be spelled out,
    // as needs and capacities are kept for each good.
    if (elements.size() == 1 && elements.front() == Element::Resource)
        elements = ElementHelper::GetElementsOfType(Element::Resource);

    const std::vector<TG_Resource>& cost = p_power.Cost();
    // Only a price of coins alone lowers the score; any other cost counts as 0 here.
    const int goldCost = cost.size() == 1 && cost.front().Type() == Element::Coin ? cost.front().Count() : 0;
    const int count = Amount(p_power, p_ia, p_chained);
    int score = 0;
    // The goods of a choice are added up, so a production that covers several needs scores higher
    // than a fixed one.
    for (const Element element : elements)
        score += ComputeGetResourceScore(p_ia, element, count, goldCost);
    return score;
}

/// For a power that gives coins or victory points.
int CountedGainScore(const Power& p_power, const TG_IA& p_ia, bool p_chained, float p_potentialFactor,
                     AddedElement p_added)
{
    const Element gain = p_power.DestElements().front();
    const int unitScore = gain == Element::Coin ? ScoreForGoldCoin : ScoreForVictoryPoint;
    const int amount = Amount(p_power, p_ia, p_chained, p_added);
    int score = amount * unitScore;

    if (p_potentialFactor > 0 && p_power.HasConditions())
    {
        int toCome =
            p_power.Value() * TG_IAPower::ConditionMultiplierForPlayer(p_power, p_ia, p_chained, true, p_added);
        // The cards still to come are shared round the table.
        const Element counted = p_power.Conditions().front().Type();
        if (ElementIsType(counted, Element::Card) || ElementIsType(counted, Element::ScientificSymbol))
            toCome /= std::max(1, p_ia.PlayerCount());
        score += static_cast<int>(static_cast<float>(toCome) * static_cast<float>(unitScore) * p_potentialFactor);
    }
    // Only a gain in its own right is passed to the end-game powers. A call that already prices an
    // added element stops here, so one gain does not set off another in turn.
    if (p_added.Type == Element::Undefined)
        score += TriggedPowersScoreWithElement(p_ia.player().PowerOnEndGame(), p_ia, {gain, amount}, p_chained);
    return score;
}

// Debts hurt the player but are a gain when others get them. With 4 players, a debt for everyone
// else counts three times, and one for both neighbours twice.
int ComputeGetDebtScore(const TG_IA& p_ia, int p_debts, TG_Range p_range)
{
    switch (p_range)
    {
    case TG_Range::Self: return -ScoreForGoldCoin * p_debts;
    case TG_Range::BothNeightbours: return 2 * ScoreForGoldCoin * p_debts;
    case TG_Range::OtherPeople: return ScoreForGoldCoin * p_debts * (p_ia.PlayerCount() - 1);
    default: return 0;
    }
}

} // namespace

int ComputeGetScore(const Power& p_power, const TG_IA& p_ia, bool p_chained, float p_potentialFactor,
                    bool p_ignoreTiming, AddedElement p_added)
{
    int coinRepeats = 1;
    // Ignoring the timing treats the power as if it took effect now, which skips the event
    // estimates and leaves coins unrepeated.
    switch (p_ignoreTiming ? PowerTime::Instant : p_power.Timing())
    {
    case PowerTime::CardPlayed: return CardPlayedScore(p_power, p_ia);
    case PowerTime::ElementReceived: return ElementReceivedScore(p_power, p_ia);
    case PowerTime::ConflictResolution:
        return TG_IAPower::ReflectsDefeat(p_power) ? p_ia.RemainingConflict() * ScoreForMilitaryPoint : 0;
    case PowerTime::Commerce: coinRepeats = p_ia.PotentialCommerceActions(); break;
    case PowerTime::CommerceLeft:
    // A power tied to one side expects half of the trades, rounded down: 5 potential trades give
    // 2.
    case PowerTime::CommerceRight: coinRepeats = p_ia.PotentialCommerceActions() / 2; break;
    default: break;
    }

    const std::vector<Element>& elements = p_power.DestElements();
    if (ElementsAreType(elements, Element::Resource))
        return ComputeGetResourcesScore(p_power, p_ia, p_chained);
    // A choice of symbols is scored as a joker, in line with how it is carried out.
    if (ElementsAreType(elements, Element::ScientificSymbol))
        return ComputeGetScientificScore(p_ia, elements.size() == 1 ? elements.front() : Element::ScientificSymbol);

    // A mix of elements that is neither all goods nor all symbols becomes Undefined and scores 0.
    switch (elements.size() == 1 ? elements.front() : Element::Undefined)
    {
    case Element::Mask: return ComputeGetScientificScore(p_ia, Element::Mask);
    case Element::Coin:
        // Coins that do not reach the player itself are worth nothing to it.
        if (p_power.Destination() != TG_Range::Self && p_power.Destination() != TG_Range::BothNeightboursAndSelf)
            return 0;
        return CountedGainScore(p_power, p_ia, p_chained, p_potentialFactor, p_added) * coinRepeats;
    case Element::VictoryPoint: return CountedGainScore(p_power, p_ia, p_chained, p_potentialFactor, p_added);
    case Element::Debt: return ComputeGetDebtScore(p_ia, Amount(p_power, p_ia, p_chained), p_power.Destination());
    case Element::White: return Amount(p_power, p_ia, p_chained) * ScoreForVictoryPoint;
    case Element::ShieldToken: return ComputeGetShieldScore(p_ia, Amount(p_power, p_ia, p_chained));
    case Element::DiplomacyToken: return ComputeGetDiplomacyScore(p_ia);
    default: return 0;
    }
}

// With 3 wanted, 1 produced and a count of 1, useful is 1 and weight 3, so the first part is 3
// units. If the good can also be bought, half a unit comes off, leaving 2.5. At a price of 1 coin
// the first part is halved, which gives 1.
int ComputeGetResourceScore(const TG_IA& p_ia, Element p_element, int p_count, int p_goldCost)
{
    const TG_IAPlayerResources& resources = p_ia.PlayerResources();
    const int wanted = p_ia.WantedResources(p_element);
    const int useful = std::min(std::max(0, wanted - resources.ProductionCapacity(p_element)), p_count);
    // The weight favours goods that are wanted a lot but gained in small numbers. When nothing is
    // useful it falls back to 1 to avoid dividing by zero, and the score is 0 anyway.
    const int weight = useful >= 1 ? wanted / useful : 1;
    const int buyable = std::min(useful, resources.BuyableProductionCapacity(p_element));
    return useful * weight * ScoreForResourceProduction / (std::max(0, p_goldCost) + 1) -
           buyable * ScoreForResourceProduction / 2;
}

// Compares the best combination today with the best one after adding the symbol to the counters,
// without touching the player. The difference in points, not the symbol itself, makes the score,
// so the same symbol can be worth more or less depending on the rest.
int ComputeGetScientificScore(const TG_IA& p_ia, Element p_symbol)
{
    const TG_Player& player = p_ia.player();
    const auto gained = [&](Element p_kind) { return p_symbol == p_kind ? 1 : 0; };
    const auto before = p_ia.GetBestScientificCombinaison();
    const auto after = p_ia.GetBestScientificCombinaison(ScientificCombinaison::GetCombinaisonsForValues(
        player.Compas() + gained(Element::Compas), player.Gears() + gained(Element::Gears),
        player.Tablets() + gained(Element::Tablet), player.ScientificSymbolsJoker() + gained(Element::ScientificSymbol),
        player.Masks() + gained(Element::Mask), player.LeftNeighbour(), player.RightNeighbour()));

    // Having no combination counts as 0 points.
    const auto points = [](const auto& p_best) { return p_best ? p_best->GetScore(TG_IA::POINTS_PER_SERIES) : 0; };
    const int score = ScienceMultiplier(p_ia.CurrentAge()) * (points(after) - points(before));
    if (!before || !after)
        return score;

    // A joker or mask does not say which symbol it became, so that is read from the counts that
    // grew. The first one found is priced against the end-game powers and the search ends there.
    for (const auto& [symbol, grows] :
         {std::pair(Element::Compas, after->c > before->c), std::pair(Element::Gears, after->g > before->g),
          std::pair(Element::Tablet, after->t > before->t)})
        if (grows)
            return score + TriggedPowersScoreWithElement(player.PowerOnEndGame(), p_ia, {symbol, 1}, false);
    return score;
}

} // namespace tg::TG_IAScore
