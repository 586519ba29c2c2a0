#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

class Image;

/// An on/off switch whose knob changes sides with its pivot.
class SwitchToggleView final : public Component
{
public:
    static constexpr Vec2 TogglePivotWhenActive{1, 0};
    static constexpr Vec2 TogglePivotWhenInactive{0, 0};

    bool Active() const { return m_active; }
    void SetActive(bool p_active);
    /// What a tap does, sound included.
    void SwitchActiveState();

    Event<bool> OnActiveStateChanged;

    Ref<Image> m_background;
    Ref<Node> m_toggleRectTransform;

private:
    void OnEnable() override { UpdateUI(); }
    void UpdateUI();

    bool m_active = false;
};

} // namespace tg
