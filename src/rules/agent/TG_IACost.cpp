/*
 * Decides whether one cost can be paid and keeps the best payment of three kinds: without
 * neighbours, left first and right first. The constructor splits the cost into coins and goods and
 * settles what needs no search. PayCostWithResources must then run for a cost left Undefined: it
 * builds the distinct offers of goods, and ExtractCombinaisons prices each one both ways and
 * updates the kept payments. The getters turn these into Payment values, so they reflect only the
 * offers searched so far.
 */
#include "rules/agent/TG_IACost.h"

#include "platform/engine/core/Random.h"
#include "rules/model/TG_Resource.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tg
{

namespace
{

/// The first found wins a full tie.
template <class Rank> void KeepBest(std::optional<TG_IAPayement>& p_best, const TG_IAPayement& p_found, Rank p_rank)
{
    // The strict comparison leaves an equal payment in place, so the order in which offers are
    // evaluated decides full ties.
    if (!p_best || p_rank(p_found) < p_rank(*p_best))
        p_best = p_found;
}

int Cheapest(const TG_IAPayement& p_payment) { return p_payment.TotalGoldCost(); }

// Pairs compare the total first. The negated share makes more gold to the left rank lower, and so
// win: with totals of 3, paying 2 to the left gives {3, -2}, which beats {3, -1}.
std::pair<int, int> CheapestThenMostToLeft(const TG_IAPayement& p_payment)
{
    return {p_payment.TotalGoldCost(), -p_payment.LeftGoldCost()};
}

std::pair<int, int> CheapestThenMostToRight(const TG_IAPayement& p_payment)
{
    return {p_payment.TotalGoldCost(), -p_payment.RightGoldCost()};
}

} // namespace

TG_IACost::TG_IACost(std::span<const TG_Resource> p_cost, const PurchaseTerms& p_terms) : m_terms(p_terms)
{
    int otherItems = 0;
    for (const TG_Resource& item : p_cost)
    {
        // Repeated goods are merged, so 1 Clay and 2 Clay become one entry of 3. Needed relies on
        // this, as it reads only the first entry of a type.
        const auto known = std::ranges::find(m_costInResources, item.Type(), &TG_IAResource::Type);
        if (item.Type() == Element::Coin)
            m_costInGold += item.Count();
        else if (!IsGood(item.Type()))
            otherItems += item.Count();
        else if (known != m_costInResources.end())
            known->Count += item.Count();
        else
            m_costInResources.push_back({item.Type(), TG_Range::Self, item.Count()});
    }
    for (const TG_IAResource& needed : m_costInResources)
        m_resourcesToPay += needed.Count;
    m_costInGold = std::max(0, m_costInGold - m_terms.goldReduction);

    // The order matters: missing coins are reported before missing goods, and a cost within the
    // reduction is settled with no stored payment. If no branch applies, the type stays Undefined.
    if (m_costInGold > m_terms.gold)
        m_paymentType = PaymentType::NotEnoughGold;
    else if (otherItems > 0)
        m_paymentType = PaymentType::NotEnoughResources;
    else if (m_resourcesToPay <= m_terms.resourcesReduction)
        m_paymentType = m_costInGold > 0 ? PaymentType::SelfPayable : PaymentType::Free;
}

void TG_IACost::PayCostWithResources(std::span<const ProductionEntry> p_available)
{
    // With no goods at all there is still one offer, the empty one, which the bank and the reductions may cover. An
    // entry with no choice in it offers nothing, and is passed over below.
    // The choices multiply into many thousands of combinations, but few of them differ in the goods that this cost
    // needs. Each distinct offer is evaluated once, in the order in which an odometer whose first entry turns fastest
    // would first reach it: that order settles ties between payments.
    std::vector<GoodsBySource> offers(1);
    // Entries without a choice go into the single starting offer first, so that they do not
    // multiply the combinations.
    for (const ProductionEntry& entry : p_available)
        if (entry.size() == 1)
            PayWithResource(offers.front(), entry.front());

    const auto isNeeded = [&](const TG_IAResource& p_resource) { return Needed(p_resource.Type) > 0; };
    // Going from the last entry to the first puts the first entry in the innermost position, which
    // makes it the one that turns fastest.
    for (auto entry = p_available.rbegin(); entry != p_available.rend(); ++entry)
    {
        if (entry->size() == 1 || std::ranges::none_of(*entry, isNeeded))
            continue;
        std::set<GoodsBySource> seen;
        // The exchange moves the old offers into the loop and leaves the list empty, so it can be
        // refilled while the old ones are read.
        for (const GoodsBySource& before : std::exchange(offers, {}))
            for (const TG_IAResource& choice : *entry)
            {
                GoodsBySource offer = before;
                PayWithResource(offer, choice);
                // The set only detects repeats. The vector keeps the order of discovery, which the
                // set's sorted order would lose.
                if (seen.insert(offer).second)
                    offers.push_back(offer);
            }
    }

    // Taking the maximum relies on PaymentType values running from worse to better.
    for (const GoodsBySource& offer : offers)
        m_paymentType = std::max(m_paymentType, ExtractCombinaisons(offer));
}

int TG_IACost::Needed(Element p_type) const
{
    const auto needed = std::ranges::find(m_costInResources, p_type, &TG_IAResource::Type);
    return needed == m_costInResources.end() ? 0 : needed->Count;
}

void TG_IACost::PayWithResource(GoodsBySource& p_offer, const TG_IAResource& p_resource) const
{
    const int needed = Needed(p_resource.Type);
    if (needed <= 0)
        return;
    const int good = GoodIndex(p_resource.Type);
    p_offer.From(p_resource.Owner)[good] += p_resource.Count;

    // Dropping what no payment would use lets more offers compare equal.
    p_offer.self[good] = std::min(p_offer.self[good], needed);
    for (Goods* neighbour : {&p_offer.left, &p_offer.right})
        (*neighbour)[good] = std::min((*neighbour)[good], needed - p_offer.self[good]);
}

PaymentType TG_IACost::ExtractCombinaisons(const GoodsBySource& p_offer)
{
    int leftToPay = 0;
    for (const TG_IAResource& needed : m_costInResources)
    {
        const int good = GoodIndex(needed.Type);
        leftToPay += std::max(0, needed.Count - p_offer.self[good] - p_offer.left[good] - p_offer.right[good]);
    }
    // Passing this test meets the precondition of the TG_IAPayement constructor: reduction and
    // bank can cover what the offer lacks.
    if (leftToPay > m_terms.resourcesReduction + m_terms.bankResourcesBuyable)
        return PaymentType::NotEnoughResources;

    const TG_IAPayement leftFirst(m_costInResources, m_costInGold, p_offer, TG_Range::LeftNeighbour, m_terms);
    const TG_IAPayement rightFirst(m_costInResources, m_costInGold, p_offer, TG_Range::RightNeighbour, m_terms);
    if (!leftFirst.BuysFromNeighbours() || !rightFirst.BuysFromNeighbours())
    {
        if (leftFirst.TotalGoldCost() > m_terms.gold)
            return PaymentType::NotEnoughGold;
        KeepBest(m_selfPayment, leftFirst, Cheapest);
        return PaymentType::SelfPayable;
    }

    // Both sides are kept even when too dear; ExtractPayment then marks them NotEnoughGold.
    KeepBest(m_leftPayment, leftFirst, CheapestThenMostToLeft);
    KeepBest(m_rightPayment, rightFirst, CheapestThenMostToRight);
    const int gold = std::min(leftFirst.TotalGoldCost(), rightFirst.TotalGoldCost());
    // The total includes the cost's own coins, so a cost of 1 coin with free neighbour goods is
    // still Buyable.
    if (gold == 0)
        return PaymentType::BuyableWithoutMarketCost;
    return gold <= m_terms.gold ? PaymentType::Buyable : PaymentType::NotEnoughGold;
}

Payment TG_IACost::Extract(const BestPayment& p_payment, int p_freePlayPowerID) const
{
    return p_payment ? p_payment->ExtractPayment(m_paymentType, p_freePlayPowerID, m_terms.gold)
                     : Payment(PaymentType::Unavaiable, 0);
}

Payment TG_IACost::GetBestSelfPayment(int p_freePlayPowerID) const
{
    if (m_selfPayment)
        return Extract(m_selfPayment, p_freePlayPowerID);

    // These types say nothing about paying alone, so they must not leak into the self payment.
    // Others, such as Free or Chainable, were settled without a search and pass through with the
    // cost's own coins.
    const bool isUnavailable = m_paymentType == PaymentType::Undefined || m_paymentType == PaymentType::Buyable ||
                               m_paymentType == PaymentType::BuyableWithoutMarketCost;
    Payment payment(isUnavailable ? PaymentType::Unavaiable : m_paymentType, p_freePlayPowerID);
    payment.SelfGold = m_costInGold;
    return payment;
}

Payment TG_IACost::GetBestPayment(const Payment& p_self, const Payment& p_left, const Payment& p_right)
{
    const bool hasLeft = p_left.Type >= PaymentType::NotEnoughResources;
    const bool hasRight = p_right.Type >= PaymentType::NotEnoughResources;
    // With no offer from either side, the self payment is returned even if it fails, so its type
    // tells the caller why.
    if (p_self.Type >= PaymentType::Buyable || (!hasLeft && !hasRight))
        return p_self;
    if (hasLeft != hasRight)
        return hasLeft ? p_left : p_right;
    if (p_left.TotalGold() != p_right.TotalGold())
        return p_left.TotalGold() < p_right.TotalGold() ? p_left : p_right;
    return Random::Range(0, 2) == 0 ? p_left : p_right;
}

Payment TG_IACost::GetBestPayment() const
{
    return GetBestPayment(GetBestSelfPayment(0), GetBestLeftPayment(0), GetBestRightPayment(0));
}

} // namespace tg
