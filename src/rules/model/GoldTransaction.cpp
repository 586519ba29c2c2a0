/*
 * Builds the commerce form of a gold movement and prints a movement as one line of text.
 */
#include "rules/model/GoldTransaction.h"

#include "platform/engine/core/Format.h"

namespace tg
{

GoldTransaction GoldTransaction::BuildCommerceGoldTransaction(int p_value, TG_Range p_source,
                                                              std::span<const Element> p_resources)
{
    return {.Type = GoldTransactionType::COMMERCE,
            .Value = p_value,
            .Source = p_source,
            .Resources = {p_resources.begin(), p_resources.end()}};
}

std::string GoldTransaction::ToString() const
{
    // The plus is added by hand because a negative number brings its own minus: 3 prints "+3", -3
    // prints "-3" and 0 prints "0".
    std::string text = Format("{0}{1} [{2}] ", Value > 0 ? "+" : "", Value, Type);
    if (Type == GoldTransactionType::COMMERCE)
        for (const Element good : Resources)
            text += Format(" {0}", good);
    return text;
}

} // namespace tg
