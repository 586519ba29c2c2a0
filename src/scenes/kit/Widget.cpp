/*
 * Does the work behind `Widget`'s chained calls on a plain node, whatever the type of its main
 * component. A length is written both to the node's own rectangle and to its `LayoutElement`, so
 * the same call serves inside a row or column and outside one. Most components are fetched with
 * `GetOrAdd`, so a repeated call changes the one already there.
 */
#include "scenes/kit/Widget.h"

#include "platform/engine/draw/Mask.h"
#include "platform/engine/draw/Renderer.h"
#include "platform/engine/input/HitArea.h"
#include "platform/engine/layout/Fitters.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "scenes/kit/ControlFeedback.h"

namespace tg
{

void widget::SetLength(Node& p_node, Axis p_axis, float p_length)
{
    const auto with = [&](Vec2 p_vector, float p_along) {
        return FromAxes(p_axis, p_along, Along(p_vector, Other(p_axis)));
    };
    const float anchor =
        Lerp(Along(p_node.AnchorMin(), p_axis), Along(p_node.AnchorMax(), p_axis), Along(p_node.Pivot(), p_axis));
    // The size delta is counted from the span between the anchors, so both are first brought to
    // one point, the pivot's place between them: 0 and 1 with a pivot of 0.5 give 0.5. Only then
    // is the delta the length itself.
    p_node.SetAnchorMin(with(p_node.AnchorMin(), anchor)).SetAnchorMax(with(p_node.AnchorMax(), anchor));
    p_node.SetSizeDelta(with(p_node.SizeDelta(), p_length));

    auto& element = p_node.GetOrAdd<LayoutElement>();
    element.SetMin(p_axis, p_length);
    element.SetPreferred(p_axis, p_length);
    element.SetFlexible(p_axis, 0);
}

// In a row only the width is touched, so `Height(280).Flex()` there keeps its height.
void widget::SetFlexible(Node& p_node, float p_share)
{
    const auto* group = p_node.Parent()->Get<LinearLayoutGroup>();
    auto& element = p_node.GetOrAdd<LayoutElement>();
    for (const Axis axis : {Axis::X, Axis::Y})
    {
        // The top node of a template cannot know which way its future parent runs.
        if (group && group->axis() != axis)
            continue;
        element.SetMin(axis, 0);
        element.SetPreferred(axis, 0);
        element.SetFlexible(axis, p_share);
    }
}

void widget::MoveTo(Node& p_node, Vec2 p_point, Vec2 p_offset) { p_node.Place(p_point, p_node.SizeDelta(), p_offset); }

void widget::Dock(Node& p_node, Vec2 p_side, float p_thickness)
{
    // The pivot goes first: for `Align::Top` its y of 1 makes `SetLength` gather the anchors at
    // the parent's top edge.
    p_node.Stretch().SetPivot(p_side);
    SetLength(p_node, p_side.x == 0.5f ? Axis::Y : Axis::X, p_thickness);
}

void widget::KeepAspect(Node& p_node, float p_ratio) { p_node.GetOrAdd<AspectRatioFitter>().SetAspectRatio(p_ratio); }

void widget::FitContent(Node& p_node, bool p_width, bool p_height) { p_node.Add<ContentSizeFitter>(p_width, p_height); }

void widget::Float(Node& p_node) { p_node.GetOrAdd<LayoutElement>().m_ignoreLayout = true; }

void widget::Tint(Node& p_node, Color p_color) { Widget(p_node).Get<Renderer>().m_color = p_color; }

void widget::SetOrder(Node& p_node, int p_order) { Widget(p_node).Get<Renderer>().m_sortingOrder = p_order; }

void widget::SetLayer(Node& p_node, int p_layer, int p_order)
{
    p_node.GetOrAdd<Canvas>().m_sorting = {p_layer, p_order};
}

void widget::Block(Node& p_node) { p_node.GetOrAdd<HitArea>(); }

void widget::Clip(Node& p_node) { p_node.GetOrAdd<Mask>(); }

Button& widget::MakePressable(Node& p_node)
{
    // A second `OnClick` on a node gets the same button back, with no second feedback.
    if (Button* button = p_node.Get<Button>())
        return *button;
    Button& button = p_node.Add<Button>();
    p_node.Add<ControlFeedback>(button, p_node);
    return button;
}

} // namespace tg
