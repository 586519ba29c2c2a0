#pragma once

#include "rules/model/Element.h"

namespace tg
{

class TG_Player;

/// One way of counting a player's science symbols, once each joker and mask has been given a meaning.
struct ScientificCombinaison
{
    ScientificCombinaison(int p_compas, int p_gears, int p_tablets) : c(p_compas), g(p_gears), t(p_tablets) {}
    /// Anything but the three symbols is ignored.
    explicit ScientificCombinaison(std::span<const Element> p_symbols);

    static std::vector<ScientificCombinaison> GetCombinaisonsForPlayer(const TG_Player& p_player);
    /// Every distinct count. A joker is any symbol; a mask copies one that a neighbour holds. Neighbours may be null.
    static std::vector<ScientificCombinaison> GetCombinaisonsForValues(int p_compas, int p_gears, int p_tablets,
                                                                       int p_jokers, int p_masks,
                                                                       const TG_Player* p_left,
                                                                       const TG_Player* p_right);
    /// Appends what a mask may copy from this neighbour: its symbols, less those that its Chieftains gave it.
    static void AddTargetPlayerScientificsFromGreenCards(std::vector<Element>& p_symbols, const TG_Player* p_neighbour);

    int GetScore(int p_pointsPerSeries) const;

    bool operator==(const ScientificCombinaison&) const = default;
    std::string ToString() const;

    /// Compasses, gears and tablets.
    int c = 0;
    int g = 0;
    int t = 0;
};

} // namespace tg
