/*
 * Holds the state of a switch, repaints it and announces changes. A tap goes through the same
 * setter as code does, with a sound added.
 */
#include "menus/settings/SwitchToggleView.h"

#include "platform/engine/draw/Image.h"
#include "ui/audio/FXManager.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

void SwitchToggleView::SetActive(bool p_active)
{
    // Stores the new value and compares the old one. Setting the same value again neither repaints
    // nor raises the event, so listeners hear only real changes.
    if (std::exchange(m_active, p_active) == p_active)
        return;
    UpdateUI();
    OnActiveStateChanged.Raise(m_active);
}

void SwitchToggleView::SwitchActiveState()
{
    // In this order, the switch of the sound effects is heard both ways.
    if (m_active)
        FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::SwitchOff);
    SetActive(!m_active);
    if (m_active)
        FXManager::Instance()->PlayUIFX(FXManager::UIFX_Type::SwitchOn);
}

void SwitchToggleView::UpdateUI()
{
    m_toggleRectTransform->SetPivot(m_active ? TogglePivotWhenActive : TogglePivotWhenInactive);
    m_background->m_sprite = ImageProxy::Instance()->GetGeneralUI(m_active ? "SwitchON" : "SwitchOff");
}

} // namespace tg
