/*
 * Builds one concrete payment from an offer and prices it. The constructor first takes each needed
 * unit from the player or a neighbour, then lets the bank and the resource reduction deal with
 * what is missing or can be spared. Both steps work on m_goods, and the two neighbour prices are
 * derived from it, so UpdateGold has to follow a change to the goods bought. The finished payment
 * is read as gold totals or expanded into a Payment with lists of goods.
 */
#include "rules/agent/TG_IAPayement.h"

#include "platform/engine/core/Format.h"

#include <algorithm>
#include <numeric>

namespace tg
{

namespace
{

int Total(const Goods& p_goods) { return std::accumulate(p_goods.begin(), p_goods.end(), 0); }

TG_Range OtherNeighbour(TG_Range p_neighbour)
{
    return p_neighbour == TG_Range::LeftNeighbour ? TG_Range::RightNeighbour : TG_Range::LeftNeighbour;
}

std::vector<Element> ListOf(const Goods& p_goods)
{
    // Counts become repeated elements: 2 of the first good and 1 of the third give a list of
    // three.
    std::vector<Element> list;
    for (int good = 0; good < NB_GOODS; ++good)
        list.insert(list.end(), p_goods[good], GoodAt(good));
    return list;
}

} // namespace

int CommercePrices::GoldFor(const Goods& p_bought) const
{
    // The floor at 0 keeps the reduction from turning into income. Two raw materials at 2 with a
    // reduction of 1 cost 3, and buying nothing costs 0.
    int gold = -reduction;
    for (int good = 0; good < NB_GOODS; ++good)
        gold += p_bought[good] * (IsRawMaterial(GoodAt(good)) ? primary : manufactured);
    return std::max(0, gold);
}

Goods& GoodsBySource::From(TG_Range p_range)
{
    switch (p_range)
    {
    case TG_Range::LeftNeighbour: return left;
    case TG_Range::RightNeighbour: return right;
    case TG_Range::Bank: return bank;
    default: return self;
    }
}

TG_IAPayement::TG_IAPayement(std::span<const TG_IAResource> p_need, int p_goldCost, const GoodsBySource& p_offer,
                             TG_Range p_first, const PurchaseTerms& p_terms)
    : m_goldCost(p_goldCost)
{
    // The argument is evaluated before the call, so m_goods is already filled when OptimizePayment
    // starts to adjust it.
    OptimizePayment(TakeFromOffer(p_need, p_offer, p_first, p_terms.balanced), p_first, p_terms);
}

// The offer is taken by value because units are struck off it as they are used.
std::vector<int> TG_IAPayement::TakeFromOffer(std::span<const TG_IAResource> p_need, GoodsBySource p_offer,
                                              TG_Range p_first, bool p_balanced)
{
    std::vector<int> missing;
    // A balanced payment starts with the less favoured neighbour and returns to p_first after one
    // purchase there. Needing 3 Clay with plenty on both sides and left first, it takes 1 on the
    // right and 2 on the left.
    TG_Range preferred = p_balanced ? OtherNeighbour(p_first) : p_first;
    for (const TG_IAResource& needed : p_need)
    {
        const int good = GoodIndex(needed.Type);
        for (int unit = 0; unit < needed.Count; ++unit)
        {
            const std::array sources{TG_Range::Self, preferred, OtherNeighbour(preferred)};
            const auto source =
                std::ranges::find_if(sources, [&](TG_Range p_range) { return p_offer.From(p_range)[good] > 0; });
            if (source == sources.end())
            {
                missing.push_back(good);
                continue;
            }
            --p_offer.From(*source)[good];
            ++m_goods.From(*source)[good];
            // Units from the player's own goods do not change the preference, nor does a purchase
            // from p_first while the other side has nothing suitable. Without balancing, this
            // assignment changes nothing.
            if (*source == preferred)
                preferred = p_first;
        }
    }
    return missing;
}

void TG_IAPayement::OptimizePayment(std::span<const int> p_missing, TG_Range p_first, const PurchaseTerms& p_terms)
{
    const int missing = static_cast<int>(p_missing.size());
    // The bank is used only when the reduction cannot cover everything missing. With 3 missing, a
    // reduction of 1 and 2 from the bank, the bank supplies the first two and the reduction
    // absorbs the third.
    const int fromBank = missing > p_terms.resourcesReduction ? std::min(missing, p_terms.bankResourcesBuyable) : 0;
    for (const int good : p_missing.first(fromBank))
        ++m_goods.bank[good];

    const TG_Range primary = OtherNeighbour(p_first);
    // What is left of the reduction gives up goods already taken, beginning with the neighbour
    // that is not p_first. With 1 missing and a reduction of 2, one good is dropped. Once nothing
    // remains, further turns have no effect.
    for (int spare = p_terms.resourcesReduction - (missing - fromBank); spare > 0; --spare)
        RemoveOneWithPriority(primary, p_terms);
    // The test below reads the prices, so they must be up to date by now.
    UpdateGold(p_terms);

    // The bank stands in for one bought good at most, however many more it could sell.
    if (fromBank < p_terms.bankResourcesBuyable && m_leftGold + m_rightGold > 0)
    {
        ++m_goods.bank[RemoveOneWithPriority(primary, p_terms).value()];
        UpdateGold(p_terms);
    }
}

std::optional<int> TG_IAPayement::RemoveOneWithPriority(TG_Range p_primary, const PurchaseTerms& p_terms)
{
    // The player's own goods come last, since giving one up saves no gold.
    for (const TG_Range range : {p_primary, OtherNeighbour(p_primary), TG_Range::Self})
    {
        const CommercePrices& prices = range == TG_Range::LeftNeighbour ? p_terms.left : p_terms.right;
        const bool backwards = range != TG_Range::Self && prices.primary > prices.manufactured;
        Goods& goods = m_goods.From(range);
        for (int i = 0; i < NB_GOODS; ++i)
        {
            const int good = backwards ? NB_GOODS - 1 - i : i;
            if (goods[good] > 0)
            {
                --goods[good];
                return good;
            }
        }
    }
    return std::nullopt;
}

void TG_IAPayement::UpdateGold(const PurchaseTerms& p_terms)
{
    m_leftGold = p_terms.left.GoldFor(m_goods.left);
    m_rightGold = p_terms.right.GoldFor(m_goods.right);
}

bool TG_IAPayement::BuysFromNeighbours() const { return Total(m_goods.left) + Total(m_goods.right) > 0; }

int TG_IAPayement::SelfGoldCost() const { return m_goldCost + Total(m_goods.bank); }

Payment TG_IAPayement::ExtractPayment(PaymentType p_type, int p_freePlayPowerID, int p_playerGold) const
{
    // Having exactly the total is enough. The type passed in is that of the whole cost, so a
    // dearer payment has to be downgraded here.
    Payment payment(TotalGoldCost() > p_playerGold ? PaymentType::NotEnoughGold : p_type, p_freePlayPowerID);
    payment.SelfGold = SelfGoldCost();
    payment.LeftGold = m_leftGold;
    payment.RightGold = m_rightGold;
    payment.SelfResources = ListOf(m_goods.self);
    payment.LeftResources = ListOf(m_goods.left);
    payment.RightResources = ListOf(m_goods.right);
    payment.BankResources = ListOf(m_goods.bank);
    return payment;
}

std::string TG_IAPayement::ToString(const PurchaseTerms& p_terms) const
{
    // Counts units rather than kinds, because ListOf repeats a good once per unit.
    const auto raw = [](const Goods& p_goods) {
        return static_cast<int>(std::ranges::count_if(ListOf(p_goods), IsRawMaterial));
    };
    const auto section = [](const std::string& p_heading, const Goods& p_goods) {
        std::string text = "\n - " + p_heading + "-[";
        for (int good = 0; good < NB_GOODS; ++good)
            if (p_goods[good] > 0)
                text += Format(" {0}({1})", GoodAt(good), p_goods[good]);
        return text + " ]";
    };
    const auto purchase = [&](const char* p_side, const Goods& p_goods, const CommercePrices& p_prices) {
        return section(Format("{0} ({1}g {2}Prim[{3}] {4}Sec[{5}])", p_side, p_prices.GoldFor(p_goods), raw(p_goods),
                              p_prices.primary, Total(p_goods) - raw(p_goods), p_prices.manufactured),
                       p_goods);
    };

    const Goods& bank = m_goods.bank;
    // Self shows only the cost's own coins and the bank its one coin per good, so the sections add
    // up to the total. That holds only with the terms the payment was made with, as the side
    // prices are recomputed here while the total is stored.
    return Format("{0} Gold Total", TotalGoldCost()) + section(Format("Self ({0})", m_goldCost), m_goods.self) +
           purchase("Left", m_goods.left, p_terms.left) + purchase("Right", m_goods.right, p_terms.right) +
           section(Format("Bank ({0}g {1}Prim {2}Sec)", Total(bank), raw(bank), Total(bank) - raw(bank)), bank);
}

} // namespace tg
