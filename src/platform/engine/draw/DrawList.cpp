/*
 * Lists the enabled visuals of one role in drawing order. Walk visits a node before its children
 * and hands the DrawState down by value, so changes reach descendants but not siblings; Collect
 * then sorts the entries.
 */
#include "platform/engine/draw/DrawList.h"

#include "platform/engine/Engine.h"

namespace tg
{

std::vector<DrawList::Entry> DrawList::Collect(Visual::Role p_role)
{
    DrawList list(p_role);
    const Node& canvas = Scenes().Canvas();
    list.Walk(canvas, {.clip = canvas.WorldRect()});
    // Stable, so entries of equal sorting keep their tree order.
    std::ranges::stable_sort(list.m_entries, {}, [](const Entry& p_entry) { return p_entry.state.sorting; });
    return std::move(list.m_entries);
}

void DrawList::Walk(const Node& p_node, DrawState p_state)
{
    // One buffer serves the whole recursion, because a node is done with it before its children
    // are walked.
    m_visuals.clear();
    for (const auto& component : p_node.Components())
        if (auto* visual = dynamic_cast<Visual*>(component.get()); visual && visual->IsEnabled())
            m_visuals.insert(std::ranges::upper_bound(m_visuals, visual->GetRole(), {}, &Visual::GetRole), visual);

    for (Visual* visual : m_visuals)
    {
        visual->Affect(p_state);
        // Leaves out the node's remaining visuals and its whole subtree.
        if (IsOut(p_state))
            return;
        if (visual->GetRole() == m_role)
            m_entries.push_back({visual, p_state});
    }
    for (const auto& child : p_node.m_children)
        if (child->IsActiveSelf() && !child->IsDoomed())
            Walk(*child, p_state);
}

bool DrawList::IsOut(const DrawState& p_state) const
{
    return p_state.clip.IsEmpty() || (m_role == Visual::Role::Renderer ? p_state.alpha <= 0 : !p_state.takesPointer);
}

} // namespace tg
