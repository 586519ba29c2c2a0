#pragma once

#include "rules/agent/TG_IAResource.h"
#include "rules/model/Payment.h"

#include <array>

namespace tg
{

/// A count for each good, Clay to Papyrus.
using Goods = std::array<int, NB_GOODS>;

/// What one neighbour charges.
struct CommercePrices
{
    /// The reduction applies once a purchase.
    int GoldFor(const Goods& p_bought) const;

    int primary = 0;
    int manufactured = 0;
    int reduction = 0;
};

/// Everything about a player that bears on one purchase, apart from the goods within its reach.
struct PurchaseTerms
{
    int gold = 0;
    CommercePrices left;
    CommercePrices right;
    int goldReduction = 0;
    int resourcesReduction = 0;
    int bankResourcesBuyable = 0;
    /// The player gains by trading on both sides, so each payment buys one good from its less favoured neighbour.
    bool balanced = false;
};

/// Goods by where they come from: those on offer, or those that one payment uses.
struct GoodsBySource
{
    /// `Self`, either neighbour or `Bank`.
    Goods& From(TG_Range p_range);
    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that a defaulted comparison is checked against is no pointer
    auto operator<=>(const GoodsBySource&) const = default;

    Goods self{};
    Goods left{};
    Goods right{};
    Goods bank{};
};

/// One way of paying a cost with the goods on offer.
class TG_IAPayement
{
public:
    /// Uses the player's own goods, then buys from `p_first` before the other neighbour, and spends the reduction and
    /// the bank's goods where they help. The offer, the bank and the reduction must cover the need between them.
    TG_IAPayement(std::span<const TG_IAResource> p_need, int p_goldCost, const GoodsBySource& p_offer, TG_Range p_first,
                  const PurchaseTerms& p_terms);

    bool BuysFromNeighbours() const;
    int LeftGoldCost() const { return m_leftGold; }
    int RightGoldCost() const { return m_rightGold; }
    /// The cost's own coins, and one for each good bought from the bank.
    int SelfGoldCost() const;
    int TotalGoldCost() const { return SelfGoldCost() + m_leftGold + m_rightGold; }

    /// The payment is `NotEnoughGold` when it costs more than the player has, even if another way is within reach.
    Payment ExtractPayment(PaymentType p_type, int p_freePlayPowerID, int p_playerGold) const;

    bool operator==(const TG_IAPayement&) const = default;
    /// For developers: what comes from where, at these prices.
    std::string ToString(const PurchaseTerms& p_terms) const;

private:
    /// Returns the index of each good that the offer lacks.
    std::vector<int> TakeFromOffer(std::span<const TG_IAResource> p_need, GoodsBySource p_offer, TG_Range p_first,
                                   bool p_balanced);
    void OptimizePayment(std::span<const int> p_missing, TG_Range p_first, const PurchaseTerms& p_terms);
    /// Gives up one good, from `p_primary` if any was bought there. Returns its index, or none when nothing is left.
    std::optional<int> RemoveOneWithPriority(TG_Range p_primary, const PurchaseTerms& p_terms);
    void UpdateGold(const PurchaseTerms& p_terms);

    GoodsBySource m_goods;
    int m_goldCost;
    int m_leftGold = 0;
    int m_rightGold = 0;
};

} // namespace tg
