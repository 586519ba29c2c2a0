#pragma once

#include "rules/model/Element.h"

namespace tg
{

class TG_IA;
struct Power;

/// Something that a player does not have yet, counted as though it did.
struct AddedElement
{
    Element Type = Element::Undefined;
    int Quantity = 0;
};

/// Carries out powers. `p_source` and `p_sourceID` name what brought the power into play: a card's colour and id,
/// `Monument`, `MonumentStep`, or `Undefined` for an event.
namespace TG_IAPower
{

/// Applies an instant power and files any other with the player. Host only.
void ComputePower(const Power& p_power, TG_IA& p_ia, Element p_source, int p_sourceID, bool p_chained);
/// Applies the effect now. Host only.
void ExecutePower(const Power& p_power, TG_IA& p_ia, bool p_chained, Element p_source, int p_sourceID);

/// How many times the conditions hold; with `p_potential`, how many more times they could by the end of the match.
int ConditionMultiplierForPlayer(const Power& p_power, const TG_IA& p_ia, bool p_chained, bool p_potential,
                                 AddedElement p_added = {});
/// The goods that a conditional production offers at present.
std::vector<Element> ConditionalDestElements(const Power& p_power, const TG_IA& p_ia);
int GetEndGameVictoryPoints(const Power& p_power, const TG_IA& p_ia);

/// Whether the power sends the player's defeat tokens to the winner.
bool ReflectsDefeat(const Power& p_power);

} // namespace TG_IAPower

} // namespace tg
