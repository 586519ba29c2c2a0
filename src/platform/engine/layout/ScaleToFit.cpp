/*
 * Fits children by scaling them instead of resizing them. Arranging gives each child one factor
 * for both axes, while measuring answers a surrounding row or column with the length that keeps
 * the first child's proportions.
 */
#include "platform/engine/layout/ScaleToFit.h"

#include "platform/engine/layout/Fitters.h"

namespace tg
{

Node& ScaleToFit::Hold(Node& p_parent, std::string p_name, Vec2 p_size, Vec2 p_side, float p_maxScale)
{
    p_parent.Add<ScaleToFit>(p_maxScale);
    return p_parent.AddChild(std::move(p_name)).Place(p_side, p_size);
}

std::optional<Extent> ScaleToFit::Measure(Axis p_axis, std::optional<float> p_across) const
{
    const Vec2 size = node().ChildCount() > 0 ? node().Child(0).Size() : Vec2{};
    if (!p_across || size.x <= 0 || size.y <= 0)
        return std::nullopt;
    // With a 200 by 100 child in a row 50 high, the scale is min(50 / 100, m_maxScale), so 0.5
    // without a tighter limit, and the length asked for is 100.
    const float length = Along(size, p_axis) * std::min(*p_across / Along(size, Other(p_axis)), m_maxScale);
    return Extent{.min = length, .preferred = length};
}

void ScaleToFit::ArrangeChildren()
{
    const Vec2 room = node().Size();
    for (Node* child : node().Children())
    {
        // Runs before the size is read, so that the scale matches whatever size the fitter leaves.
        if (auto* fitter = child->Get<ContentSizeFitter>())
            fitter->ArrangeSelf();
        const Vec2 size = child->Size();
        if (size.x > 0 && size.y > 0)
            child->SetScale(std::clamp(std::min(room.x / size.x, room.y / size.y), 0.f, m_maxScale));
    }
}

} // namespace tg
