/*
 * Pairs an element with a count that Add can raise or lower.
 */
#pragma once

#include "platform/engine/core/Format.h"
#include "rules/model/Element.h"

namespace tg
{

/// A counted item of a cost.
struct TG_Resource
{
    TG_Resource(Element p_type, int p_count) : m_type(p_type), m_count(p_count) {}

    Element Type() const { return m_type; }
    int Count() const { return m_count; }
    void Add(int p_count) { m_count += p_count; }

    bool operator==(const TG_Resource&) const = default;
    // Leaves out the count: equal items still hash alike, and Add does not change the hash, though
    // it does affect equality.
    std::size_t GetHashCode() const { return std::hash<Element>()(m_type); }
    std::string ToString() const { return Format("{0}({1})", m_type, m_count); }

    Element m_type;
    int m_count;
};

} // namespace tg
