#pragma once

#include "rules/model/Element.h"
#include "rules/model/Enums.h"

namespace tg
{

/// What a power counts, and on whose board.
struct PowerCondition
{
    PowerCondition() = default;
    /// "Chained", or an element in hexadecimal with an optional quantity and range: "51", "51in5", "63x2in1",
    /// "11!in1". Whatever cannot be read is 0.
    explicit PowerCondition(std::string_view p_text);

    Element Type() const { return m_type; }
    int Quantity() const { return m_quantity; }
    TG_Range Range() const { return m_range; }
    bool IsChained() const { return m_isChained; }
    bool Inverse() const { return m_inverse; }
    bool IsEmpty() const { return !m_isChained && m_type == Element::Undefined; }

    bool operator==(const PowerCondition&) const = default;

    Element m_type = Element::Undefined;
    /// How many make one unit.
    int m_quantity = 0;
    TG_Range m_range{};
    /// The condition is that the card was built through a chain.
    bool m_isChained = false;
    bool m_inverse = false;
};

} // namespace tg
