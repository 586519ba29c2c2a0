#pragma once

#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Makes its node's layout element prefer the height that suits its width, or the reverse.
class AspectRatioLayout final : public Component
{
public:
    enum class RatioRule
    {
        FromWidth,
        FromHeight
    };

    AspectRatioLayout(RatioRule p_rule, float p_ratio) : m_ratioRule(p_rule), m_ratio(p_ratio) {}

    RatioRule m_ratioRule;
    /// Width over height.
    float m_ratio;

private:
    void LateUpdate() override
    {
        LayoutElement* element = node().Get<LayoutElement>();
        if (!element || m_ratio == 0)
            SetEnabled(false);
        else if (m_ratioRule == RatioRule::FromWidth)
            element->SetPreferred(Axis::Y, node().Size().x / m_ratio);
        else
            element->SetPreferred(Axis::X, node().Size().y * m_ratio);
    }
};

} // namespace tg
