#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/controls/Slider.h"

namespace tg
{

/// A progress bar that fills from the moment it is enabled, then hides a node.
class SliderDisableObject final : public Component
{
public:
    float GetPercentAnimation() const { return m_slider->NormalizedValue() * 100; }

    Ref<Slider> m_slider;
    Ref<Node> m_objectToDisable;
    float m_timeToDisable = 3;
    /// Lasts as long as `m_animClip` instead.
    bool m_animDisableTime = false;
    std::optional<AnimationClip> m_animClip;

private:
    void OnEnable() override
    {
        if (m_animDisableTime && m_animClip)
            m_timeToDisable = m_animClip->Length();
        m_slider->SetRange(0, m_timeToDisable);
        m_slider->SetValue(0);
    }

    void Update() override
    {
        m_slider->SetValue(m_slider->value() + Time::DeltaTime());
        if (m_slider->value() >= m_slider->maxValue())
            m_objectToDisable->SetActive(false);
    }
};

} // namespace tg
