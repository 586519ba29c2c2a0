/*
 * Applies a new state to the background sprite and the knob's anchors, then announces it unless
 * told to be silent.
 */
#include "ui/widgets/SwitchToggle.h"

#include "platform/engine/draw/Image.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

void SwitchToggle::SetState(bool p_value, bool p_silently)
{
    // Stores the new state and compares the old one; repeating a state redraws and raises nothing.
    if (std::exchange(m_state, p_value) == p_value)
        return;
    m_imageBackground->m_sprite =
        ImageProxy::Instance()->GetGeneralUI(m_state ? m_BackgroundOnActive : m_BackgroundOnInactive);
    const Node& position = m_state ? *m_positionToggleOn : *m_positionToggleOff;
    m_toggle->SetAnchorMin(position.AnchorMin()).SetAnchorMax(position.AnchorMax());
    if (!p_silently)
        OnStateChange.Raise(m_state);
}

} // namespace tg
