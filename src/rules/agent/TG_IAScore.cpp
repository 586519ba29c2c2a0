/*
 * Values a card by adding up what its powers would bring and taking off its price in coins.
 * `CardScoreForPlayer` hands each power to `PowerScoreForPlayer`, which picks a scoring function
 * by the power's effect, and then adds what the card would set off in powers that the player
 * already holds. Powers that play or copy another card take the score of the best candidate, so
 * scoring can lead back into itself. A `NestedEvaluation` on the stack marks what is under way,
 * and a repeated one counts as 0.
 */
#include "rules/agent/TG_IAScore.h"

#include "rules/agent/NestedEvaluation.h"
#include "rules/agent/TG_IACost.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"

namespace tg::TG_IAScore
{

namespace
{

/// For a reduction whose use cannot be foreseen.
constexpr int TOKEN_CUT_SCORE = 20;
/// For a card of the discard pile, before there is a pile to look at.
constexpr int UNSEEN_DISCARD_SCORE = 200;

// The result becomes the potential factor of `ComputeGetScore`. An age not listed gives 0, so only
// what the conditions count now remains.
float PotentialMultiplier(AgeType p_age)
{
    switch (p_age)
    {
    case AgeType::AGE_1: return 0.25f;
    case AgeType::AGE_2: return 0.5f;
    case AgeType::CHIEFTAINS:
    case AgeType::AGE_3: return 1.0f;
    default: return 0.0f;
    }
}

// Falls as the ages pass, because a power used once per age has fewer ages left to serve.
int LastCardScore(AgeType p_age) { return p_age == AgeType::AGE_3 ? 300 : p_age == AgeType::AGE_2 ? 400 : 500; }

/// A player's share of so many cards, at `p_score` each.
int ShareScore(int p_cards, int p_divisor, int p_score)
{
    // Dividing as double keeps the fraction until the final cut toward zero: 7 cards among 3
    // players at 100 each give 233, where whole numbers would give 200.
    return p_divisor == 0 ? 0 : static_cast<int>(static_cast<double>(p_cards) / p_divisor * p_score);
}

int ComputeFreeCostScore(const Power& p_power, const TG_IA& p_ia)
{
    if (p_power.SrcElement() == Element::Black)
        return ShareScore(p_ia.CardsLeftToPlay({.color = Element::Black}), p_ia.PlayerCount(), ScoreForFreeCost);
    // Here the divisor is the size of all the hands together, so the score is the part of them
    // still to be played: 21 cards left, with hands of 7 and 4 players, give 21 / 28 of 100, which
    // is 75.
    if (p_power.SrcElement() == Element::Building && p_ia.game())
        return ShareScore(p_ia.CardsLeftToPlay({}), p_ia.game()->CardPerHand() * p_ia.PlayerCount(), ScoreForFreeCost);
    return 0;
}

// Outside the chieftains' age the cut is worth the coins that the playable heroes would cost:
// costs of 2 and 3 coins give 5 * 38 = 190. With no playable hero it is worth 0.
int ChieftainCutScore(const TG_IA& p_ia)
{
    if (p_ia.CurrentAge() == AgeType::CHIEFTAINS)
        return TOKEN_CUT_SCORE;
    int coins = 0;
    const TG_IA::Candidates chieftains = p_ia.ComputePlayableCardList(p_ia.player().Heroes(), false);
    for (const TG_IACard& chieftain : chieftains.all)
        coins += chieftain.Cost().CostInGold();
    return coins * ScoreForGoldCoin;
}

int ComputeCutCostScore(const Power& p_power, const TG_IA& p_ia)
{
    // A power without exactly one destination element is switched to `Undefined` and so scores 0
    // through the default case.
    switch (p_power.DestElementsCount() == 1 ? p_power.SrcElement() : Element::Undefined)
    {
    case Element::Blue:
    case Element::Green:
    case Element::Red:
    case Element::Purple:
        // The product comes before the whole-number division, so little is lost: 5 cards among 3
        // players give 500 / 3 = 166. `std::max` prevents a division by zero when there are no
        // players.
        return p_ia.CardsLeftToPlay({.color = p_power.SrcElement(), .withCostOnly = true}) * ScoreForCutCost /
               std::max(1, p_ia.PlayerCount());
    case Element::White: return ChieftainCutScore(p_ia);
    case Element::Resource: return TOKEN_CUT_SCORE;
    case Element::MonumentStep: return p_ia.MonumentStepsLeft() * ScoreForCutCost;
    default: return 0;
    }
}

int BestCandidateScore(const TG_IA& p_ia, NestedEvaluation::Kind p_kind, std::span<const int> p_cardIDs)
{
    // Has to stay a named local, made before the candidates are scored, so that it lives until the
    // function returns. A temporary would end at once and mark nothing.
    const NestedEvaluation evaluation(p_ia, p_kind);
    if (evaluation.IsRepeated())
        return 0;
    TG_IA::Cards cards = p_ia.ComputePlayableCardList(p_cardIDs, p_kind == NestedEvaluation::PlayFromDiscard).all;
    const TG_IACard* best = p_ia.ChooseBestCard(cards);
    return best ? best->IAScore() : 0;
}

// Powers for once per age are settled first, whatever their source. The rest must be for one use
// and either play a hero of the player's own or a card from the discard pile.
int ComputePlayCardScore(const Power& p_power, const TG_IA& p_ia)
{
    if (p_power.Frequency() == PowerFrequency::OncePerAge)
        return LastCardScore(p_ia.CurrentAge());
    if (p_power.Frequency() != PowerFrequency::Once)
        return 0;
    if (p_power.Source() == TG_Range::Self && p_power.HasOnlyDestElement(Element::White))
        return BestCandidateScore(p_ia, NestedEvaluation::PlayChieftain, p_ia.player().Heroes());
    if (p_power.Source() != TG_Range::Discard || !p_power.HasOnlyDestElement(Element::Card) || !p_ia.game())
        return 0;
    if (p_ia.CurrentAge() == AgeType::CHIEFTAINS)
        return UNSEEN_DISCARD_SCORE;
    return BestCandidateScore(p_ia, NestedEvaluation::PlayFromDiscard, p_ia.game()->Discard());
}

int ComputeClonePowerScore(const Power& p_power, const TG_IA& p_ia)
{
    const NestedEvaluation evaluation(p_ia, NestedEvaluation::CopyCard);
    if (evaluation.IsRepeated() || (p_power.SrcElement() != Element::Purple && p_power.SrcElement() != Element::White))
        return 0;
    // Only purple and white cards get this far. Finding nothing to copy is worth 0.
    const auto best = p_ia.ChooseBestIACardToClone(p_power.SrcElement(), p_power.Source());
    return best ? best->IAScore() : 0;
}

int ComputeSetCommerceCostScore(const Power& p_power, const TG_IA& p_ia)
{
    const TG_Range range = p_power.Source();
    if (range != TG_Range::LeftNeighbour && range != TG_Range::RightNeighbour && range != TG_Range::BothNeightbours)
        return 0;

    // The capacities of the neighbours in range are added up before scoring, so a good is valued
    // once for the joint supply: neighbours able to produce 2 and 1 of it lead to one call with a
    // count of 3 and a cost of 1 coin.
    const std::vector<TG_Player*> neighbours = p_ia.PlayersInRange(range);
    int score = 0;
    for (int index = 0; index < NB_GOODS; ++index)
    {
        const Element good = GoodAt(index);
        if (p_power.SrcElement() != (IsRawMaterial(good) ? Element::RawMaterial : Element::ManufacturedGoods))
            continue;
        int capacity = 0;
        for (const TG_Player* neighbour : neighbours)
            capacity += neighbour->IA().PlayerResources().ProductionCapacity(good);
        if (capacity > 0)
            score += ComputeGetResourceScore(p_ia, good, capacity, 1);
    }
    return score;
}

} // namespace

int CardScoreForPlayer(const Card& p_card, const TG_IA& p_ia, bool p_chained, int p_gold)
{
    const AddedElement itself{p_card.Color(), 1};
    int score = 0;
    for (const Power* power : p_card.Powers())
    {
        score += PowerScoreForPlayer(*power, p_ia, p_chained, false);
        // The waiting powers read after the loop are those the player holds. A power of this very
        // card that reacts to the card's own colour is therefore counted here.
        for (const PowerCondition& condition : power->Conditions())
            if (condition.Type() == p_card.Color())
                score += TriggedPowerScoreWithElement(*power, p_ia, itself, p_chained);
    }
    score += ScoreForChainedCard * static_cast<int>(p_card.ChainTo().size());
    score += TriggedPowersScoreWithElement(p_ia.player().PowerOnPlayCard(), p_ia, itself, p_chained);
    score += TriggedPowersScoreWithElement(p_ia.player().PowerOnEndGame(), p_ia, itself, p_chained);
    // Each coin of the price takes off 38, so a price of 3 lowers the score by 114. The clamp then
    // keeps the result from -9998 to 9998.
    return std::clamp(score - ScoreForGoldCoin * p_gold, ScoreMin + 1, ScoreMax - 1);
}

// `p_chained` and `p_ignoreTiming` matter to the `Get` effect alone; the other effects are scored
// without them.
int PowerScoreForPlayer(const Power& p_power, const TG_IA& p_ia, bool p_chained, bool p_ignoreTiming)
{
    switch (p_power.Effect())
    {
    case PowerEffect::Get:
        return ComputeGetScore(p_power, p_ia, p_chained, PotentialMultiplier(p_ia.CurrentAge()), p_ignoreTiming);
    case PowerEffect::FreeCost: return ComputeFreeCostScore(p_power, p_ia);
    case PowerEffect::PlayCard: return ComputePlayCardScore(p_power, p_ia);
    case PowerEffect::ClonePower: return ComputeClonePowerScore(p_power, p_ia);
    case PowerEffect::CutCost: return ComputeCutCostScore(p_power, p_ia);
    case PowerEffect::SetCommerceCost: return ComputeSetCommerceCostScore(p_power, p_ia);
    }
    return 0;
}

int TriggedPowersScoreWithElement(std::span<const int> p_powerIDs, const TG_IA& p_ia, AddedElement p_added,
                                  bool p_chained)
{
    int score = 0;
    for (const int id : p_powerIDs)
        if (const Power* power = id > 0 ? S_DataBase::Instance()->GetPower(id) : nullptr)
            score += TriggedPowerScoreWithElement(*power, p_ia, p_added, p_chained);
    return score;
}

int TriggedPowerScoreWithElement(const Power& p_power, const TG_IA& p_ia, AddedElement p_added, bool p_chained)
{
    // One matching condition is enough. A condition on chained cards also answers when the card is
    // played through a chain, whatever the element's type.
    const auto answers = [&](const PowerCondition& p_condition) {
        return p_condition.Type() == p_added.Type || (p_chained && p_condition.IsChained());
    };
    if (p_power.Effect() != PowerEffect::Get || std::ranges::none_of(p_power.Conditions(), answers))
        return 0;
    // Keyed by the power's id, so different powers may be scored inside one another, while the
    // same power met again adds 0.
    const NestedEvaluation evaluation(p_ia, p_power.ID());
    if (evaluation.IsRepeated())
        return 0;

    // With a potential factor of 0 and the timing ignored, the score covers what the power would
    // give now, without guesses about later cards.
    const auto scoreWith = [&](AddedElement p_extra) {
        return ComputeGetScore(p_power, p_ia, p_chained, 0, true, p_extra);
    };
    switch (p_power.Timing())
    {
    // For these two timings the added element only sets the power off and is not passed on to be
    // counted.
    case PowerTime::CardPlayed:
    case PowerTime::ElementReceived: return scoreWith({});
    case PowerTime::Instant: return scoreWith(p_added);
    // Only the difference made by the element counts, since the rest is earned without it: a power
    // worth 400 now and 500 with the element adds 100.
    case PowerTime::EndGame: return scoreWith(p_added) - scoreWith({});
    default: return 0;
    }
}

} // namespace tg::TG_IAScore
