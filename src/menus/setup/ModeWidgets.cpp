/*
 * Shows the chosen mode on buttons, labels and pictures, and lets the player change it. Widgets
 * based on `ModeWidget` redraw when enabled and on each change of mode. `TGL_GameType` writes the
 * mode when its toggle goes on, and `PNL_BoutonsGameType` sets two such toggles when the mode
 * changes elsewhere.
 */
#include "menus/setup/ModeWidgets.h"

#include "menus/gameroom/RoomControllers.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/draw/Text.h"

namespace tg
{

void ModeWidget::OnEnable()
{
    // Not only when created: the mode can change while the widget is hidden.
    UpdateUI(Manager().GameMode());
    Manager().OnGameModeChange.Add(this, &ModeWidget::UpdateUI);
}

void GameModeButtonView::UpdateUI(GameMode p_mode)
{
    (p_mode == m_gameMode ? m_activeMaterial : m_notActiveMaterial).ApplyTo(*m_gameModeSpriteRenderer);
}

void TextOnlineModeView::UpdateUI(GameMode p_mode)
{
    // Compares two flags: in an offline mode a label with `m_onlineText` false is lit (false ==
    // false), and one with it true is not.
    if (Text* label = node().Get<Text>())
        label->m_color = GameManager::IsOnlineMode(p_mode) == m_onlineText ? m_activeColor : m_notActiveColor;
}

void OnlinePictoView::UpdateUI(GameMode p_mode)
{
    (GameManager::IsOnlineMode(p_mode) ? m_activeMaterial : m_notActiveMaterial).ApplyTo(*m_pictoSpriteRenderer);
}

Toggle& TGL_GameType::toggle() const { return *Ref<Toggle>(node().Get<Toggle>()); }

void TGL_GameType::Awake() { toggle().OnValueChanged.Add(this, &TGL_GameType::OnValueChanged); }

void TGL_GameType::OnEnable()
{
    UpdateUI();
    if (!m_onlineOnly)
        SetAvailable(true);
}

void TGL_GameType::Update()
{
    // Readiness can change while the toggle is on screen, so it is polled. Other toggles are made
    // available once, in `OnEnable`.
    if (m_onlineOnly)
        SetAvailable(GameRoomScreenManager::OnlineModeReady());
}

void TGL_GameType::SetAvailable(bool p_available)
{
    toggle().SetInteractable(p_available);
    if (m_offlinePanel)
        m_offlinePanel->SetActive(!p_available);
}

void TGL_GameType::OnValueChanged(bool p_isOn)
{
    UpdateUI();
    // A toggle going off must not write its mode, or it could undo the choice of the one going on.
    if (p_isOn)
        Manager().SetGameMode(m_gameMode);
}

void TGL_GameType::UpdateUI()
{
    const bool on = toggle().isOn();
    m_arrow->SetEnabled(on);
    m_imageGameType->m_color = on ? m_ImageColorActive : m_ImageColorInactive;
    m_text->m_color = on ? m_textColorActive : m_textColorInactive;
}

void PNL_BoutonsGameType::UpdateUI(GameMode p_mode)
{
    if (p_mode != GameMode::Online && p_mode != GameMode::Local)
        return;
    // Compared before the toggles are set, since afterwards nothing would differ. Going from
    // `Local` to `Online` with the local toggle on gives {true, true}, and both handlers run
    // below.
    const bool changes[] = {m_ToggleQM->toggle().isOn() != (p_mode == GameMode::Online),
                            m_ToggleLocal->toggle().isOn() != (p_mode == GameMode::Local)};
    m_ToggleQM->toggle().SetIsOn(p_mode == GameMode::Online, false);
    m_ToggleLocal->toggle().SetIsOn(p_mode == GameMode::Local, false);
    if (changes[0])
        m_ToggleQM->OnValueChanged(m_ToggleQM->toggle().isOn());
    if (changes[1])
        m_ToggleLocal->OnValueChanged(m_ToggleLocal->toggle().isOn());
}

} // namespace tg
