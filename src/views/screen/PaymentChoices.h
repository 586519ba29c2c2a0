#pragma once

#include "rules/model/Payment.h"

#include <span>

namespace tg
{

/// The ways of paying that are worth offering, without repeats, out of the rules agent's three: with no purchase from
/// a neighbour, buying on the left first, and buying on the right first.
std::vector<Payment> PaymentChoices(std::span<const Payment, 3> p_payments);

} // namespace tg
