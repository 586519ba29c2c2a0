/*
 * Forwards the control's change event as `OnSelectedChange`, through a link made in `Awake`.
 */
#pragma once

#include "platform/engine/controls/Dropdown.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

/// Reports the choice made in its node's drop-down list.
class SettingDropDown final : public Component
{
public:
    int Value() const { return DropDown().value(); }
    void SetValue(int p_value) { DropDown().SetValue(p_value); }
    void OnValueChange(int p_value) { OnSelectedChange.Raise(p_value); }

    Event<int> OnSelectedChange;

private:
    void Awake() override { DropDown().OnValueChanged.Add(this, &SettingDropDown::OnValueChange); }
    // Looked up at each call and dereferenced without a check, so the node must hold a `Dropdown`.
    Dropdown& DropDown() const { return *Ref<Dropdown>(node().Get<Dropdown>()); }
};

} // namespace tg
