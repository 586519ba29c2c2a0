#pragma once

#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Sets its node's layout element in fractions of the parent's size, and follows that size. The flexible shares are
/// handed on as they are.
class RelativeLayoutElement final : public Component
{
public:
    std::optional<float> m_minWidth, m_minHeight;
    std::optional<float> m_preferedWidth, m_preferedHeight;
    std::optional<float> m_flexibleWidth, m_flexibleHeight;

private:
    void LateUpdate() override
    {
        Apply(Axis::X, m_minWidth, m_preferedWidth, m_flexibleWidth);
        Apply(Axis::Y, m_minHeight, m_preferedHeight, m_flexibleHeight);
    }

    void Apply(Axis p_axis, std::optional<float> p_min, std::optional<float> p_preferred,
               std::optional<float> p_flexible)
    {
        if (!node().Parent())
            return;
        LayoutElement& element = node().GetOrAdd<LayoutElement>();
        const float length = Along(node().Parent()->Size(), p_axis);
        if (p_min)
            element.SetMin(p_axis, *p_min * length);
        if (p_preferred)
            element.SetPreferred(p_axis, *p_preferred * length);
        if (p_flexible)
            element.SetFlexible(p_axis, p_flexible);
    }
};

} // namespace tg
