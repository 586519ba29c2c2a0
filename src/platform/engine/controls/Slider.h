#pragma once

#include "platform/engine/controls/Selectable.h"

namespace tg
{

/// A horizontal slider or, when not interactable, a progress bar.
class Slider : public Selectable, public IDragHandler
{
public:
    float value() const { return m_value; }
    void SetValue(float p_value, bool p_notify = true);
    float NormalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }
    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void SetRange(float p_min, float p_max);

    void OnPointerDown(const PointerEventData& p_event) override;
    void OnDrag(const PointerEventData& p_event) override;

    Event<float> OnValueChanged;
    bool m_wholeNumbers = false;
    /// Each travels across its own parent. Either may be absent.
    Ref<Node> m_fill;
    Ref<Node> m_handle;

protected:
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();

    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};

} // namespace tg
