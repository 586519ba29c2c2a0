/*
 * Applies one component's settings to the drawing state that its subtree inherits. Orders add up
 * and alphas multiply, while clips can only shrink.
 */
#include "platform/engine/draw/Visual.h"

#include "platform/engine/draw/Mask.h"

namespace tg
{

void DrawState::Raise(Sorting p_own)
{
    // With a canvas order of 10, an own order of 3 means 13, but 15 stays if already reached.
    const int order = canvasOrder + p_own.order;
    if (p_own.layer == SortingLayer::Inherit || p_own.layer == sorting.layer)
        sorting.order = std::max(sorting.order, order);
    else
        sorting = {p_own.layer, order};
}

void Canvas::Affect(DrawState& p_state) const
{
    // Another layer starts from order 0.
    if (m_sorting.layer != SortingLayer::Inherit && m_sorting.layer != p_state.sorting.layer)
        p_state.sorting = {m_sorting.layer, 0};
    p_state.canvasOrder = p_state.sorting.order += m_sorting.order;
}

void CanvasGroup::Affect(DrawState& p_state) const
{
    p_state.alpha *= std::clamp(m_alpha, 0.f, 1.f);
    p_state.grey |= m_grey;
    p_state.takesPointer &= m_blocksRaycasts;
}

void Mask::Affect(DrawState& p_state) const
{
    p_state.clip = p_state.clip.Intersection(node().WorldRect());
    if (m_sprite)
        p_state.mask = this;
}

} // namespace tg
