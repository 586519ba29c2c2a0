#include "platform/engine/controls/Toggle.h"

namespace tg
{

Toggle* ToggleGroup::ActiveToggle() const
{
    const auto on =
        std::ranges::find_if(m_toggles, [](const Toggle* p_toggle) { return p_toggle && p_toggle->isOn(); });
    return on == m_toggles.end() ? nullptr : on->Get();
}

void Toggle::SetIsOn(bool p_on, bool p_notify)
{
    if (p_on == m_isOn)
        return;
    Toggle* rival = p_on && m_group ? m_group->ActiveToggle() : nullptr;
    m_isOn = p_on;
    if (rival)
        rival->SetIsOn(false, p_notify);
    if (m_checkMark)
        m_checkMark->SetActive(p_on);
    if (p_notify)
        OnValueChanged.Raise(p_on);
}

void Toggle::SetGroup(ToggleGroup& p_group)
{
    if (m_group)
        std::erase_if(m_group->m_toggles, [this](const Toggle* p_toggle) { return p_toggle == this; });
    if (p_group.ActiveToggle())
        SetIsOn(false, false);
    m_group = p_group;
    p_group.m_toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable() && !(m_isOn && m_group && !m_group->m_allowSwitchOff))
        SetIsOn(!m_isOn);
}

void Toggle::Awake()
{
    Selectable::Awake();
    if (m_checkMark)
        m_checkMark->SetActive(m_isOn);
}

} // namespace tg
