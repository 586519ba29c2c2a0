#pragma once

#include "rules/model/Element.h"
#include "rules/model/Enums.h"

namespace tg
{

TG_ENUM(GoldTransactionType, UNKNOW, GAME_START, COMMERCE, POWER, DEBTS, BUILDCARD, SELLCARD, BUILDMONUMENT);

/// One movement of a player's gold.
struct GoldTransaction
{
    static GoldTransaction BuildCommerceGoldTransaction(int p_value, TG_Range p_source,
                                                        std::span<const Element> p_resources);

    bool operator==(const GoldTransaction&) const = default;
    std::string ToString() const;

    GoldTransactionType Type = GoldTransactionType::UNKNOW;
    /// Negative when paid.
    int Value = 0;
    int CardID = 0;
    /// Whom the gold comes from or goes to.
    TG_Range Source{};
    int PowerID = 0;
    /// The goods traded, for `COMMERCE`.
    std::vector<Element> Resources{};
};

} // namespace tg
