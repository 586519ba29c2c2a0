/*
 * Reduces the three candidate payments to the distinct ones a player can choose between, listed as
 * left purchase, own means, right purchase.
 */
#include "views/screen/PaymentChoices.h"

#include "framework/utilities/IListExtensions.h"

namespace tg
{

std::vector<Payment> PaymentChoices(std::span<const Payment, 3> p_payments)
{
    const auto buys = [](const Payment& p_payment) {
        return p_payment.Type == PaymentType::Buyable || p_payment.Type == PaymentType::BuyableWithoutMarketCost;
    };
    // The free power is removed before the comparison, so it cannot make an otherwise equal
    // payment look different. If left and right are the same purchase, it is listed once.
    const Payment self = p_payments[0].WithoutFreePower();
    const Payment &left = p_payments[1], &right = p_payments[2];

    std::vector<Payment> choices;
    if (buys(left))
        choices.push_back(left);
    if (self.Type >= PaymentType::Buyable)
        IListExtensions::AddUnique(choices, self);
    if (buys(right))
        IListExtensions::AddUnique(choices, right);
    return choices;
}

} // namespace tg
