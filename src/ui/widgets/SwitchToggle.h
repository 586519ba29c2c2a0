#pragma once

#include "framework/Framework.h"

namespace tg
{

class Image;

/// An on/off switch with a sliding knob.
class SwitchToggle final : public Component
{
public:
    bool State() const { return m_state; }
    void SetState(bool p_value, bool p_silently = false);
    void SwitchState() { SetState(!m_state); }
    void OnClick() { SwitchState(); }
    /// Takes the initial state without showing or announcing it.
    void OnAwake() { m_state = m_initialState; }

    Event<bool> OnStateChange;

    bool m_initialState = false;
    Ref<Image> m_imageBackground;
    /// The knob, which takes the anchors of one of the next two.
    Ref<Node> m_toggle;
    Ref<Node> m_positionToggleOn;
    Ref<Node> m_positionToggleOff;
    /// Sprites of the general bundle.
    std::string m_BackgroundOnActive = "SwitchON";
    std::string m_BackgroundOnInactive = "SwitchOff";

private:
    bool m_state = false;
};

} // namespace tg
