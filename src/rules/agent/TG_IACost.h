#pragma once

#include "rules/agent/TG_IAPayement.h"

namespace tg
{

struct TG_Resource;

/// Whether and how a player can pay one cost, as things stood when it was made.
class TG_IACost
{
public:
    /// A cost that is settled without a search: `AlreadyPlayed`, `Chainable`, `Free` or `Unavaiable`.
    explicit TG_IACost(PaymentType p_type) : m_paymentType(p_type) {}
    /// Stays `Undefined` when goods are needed; `PayCostWithResources` then decides. An item that is neither coins nor
    /// a good can never be paid.
    TG_IACost(std::span<const TG_Resource> p_cost, const PurchaseTerms& p_terms);

    /// Tries every way of settling the entries that offer a choice.
    void PayCostWithResources(std::span<const ProductionEntry> p_available);

    /// The best way found.
    PaymentType Type() const { return m_paymentType; }
    /// The cost's own coins, after the reduction.
    int CostInGold() const { return m_costInGold; }

    Payment GetBestSelfPayment(int p_freePlayPowerID) const;
    Payment GetBestLeftPayment(int p_freePlayPowerID) const { return Extract(m_leftPayment, p_freePlayPowerID); }
    Payment GetBestRightPayment(int p_freePlayPowerID) const { return Extract(m_rightPayment, p_freePlayPowerID); }
    /// A payment without neighbours whenever there is one; otherwise the cheaper side, drawn at random on a tie.
    static Payment GetBestPayment(const Payment& p_self, const Payment& p_left, const Payment& p_right);
    Payment GetBestPayment() const;

private:
    using BestPayment = std::optional<TG_IAPayement>;

    int Needed(Element p_type) const;
    void PayWithResource(GoodsBySource& p_offer, const TG_IAResource& p_resource) const;
    PaymentType ExtractCombinaisons(const GoodsBySource& p_offer);
    Payment Extract(const BestPayment& p_payment, int p_freePlayPowerID) const;

    PurchaseTerms m_terms;
    /// One element a good, in the order of the cost.
    std::vector<TG_IAResource> m_costInResources;
    int m_costInGold = 0;
    int m_resourcesToPay = 0;
    PaymentType m_paymentType = PaymentType::Undefined;
    BestPayment m_selfPayment;
    BestPayment m_leftPayment;
    BestPayment m_rightPayment;
};

} // namespace tg
