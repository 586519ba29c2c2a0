/*
 * Lists the symbol counts a player can reach and scores any one of them; choosing the best is left
 * to the caller. The fixed symbols form a single starting count, jokers multiply it one at a time,
 * and masks then add what they copy from the neighbours. Duplicates are dropped at each stage,
 * which keeps the lists short.
 */
#include "rules/state/ScientificCombinaison.h"

#include "framework/combinatorial/CombinatorialExtensions.h"
#include "framework/utilities/IListExtensions.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"

namespace tg
{
namespace
{

using Combinaisons = std::vector<ScientificCombinaison>;

/// Each count with each addition, without repeats.
Combinaisons Sums(const Combinaisons& p_counts, const Combinaisons& p_additions)
{
    // Adding one joker to {1,0,0} and {0,1,0} gives six sums but five entries, because {1,1,0} is
    // reached from both.
    Combinaisons sums;
    for (const auto& count : p_counts)
        for (const auto& added : p_additions)
            IListExtensions::AddUnique(sums,
                                       ScientificCombinaison(count.c + added.c, count.g + added.g, count.t + added.t));
    return sums;
}

// Adds up the values of the science powers that give this symbol alone, on the White cards of the
// player's board.
int SymbolsFromChieftains(const TG_Player& p_player, Element p_symbol)
{
    int count = 0;
    for (const int cardID : p_player.Board())
    {
        const Card* card = S_DataBase::Instance()->GetCard(cardID);
        if (!card || card->Color() != Element::White)
            continue;
        for (const Power* power : card->Powers())
            if (power->HasOnlyDestElement(p_symbol) && power->IsScientistPower())
                count += power->Value();
    }
    return count;
}

} // namespace

ScientificCombinaison::ScientificCombinaison(std::span<const Element> p_symbols)
{
    for (const Element symbol : p_symbols)
    {
        // Each comparison adds 1 or 0, so a symbol raises at most one counter.
        c += symbol == Element::Compas;
        g += symbol == Element::Gears;
        t += symbol == Element::Tablet;
    }
}

Combinaisons ScientificCombinaison::GetCombinaisonsForPlayer(const TG_Player& p_player)
{
    return GetCombinaisonsForValues(p_player.Compas(), p_player.Gears(), p_player.Tablets(),
                                    p_player.ScientificSymbolsJoker(), p_player.Masks(), p_player.LeftNeighbour(),
                                    p_player.RightNeighbour());
}

Combinaisons ScientificCombinaison::GetCombinaisonsForValues(int p_compas, int p_gears, int p_tablets, int p_jokers,
                                                             int p_masks, const TG_Player* p_left,
                                                             const TG_Player* p_right)
{
    Combinaisons counts{{p_compas, p_gears, p_tablets}};
    // Two jokers give 6 distinct counts rather than 9, since their order does not matter.
    for (int joker = 0; joker < p_jokers; ++joker)
        counts = Sums(counts, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    if (p_masks <= 0)
        return counts;

    std::vector<Element> available;
    AddTargetPlayerScientificsFromGreenCards(available, p_left);
    AddTargetPlayerScientificsFromGreenCards(available, p_right);
    // Masks beyond the symbols on offer are idle: 3 masks with 2 symbols available copy 2.
    const int copied = std::min(p_masks, static_cast<int>(available.size()));
    // With nothing to copy the counts must be returned as they are, because `Sums` with an empty
    // list of additions would lose them all.
    if (copied == 0)
        return counts;

    // Both neighbours may offer the same symbol, so different selections can amount to the same
    // copy.
    Combinaisons copies;
    for (const std::vector<Element>& selection : Brightfall::Combinatorial::Combinations(std::move(available), copied))
        IListExtensions::AddUnique(copies, ScientificCombinaison(selection));
    return Sums(counts, copies);
}

void ScientificCombinaison::AddTargetPlayerScientificsFromGreenCards(std::vector<Element>& p_symbols,
                                                                     const TG_Player* p_neighbour)
{
    if (!p_neighbour)
        return;
    const auto offer = [&](Element p_symbol, int p_held) {
        // A neighbour showing 3 gears, 1 of them from a Chieftain, offers 2.
        IListExtensions::AddMultiple(p_symbols, p_symbol, p_held - SymbolsFromChieftains(*p_neighbour, p_symbol));
    };
    offer(Element::Compas, p_neighbour->Compas());
    offer(Element::Gears, p_neighbour->Gears());
    offer(Element::Tablet, p_neighbour->Tablets());
}

// The smallest of the three counts is the number of full series. For 2, 1 and 1 symbols at 7
// points a series, that is 7 + 4 + 1 + 1 = 13.
int ScientificCombinaison::GetScore(int p_pointsPerSeries) const
{
    return p_pointsPerSeries * std::min({c, g, t}) + c * c + g * g + t * t;
}

std::string ScientificCombinaison::ToString() const { return Format("C-{0}|G-{1}|T-{2}", c, g, t); }

} // namespace tg
