#pragma once

#include "rules/agent/TG_IA.h"

#include <algorithm>

namespace tg
{

/// Some powers are scored by scoring other cards or powers, which may lead back to the first. This marks one such
/// evaluation as under way for a player, so that a second one of the same kind inside it can score 0.
class NestedEvaluation
{
public:
    /// The kinds that look at a list of cards. For a triggered power the key is its id, which is positive.
    enum Kind
    {
        PlayChieftain = -1,
        PlayFromDiscard = -2,
        CopyCard = -3
    };

    NestedEvaluation(const TG_IA& p_ia, int p_key) : m_keys(p_ia.m_evaluations) { m_keys.push_back(p_key); }
    ~NestedEvaluation() { m_keys.pop_back(); }
    NestedEvaluation(const NestedEvaluation&) = delete;
    NestedEvaluation& operator=(const NestedEvaluation&) = delete;

    bool IsRepeated() const { return std::ranges::count(m_keys, m_keys.back()) > 1; }

private:
    std::vector<int>& m_keys;
};

} // namespace tg
