#pragma once

#include "rules/model/Element.h"

namespace tg
{

/// Ordered from worst to best: `Buyable` and above can be paid.
TG_ENUM(PaymentType, Undefined, Unavaiable, AlreadyPlayed, NotEnoughResources, NotEnoughGold, Buyable, SelfPayable,
        BuyableWithoutMarketCost, Free, Chainable);

/// One way of paying a cost. The lists hold one entry for each good.
struct Payment
{
    /// The blank of a decision that pays nothing, such as a sale. It equals no payment, not even itself.
    Payment() = default;
    Payment(PaymentType p_type, int p_freePlayPowerID);

    Payment WithoutFreePower() const;
    int TotalGold() const { return SelfGold + LeftGold + RightGold; }

    bool operator==(const Payment& p_other) const;
    std::size_t GetHashCode() const;

    PaymentType Type = PaymentType::Undefined;
    /// The power that makes the card free, or 0.
    int FreePlayPowerID = 0;
    int LeftGold = 0;
    int RightGold = 0;
    /// Paid to the bank: the card's own coins and the goods bought there.
    int SelfGold = 0;
    std::vector<Element> LeftResources;
    std::vector<Element> RightResources;
    std::vector<Element> SelfResources;
    std::vector<Element> BankResources;
    /// False in a blank, whose lists count as absent rather than empty.
    bool HasResourceLists = false;
};

namespace PaymentHelper
{

/// For the developer views.
std::string ToString(const Payment& p_payment);

} // namespace PaymentHelper

} // namespace tg
