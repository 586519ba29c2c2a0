#include "platform/engine/controls/Slider.h"

namespace tg
{

void Slider::SetValue(float p_value, bool p_notify)
{
    const float value = std::clamp(m_wholeNumbers ? std::round(p_value) : p_value, m_min, m_max);
    const bool changed = std::exchange(m_value, value) != value;
    ShowValue();
    if (changed && p_notify)
        OnValueChanged.Raise(value);
}

void Slider::SetRange(float p_min, float p_max)
{
    m_min = p_min;
    m_max = std::max(p_min, p_max);
    SetValue(m_value, false);
}

void Slider::OnPointerDown(const PointerEventData& p_event)
{
    Selectable::OnPointerDown(p_event);
    OnDrag(p_event);
}

void Slider::OnDrag(const PointerEventData& p_event)
{
    const Rect track = (m_handle ? *m_handle->Parent() : node()).WorldRect();
    if (IsInteractable() && track.Width() > 0)
        SetValue(Lerp(m_min, m_max, (p_event.position.x - track.min.x) / track.Width()));
}

void Slider::ShowValue()
{
    const float fraction = NormalizedValue();
    if (m_fill)
        m_fill->SetAnchorMax({fraction, m_fill->AnchorMax().y});
    if (m_handle)
        m_handle->SetAnchorMin({fraction, m_handle->AnchorMin().y}).SetAnchorMax({fraction, m_handle->AnchorMax().y});
}

} // namespace tg
