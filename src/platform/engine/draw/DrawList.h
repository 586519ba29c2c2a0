#pragma once

#include "platform/engine/draw/Visual.h"

namespace tg
{

/// The renderers, or the hit areas, of the active tree, back to front.
class DrawList
{
public:
    struct Entry
    {
        Visual* visual;
        DrawState state;
    };

    /// Leaves out what is wholly clipped, transparent renderers, and hit areas that let the pointer through.
    static std::vector<Entry> Collect(Visual::Role p_role);

private:
    explicit DrawList(Visual::Role p_role) : m_role(p_role) {}

    void Walk(const Node& p_node, DrawState p_state);
    bool IsOut(const DrawState& p_state) const;

    Visual::Role m_role;
    std::vector<Entry> m_entries;
    /// Those of the node in hand.
    std::vector<Visual*> m_visuals;
};

} // namespace tg
