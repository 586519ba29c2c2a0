#pragma once

#include "rules/agent/TG_IAResource.h"

namespace tg
{

class TG_IACost;
class TG_Player;
struct TG_Resource;

/// What one player produces, sells to its neighbours and may buy from the bank, as of the last `UpdateResources`.
class TG_IAPlayerResources
{
public:
    explicit TG_IAPlayerResources(TG_Player& p_player) : m_player(p_player) {}

    /// Rebuilds the model from the player's resource powers.
    void UpdateResources();

    /// Searches for the ways to pay.
    TG_IACost CanAffordCost(std::span<const TG_Resource> p_cost, int p_goldReduction, int p_resourcesReduction) const;
    /// The player's own entries, then what the left neighbour sells now, then the right one.
    std::vector<ProductionEntry> ComputeAvaibleResources() const;

    const std::vector<ProductionEntry>& ProductedResources() const { return m_productedResources; }
    const std::vector<ProductionEntry>& SellableResources() const { return m_sellableResources; }
    /// How many goods the bank sells to the player in one purchase, at a coin each.
    int BankResourcesBuyable() const { return m_bankResourcesBuyable; }

    /// Whether the neighbours can buy it here: a personal production does not count.
    bool IsProducing(Element p_element) const;
    /// A choice counts in full for each of its goods.
    static int ProductionCapacityInSource(Element p_element, std::span<const ProductionEntry> p_source);
    int ProductionCapacity(Element p_element) const;
    int SellableProductionCapacity(Element p_element) const;
    /// From the bank and both neighbours.
    int BuyableProductionCapacity(Element p_element) const;

    std::string PrintPlayerResources() const;

private:
    void ExtractResources(std::span<const int> p_powerIDs, bool p_sellable, bool p_conditional);
    void AddPlayerResource(std::span<const Element> p_elements, int p_count, bool p_sellable);
    void AddPlayerSellableResources(TG_Range p_range, std::vector<ProductionEntry>& p_list) const;

    TG_Player& m_player;
    std::vector<ProductionEntry> m_productedResources;
    std::vector<ProductionEntry> m_sellableResources;
    int m_bankResourcesBuyable = 0;
};

} // namespace tg
