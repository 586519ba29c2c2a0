/*
 * Sizes a node by a fixed ratio or by its content. Both fitters step back when a layout group
 * already sizes the node, as the two would overwrite each other.
 */
#include "platform/engine/layout/Fitters.h"

#include "platform/engine/layout/LayoutGroup.h"

namespace tg
{
namespace
{

bool IsSizedByGroup(const Node& p_node)
{
    const LayoutGroup* group = LayoutGroup::Of(p_node);
    return group && group->ControlsChildSize();
}

/// Leaves the other axis exactly as it is.
void SetLength(Node& p_node, Axis p_axis, float p_length)
{
    // The anchors already give part of the length. In a parent 400 wide, anchors at 0.25 and 0.75
    // give 200, so a length of 300 needs a delta of 100.
    const float anchored = Along(p_node.Parent()->Size() * (p_node.AnchorMax() - p_node.AnchorMin()), p_axis);
    p_node.SetSizeDelta(FromAxes(p_axis, p_length - anchored, Along(p_node.SizeDelta(), Other(p_axis))));
}

} // namespace

std::optional<Extent> AspectRatioFitter::Measure(Axis p_axis, std::optional<float> p_across) const
{
    if (IsIdle() || !p_across)
        return {};
    return Extent{.preferred = p_axis == Axis::X ? *p_across * m_ratio : *p_across / m_ratio, .rigid = true};
}

void AspectRatioFitter::ArrangeSelf()
{
    if (IsIdle() || IsSizedByGroup(node()))
        return;
    if (m_mode == Mode::WidthControlsHeight)
        return SetLength(node(), Axis::Y, node().Size().x / m_ratio);
    if (m_mode == Mode::HeightControlsWidth)
        return SetLength(node(), Axis::X, node().Size().y * m_ratio);

    const Vec2 room = node().Parent()->Size();
    // Both values are heights. For ratio 2 in a parent of 400 by 300 they are 200 and 300: 400 by
    // 200 fits inside, 600 by 300 covers it.
    const auto [inside, around] = std::minmax({room.x / m_ratio, room.y});
    node().Place(node().Pivot(), Vec2{m_ratio, 1} * (m_mode == Mode::FitInParent ? inside : around));
}

void ContentSizeFitter::ArrangeSelf()
{
    if (IsSizedByGroup(node()))
        return;
    // Width comes first because the height is measured for the new width. When both are fitted,
    // the old height must not influence the width.
    if (m_fitWidth)
        SetLength(
            node(), Axis::X,
            Layout::Measure(node(), Axis::X, m_fitHeight ? std::nullopt : std::optional(node().Size().y)).preferred);
    if (m_fitHeight)
        SetLength(node(), Axis::Y, Layout::Measure(node(), Axis::Y, node().Size().x).preferred);
}

} // namespace tg
