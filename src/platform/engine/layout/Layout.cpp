/*
 * Runs the layout pass and gathers the wishes it works from. `Update` goes from the top down,
 * arranging a node before its children; `Measure` asks a node's components for an extent, and
 * `LayoutElement::Override` has the last word.
 */
#include "platform/engine/layout/Layout.h"

#include "platform/engine/layout/LayoutElement.h"

namespace tg
{

void Layout::Update(Node& p_node)
{
    // This skips the whole subtree: a mark further down goes unnoticed unless this node is dirty
    // or resized too.
    if (!p_node.m_layoutDirty && p_node.Size() == p_node.m_laidOutSize)
        return;

    // All components size the node before any places children, which need the final size.
    for (const auto arrange : {&LayoutController::ArrangeSelf, &LayoutController::ArrangeChildren})
        for (const auto& component : p_node.Components())
            if (auto* controller = dynamic_cast<LayoutController*>(component.get());
                controller && controller->IsEnabled())
                (controller->*arrange)();

    // A fitter follows its parent's size even when that leaves its own as it was.
    const bool resized = std::exchange(p_node.m_laidOutSize, p_node.Size()) != p_node.Size();
    for (const auto& child : p_node.m_children)
    {
        // An inactive child is marked but not visited, so it keeps the mark until it is active.
        child->m_layoutDirty |= resized;
        if (child->IsActiveSelf() && !child->IsDoomed())
            Update(*child);
    }
    p_node.m_layoutDirty = false;
}

Extent Layout::Measure(const Node& p_node, Axis p_axis, std::optional<float> p_across)
{
    const LayoutElement* element = p_node.Get<LayoutElement>();
    if (element && !element->IsEnabled())
        element = nullptr;
    if (element && !p_across)
        p_across = element->Preferred(Other(p_axis));

    // The first answer stands unless a later one is rigid.
    std::optional<Extent> content;
    if (!element || !element->Preferred(p_axis))
        for (const auto& component : p_node.Components())
            if (const auto* source = dynamic_cast<const ILayoutElement*>(component.get());
                source && component->IsEnabled())
                if (const auto extent = source->Measure(p_axis, p_across); extent && (!content || extent->rigid))
                    content = extent;
    return element ? element->Override(p_axis, content) : content.value_or(Extent{.flexible = 1});
}

Extent LayoutElement::Override(Axis p_axis, std::optional<Extent> p_content) const
{
    const Wishes& wishes = m_wishes[p_axis == Axis::Y];
    Extent extent = p_content.value_or(Extent{.flexible = 1});
    // A preferred length replaces the content's extent entirely, its minimum included.
    if (wishes.preferred)
        extent = {.preferred = *wishes.preferred, .rigid = true};
    if (wishes.flexible)
    {
        extent.flexible = *wishes.flexible;
        extent.rigid &= extent.flexible <= 0;
    }
    extent.min = wishes.min.value_or(extent.min);
    // The minimum wins: 80 against a preferred 50 gives 80.
    extent.preferred = std::max(extent.preferred, extent.min);
    return extent;
}

} // namespace tg
