/*
 * Picks the picture behind the game room. It follows two sources, the manager's game mode and the
 * game room's view events, and whichever fires last decides. A second component puts a fixed
 * Monument illustration into its own image.
 */
#include "menus/gameroom/BackgroundGameRoomView.h"

#include "ui/panels/ScreenManager.h"
#include "ui/pictures/ImageProxy.h"

namespace tg
{

void BackgroundGameRoomView::OnEnable()
{
    // Set by hand once, as the event reports only later changes.
    UpdateIllustration(Manager().GameMode());
    Manager().OnGameModeChange.Add(this, &BackgroundGameRoomView::UpdateIllustration);
    GameRoomViewEvents::OnGameRoomViewEvent().Add(this, &BackgroundGameRoomView::HandleGameRoomViewEvent);
}

void BackgroundGameRoomView::OnDisable()
{
    // The override replaces the base version, so that one has to be called explicitly.
    SetUpWidget::OnDisable();
    GameRoomViewEvents::OnGameRoomViewEvent().RemoveAll(this);
    ForceHidePanel();
}

void BackgroundGameRoomView::UpdateIllustration(GameMode p_mode)
{
    switch (p_mode)
    {
    case GameMode::Online: return m_screenManager->OpenPanel(m_animatorQM);
    case GameMode::Local: return m_screenManager->OpenPanel(m_animatorVsIA);
    case GameMode::Custom: return m_screenManager->OpenPanel(m_animatorCustomMatches);
    // Modes without a picture of their own hide the panel.
    default: return ForceHidePanel();
    }
}

void BackgroundGameRoomView::ForceHidePanel()
{
    m_screenManager->CloseCurrent();
    for (const auto& panel : {m_animatorVsIA, m_animatorQM, m_animatorAccount})
        panel->node().SetActive(false);
}

void BackgroundGameRoomView::HandleGameRoomViewEvent(GameRoomViewEvent p_event)
{
    using enum GameRoomViewEvents::GameRoomViewEvent;
    // Returning from the account panels restores the picture of the current mode; events not named
    // here leave the picture alone.
    if (p_event == SHOW_GAME_SELECTER)
        UpdateIllustration(Manager().GameMode());
    else if (p_event == SHOW_LOG_IN || p_event == SHOW_CREATE_ACCOUNT || p_event == SHOW_PROFILE)
        m_screenManager->OpenPanel(m_animatorAccount);
}

void GameroomBgImage::Awake()
{
    m_image = node().Get<Image>();
    m_image->m_sprite =
        ImageProxy::Instance()->GetMonumentIllustration(MONUMENT_ID, ImageProxy::MonumentIllustrationType::Full);
}

void GameroomBgImage::OnDestroy()
{
    // Releases the sprite set in Awake, provided there is an image.
    if (m_image)
        m_image->m_sprite = nullptr;
}

} // namespace tg
