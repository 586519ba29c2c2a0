#pragma once

#include "platform/engine/controls/Selectable.h"

namespace tg
{

class Toggle;

/// At most one of its toggles is on.
class ToggleGroup : public Component
{
public:
    Toggle* ActiveToggle() const;

    /// Whether a click may switch the one that is on off.
    bool m_allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> m_toggles;
};

class Toggle : public Selectable
{
public:
    bool isOn() const { return m_isOn; }
    void SetIsOn(bool p_on, bool p_notify = true);
    void SetGroup(ToggleGroup& p_group);

    void OnPointerClick(const PointerEventData& p_event) override;

    Event<bool> OnValueChanged;
    /// Active while the toggle is on.
    Ref<Node> m_checkMark;

protected:
    void Awake() override;

private:
    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

} // namespace tg
