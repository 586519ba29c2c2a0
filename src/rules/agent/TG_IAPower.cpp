/*
 * Puts powers into effect on the game state. A power that comes into play is either executed at
 * once or stored with its player according to its timing, and execution then branches on the kind
 * of effect. Gains, free costs and cost cuts reach each player in the destination range, whereas
 * playing a card, cloning and trade prices concern the power's owner alone. Combinations that no
 * branch handles are left without effect.
 */
#include "rules/agent/TG_IAPower.h"

#include "rules/agent/TG_IA.h"
#include "rules/model/Power.h"
#include "rules/state/TG_Player.h"

namespace tg::TG_IAPower
{

namespace
{

/// What a reduction of 0, which means "all of it", is stored as.
constexpr int FULL_REDUCTION = 15;

// The multiplier is computed from the receiving player's own situation, so a power that reaches
// several players can give each a different amount. A value of 2 whose conditions hold 3 times
// gives 6.
void ExecuteGetForPlayer(const Power& p_power, TG_Player& p_player, bool p_chained)
{
    const int count = p_power.Value() * ConditionMultiplierForPlayer(p_power, p_player.IA(), p_chained, false);
    const std::vector<Element>& elements = p_power.DestElements();
    // Of the powers with several elements, only a choice of scientific symbols has an effect here;
    // it is stored as a joker, just like the single ScientificSymbol below.
    if (elements.size() != 1)
    {
        if (ElementHelper::ElementsAreType(elements, Element::ScientificSymbol))
            p_player.SetScientificSymbolsJoker(p_player.ScientificSymbolsJoker() + count);
        return;
    }

    switch (elements.front())
    {
    // The setters replace the stored value, so the current one has to be added to keep earlier
    // gains.
    case Element::Mask: p_player.SetMasks(p_player.Masks() + count); break;
    case Element::ScientificSymbol:
        p_player.SetScientificSymbolsJoker(p_player.ScientificSymbolsJoker() + count);
        break;
    case Element::Compas: p_player.SetCompas(p_player.Compas() + count); break;
    case Element::Gears: p_player.SetGears(p_player.Gears() + count); break;
    case Element::Tablet: p_player.SetTablets(p_player.Tablets() + count); break;
    case Element::Coin:
        // Coins go through a transaction that records the power's id, rather than through a plain
        // setter.
        p_player.AddGoldTransaction({.Type = GoldTransactionType::POWER, .Value = count, .PowerID = p_power.ID()});
        break;
    case Element::Debt: p_player.SetPayableDebts(p_player.PayableDebts() + count); break;
    case Element::VictoryPoint: p_player.VictoryPoint += count; break;
    case Element::White: p_player.DrawHero(count); break;
    case Element::ShieldToken: p_player.AddShields(count); break;
    case Element::DiplomacyToken: p_player.SetDiplomacyTokens(p_player.DiplomacyTokens() + count); break;
    default: break;
    }
}

// The source element says what becomes cheaper and the single destination element says in which
// currency. A pair that does not fit, such as Blue with Coin, changes nothing.
void ExecuteCutCostForPlayer(const Power& p_power, TG_Player& p_player)
{
    if (p_power.DestElementsCount() != 1)
        return;

    const auto reduceIfPaidIn = [&](Element p_currency) {
        // A value of 0 is stored as 15, while a value of 2 stays 2. The market reduction below
        // does not go through this conversion.
        if (p_power.HasOnlyDestElement(p_currency))
            p_player.SetReductionCost(p_power.SrcElement(), p_power.Value() == 0 ? FULL_REDUCTION : p_power.Value());
    };
    switch (p_power.SrcElement())
    {
    case Element::Blue:
    case Element::Green:
    case Element::Red:
    case Element::Purple:
    case Element::MonumentStep: reduceIfPaidIn(Element::Resource); break;
    case Element::White: reduceIfPaidIn(Element::Coin); break;
    case Element::Resource: p_player.SetMarketReduction(p_power.Value(), p_power.Source()); break;
    default: break;
    }
}

// The order matters for a power on the player's own cards that is used once per age: it sets the
// last-card flag even if its destination is White.
void ExecutePlayCard(const Power& p_power, TG_Player& p_player)
{
    if (p_power.Source() == TG_Range::Discard)
        p_player.PlayCardFromDiscard();
    else if (p_power.Source() == TG_Range::Self && p_power.Frequency() == PowerFrequency::OncePerAge)
        p_player.SetPlayLastCard(true);
    else if (p_power.Source() == TG_Range::Self && p_power.HasOnlyDestElement(Element::White))
        p_player.PlayHero();
}

} // namespace

bool ReflectsDefeat(const Power& p_power)
{
    return p_power.Timing() == PowerTime::ConflictResolution && p_power.Destination() == TG_Range::Attacker &&
           p_power.HasOnlyDestElement(Element::DefeatToken);
}

void ComputePower(const Power& p_power, TG_IA& p_ia, Element p_source, int p_sourceID, bool p_chained)
{
    TG_Player& player = p_ia.player();
    if (p_power.Timing() == PowerTime::Instant)
        ExecutePower(p_power, p_ia, p_chained, p_source, p_sourceID);
    else if (p_power.Timing() == PowerTime::StartTurn)
    {
        // Only the production of the monument itself and of Brown or Grey cards can be bought by
        // neighbours. What comes from a monument step or a card of another colour stays personal.
        const bool sellable = p_source == Element::Monument || p_source == Element::Brown || p_source == Element::Grey;
        player.AddPowerResource(p_power.ID(), sellable, p_power.HasConditions());
    }
    else if (ReflectsDefeat(p_power))
        player.SetReflectDefeatToken(true);
    else
        player.AddPowerOnEvent(p_power);
}

// The timing is not checked here, so the caller must choose the right moment. The source and its
// id matter only for cloning, which passes them on.
void ExecutePower(const Power& p_power, TG_IA& p_ia, bool p_chained, Element p_source, int p_sourceID)
{
    TG_Player& player = p_ia.player();
    const Element subject = p_power.SrcElement();
    switch (p_power.Effect())
    {
    case PowerEffect::Get:
        for (TG_Player* target : p_ia.PlayersInRange(p_power.Destination()))
            ExecuteGetForPlayer(p_power, *target, p_chained);
        break;
    case PowerEffect::FreeCost:
        for (TG_Player* target : p_ia.PlayersInRange(p_power.Destination()))
            target->SetFreeCardFromPower(p_power);
        break;
    case PowerEffect::CutCost:
        for (TG_Player* target : p_ia.PlayersInRange(p_power.Destination()))
            ExecuteCutCostForPlayer(p_power, *target);
        break;
    case PowerEffect::PlayCard: ExecutePlayCard(p_power, player); break;
    case PowerEffect::ClonePower:
        // Cloning is carried out only for a Purple or White element taken from both neighbours.
        if (p_power.Source() == TG_Range::BothNeightbours && (subject == Element::Purple || subject == Element::White))
            player.CloneElement(subject, TG_Range::BothNeightbours, p_source, p_sourceID);
        break;
    case PowerEffect::SetCommerceCost:
        if (subject == Element::ManufacturedGoods)
            player.SetMarketCostManufacturedResource(p_power.Value(), p_power.Source());
        else if (subject == Element::RawMaterial)
            player.SetMarketCostPrimaryResource(p_power.Value(), p_power.Source());
        break;
    }
}

// Counts what the player holds now, with no estimate of later gains. A power that depends on
// chaining gives 0, because the call passes false for it. Powers that are not for the player
// itself are ignored.
int GetEndGameVictoryPoints(const Power& p_power, const TG_IA& p_ia)
{
    if (!p_power.IsVictoryPointPower() || p_power.Destination() != TG_Range::Self)
        return 0;
    return p_power.Value() * ConditionMultiplierForPlayer(p_power, p_ia, false, false);
}

} // namespace tg::TG_IAPower
