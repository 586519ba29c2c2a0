/*
 * Turns a player's resource powers into production entries, which the payment search and the
 * scoring code then read. A refresh empties the stored lists and the bank counter, then refills
 * them from three groups of power ids held by the player. Capacity queries only read those stored
 * results, so they are as old as the last refresh. The payment path mixes both: the player's own
 * entries come from the stored list, while gold, trade costs and the neighbours' sellable powers
 * are read at the moment of the call.
 */
#include "rules/agent/TG_IAPlayerResources.h"

#include "framework/utilities/IListExtensions.h"
#include "rules/agent/TG_IA.h"
#include "rules/agent/TG_IACost.h"
#include "rules/agent/TG_IAPower.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"

namespace tg
{

namespace
{

/// The Chieftain who gets a coin back from each side, and so likes to buy from both.
constexpr int BALANCED_TRADER_CARD_ID = 410;

// Every good in the entry gets the full count, because an entry with several goods is a choice:
// Clay or Wood with a count of 1 becomes {Clay(1), Wood(1)}, of which one is taken.
ProductionEntry MakeEntry(std::span<const Element> p_elements, TG_Range p_owner, int p_count)
{
    ProductionEntry entry;
    entry.reserve(p_elements.size());
    for (const Element element : p_elements)
        entry.push_back({element, p_owner, p_count});
    return entry;
}

/// Fixed productions of one good add up; choices stay apart.
void MergeResourcesToList(const ProductionEntry& p_entry, std::vector<ProductionEntry>& p_list)
{
    // Only entries with exactly one good can match, so Wood(1) followed by Wood(2) ends as a
    // single Wood(3), while {Wood(1), Clay(1)} is appended even if an equal choice is already
    // there. The size tests also come before front(), which must not be called on an empty entry.
    // Owners are not compared; that holds as long as the lists merged here contain the player's
    // own entries only.
    const auto same = std::ranges::find_if(p_list, [&](const ProductionEntry& p_other) {
        return p_entry.size() == 1 && p_other.size() == 1 && p_other.front().Type == p_entry.front().Type;
    });
    if (same == p_list.end())
        p_list.push_back(p_entry);
    else
        same->front().Count += p_entry.front().Count;
}

std::string PrintEntries(std::span<const ProductionEntry> p_entries)
{
    std::string text;
    for (const ProductionEntry& entry : p_entries)
        text += "\t - " + IListExtensions::PrintToString(entry) + "\n";
    return text;
}

} // namespace

// The conditional powers must come last. Which goods they offer is decided through IsProducing,
// which reads m_sellableResources, so the second call has to have filled that list first.
void TG_IAPlayerResources::UpdateResources()
{
    // Without the clearing, fixed productions would be added to their old counts on each refresh.
    m_productedResources.clear();
    m_sellableResources.clear();
    m_bankResourcesBuyable = 0;
    ExtractResources(m_player.PowerResourcesSelf(), false, false);
    ExtractResources(m_player.PowerResourceSellable(), true, false);
    ExtractResources(m_player.PowerResourcesSelfConditional(), false, true);
}

// An id without a power in the database is skipped. The two flags come from the group the ids were
// taken from, not from the power itself.
void TG_IAPlayerResources::ExtractResources(std::span<const int> p_powerIDs, bool p_sellable, bool p_conditional)
{
    for (const int id : p_powerIDs)
    {
        const Power* power = S_DataBase::Instance()->GetPower(id);
        if (!power)
            continue;
        // This test comes first, so a bank power with a single cost only raises the counter and
        // never becomes an entry, whatever group it was in.
        if (power->Source() == TG_Range::Bank && power->Cost().size() == 1)
            ++m_bankResourcesBuyable;
        else if (p_conditional)
            AddPlayerResource(TG_IAPower::ConditionalDestElements(*power, m_player.IA()), power->Value(), p_sellable);
        else if (power->HasOnlyDestElement(Element::Resource))
            AddPlayerResource(ElementHelper::GetElementsOfType(Element::Resource), power->Value(), p_sellable);
        else
            AddPlayerResource(power->DestElements(), power->Value(), p_sellable);
    }
}

// A sellable production goes into both lists, since its owner can use it too; the sellable list is
// therefore a subset of what the player produces.
void TG_IAPlayerResources::AddPlayerResource(std::span<const Element> p_elements, int p_count, bool p_sellable)
{
    // A conditional power whose conditions offer nothing at present arrives here with no goods and
    // must not leave an empty entry behind.
    if (p_elements.empty())
        return;
    const ProductionEntry entry = MakeEntry(p_elements, TG_Range::Self, p_count);
    MergeResourcesToList(entry, m_productedResources);
    if (p_sellable)
        MergeResourcesToList(entry, m_sellableResources);
}

TG_IACost TG_IAPlayerResources::CanAffordCost(std::span<const TG_Resource> p_cost, int p_goldReduction,
                                              int p_resourcesReduction) const
{
    TG_IACost cost(p_cost, {.gold = m_player.Gold(),
                            .left = {m_player.LeftCommerceCostPrimaryMat(), m_player.LeftCommerceCostManufacturedMat(),
                                     m_player.LeftCommerceReduction()},
                            .right = {m_player.RightCommerceCostPrimaryMat(),
                                      m_player.RightCommerceCostManufacturedMat(), m_player.RightCommerceReduction()},
                            .goldReduction = p_goldReduction,
                            .resourcesReduction = p_resourcesReduction,
                            .bankResourcesBuyable = m_bankResourcesBuyable,
                            .balanced = IListExtensions::Contains(m_player.Board(), BALANCED_TRADER_CARD_ID)});
    // Building the cost may already settle the payment type from the player's gold and reductions.
    // The resources are gathered and searched only when it is still Undefined.
    if (cost.Type() == PaymentType::Undefined)
        cost.PayCostWithResources(ComputeAvaibleResources());
    return cost;
}

std::vector<ProductionEntry> TG_IAPlayerResources::ComputeAvaibleResources() const
{
    // Works on a copy, so the neighbours' goods never end up in the stored production.
    std::vector<ProductionEntry> entries = m_productedResources;
    AddPlayerSellableResources(TG_Range::LeftNeighbour, entries);
    AddPlayerSellableResources(TG_Range::RightNeighbour, entries);
    return entries;
}

// Entries are appended without merging, and each keeps the side it comes from as its owner,
// because the price of a good depends on the neighbour who sells it.
void TG_IAPlayerResources::AddPlayerSellableResources(TG_Range p_range, std::vector<ProductionEntry>& p_list) const
{
    for (const TG_Player* neighbour : m_player.IA().PlayersInRange(p_range))
        for (const int id : neighbour->PowerResourceSellable())
            if (const Power* power = S_DataBase::Instance()->GetPower(id))
                p_list.push_back(MakeEntry(power->DestElements(), p_range, power->Value()));
}

bool TG_IAPlayerResources::IsProducing(Element p_element) const
{
    return std::ranges::any_of(m_sellableResources, [&](const ProductionEntry& p_entry) {
        return std::ranges::find(p_entry, p_element, &TG_IAResource::Type) != p_entry.end();
    });
}

// With Wood(1) and the choice {Wood(1), Clay(1)}, the capacity is 2 for Wood and 1 for Clay. The
// figures for different goods overlap and must not be added together.
int TG_IAPlayerResources::ProductionCapacityInSource(Element p_element, std::span<const ProductionEntry> p_source)
{
    int capacity = 0;
    for (const ProductionEntry& entry : p_source)
        for (const TG_IAResource& resource : entry)
            if (resource.Type == p_element)
                capacity += resource.Count;
    return capacity;
}

int TG_IAPlayerResources::ProductionCapacity(Element p_element) const
{
    return ProductionCapacityInSource(p_element, m_productedResources);
}

int TG_IAPlayerResources::SellableProductionCapacity(Element p_element) const
{
    return ProductionCapacityInSource(p_element, m_sellableResources);
}

int TG_IAPlayerResources::BuyableProductionCapacity(Element p_element) const
{
    // The bank's goods are counted for whichever element is asked about. With 1 from the bank, 2
    // sold on the left and none on the right, the result is 3. The neighbours' part comes from
    // their own models, so it depends on their last refresh.
    int capacity = m_bankResourcesBuyable;
    for (const TG_Player* neighbour : m_player.IA().PlayersInRange(TG_Range::BothNeightbours))
        capacity += neighbour->IA().PlayerResources().SellableProductionCapacity(p_element);
    return capacity;
}

std::string TG_IAPlayerResources::PrintPlayerResources() const
{
    return Format("{0}'s available resources : \n\n", m_player.Name()) + "Self Producted : \n" +
           PrintEntries(m_productedResources) + "\nSellable resources : \n" + PrintEntries(m_sellableResources);
}

} // namespace tg
