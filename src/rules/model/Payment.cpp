/*
 * Compares, hashes and prints payments. Equality and hash both rest on the type, power, gold and
 * goods, while HasResourceLists decides whether a payment can equal anything at all.
 */
#include "rules/model/Payment.h"

#include "platform/engine/core/Format.h"

#include <tuple>

namespace tg
{

namespace
{

// The tuple holds references, so it must not outlive the payment. A new field that should count in
// equality belongs here.
auto Fields(const Payment& p_payment)
{
    return std::tie(p_payment.Type, p_payment.FreePlayPowerID, p_payment.LeftGold, p_payment.RightGold,
                    p_payment.SelfGold, p_payment.LeftResources, p_payment.RightResources, p_payment.SelfResources,
                    p_payment.BankResources);
}

std::string Each(std::string_view p_format, std::span<const Element> p_goods)
{
    std::string text;
    for (const Element good : p_goods)
        text += Format(p_format, good);
    return text;
}

} // namespace

Payment::Payment(PaymentType p_type, int p_freePlayPowerID)
    : Type(p_type), FreePlayPowerID(p_freePlayPowerID), HasResourceLists(true)
{
}

Payment Payment::WithoutFreePower() const
{
    // The copy keeps its type and HasResourceLists, so the copy of a blank is still a blank.
    Payment copy = *this;
    copy.FreePlayPowerID = 0;
    return copy;
}

bool Payment::operator==(const Payment& p_other) const
{
    return HasResourceLists && p_other.HasResourceLists && Fields(*this) == Fields(p_other);
}

std::size_t Payment::GetHashCode() const
{
    // A plain sum, so order and side do not matter: one good on the left hashes like the same good
    // on the right. Equal payments still hash alike, which hashed containers need.
    std::size_t hash = 0;
    for (const int field : {ToInt(Type), FreePlayPowerID, LeftGold, RightGold, SelfGold})
        hash += std::hash<int>()(field);
    for (const auto* goods : {&LeftResources, &RightResources, &SelfResources, &BankResources})
        for (const Element good : *goods)
            hash += std::hash<Element>()(good);
    return hash;
}

std::string PaymentHelper::ToString(const Payment& p_payment)
{
    if (p_payment.FreePlayPowerID > 0)
        return Format("Utilisation du pouvoir {0} rendant la carte gratuite.", p_payment.FreePlayPowerID);

    std::string text = Format("\t\tLeft [Gold:{0}]", p_payment.LeftGold) + Each(" [{0}]", p_payment.LeftResources);
    text += Format("\n\t\tSelf [Gold:{0}]", p_payment.SelfGold) + Each(" [{0}]", p_payment.SelfResources);
    text += Each(" + Bank [{0}]", p_payment.BankResources);
    text += Format("\n\t\tRight [Gold:{0}]", p_payment.RightGold) + Each(" [{0}]", p_payment.RightResources);
    return text;
}

} // namespace tg
