/*
 * Chooses which panel of the game room is open, from the mode held by the match manager and from
 * whether a match waits to be rejoined. `GameRoomGameSelecter` decides again on each change of
 * mode and on two events of the current game. `GameRoomSubPanel` decides when it is enabled, or
 * when its public methods are called. Both open panels through a `ScreenManager`.
 */
#include "menus/setup/GameRoomGameSelecter.h"

#include "match/online/LeaveGameChecker.h"
#include "match/online/S_CurrentGame.h"
#include "menus/launch/PlayButton.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

void GameRoomGameSelecter::Awake()
{
    m_screenManager = node().Get<ScreenManager>();
    for (const auto& panel : {m_gameConfig, m_reconnect, m_gamesList})
        panel->node().SetActive(false);
}

void GameRoomGameSelecter::OnEnable()
{
    UpdateView(Manager().GameMode());
    Manager().OnGameModeChange.Add(this, &GameRoomGameSelecter::UpdateView);
    // Reads the mode afresh, because these two events can change the need to rejoin while the mode
    // stays the same.
    const auto update = [this] { UpdateView(Manager().GameMode()); };
    S_CurrentGame::Instance()->OnUnsubscribeGame.Add(this, update);
    S_CurrentGame::Instance()->OnRecordRead.Add(this, update);
}

void GameRoomGameSelecter::OnDisable()
{
    SetUpWidget::OnDisable();
    // The service may be gone before this widget is disabled.
    if (!S_CurrentGame::Instancied())
        return;
    S_CurrentGame::Instance()->OnUnsubscribeGame.RemoveAll(this);
    S_CurrentGame::Instance()->OnRecordRead.RemoveAll(this);
}

void GameRoomGameSelecter::UpdateView(GameMode p_mode)
{
    // A match to rejoin comes before the mode: with `Custom` chosen, `m_reconnect` still opens
    // instead of the list. `Tutorial` has no panel here and leaves the open one as it is.
    if (MatchLauncher::NeedToRejoin())
        m_screenManager->OpenPanel(m_reconnect);
    else if (p_mode == GameMode::Custom)
        m_screenManager->OpenPanel(m_gamesList);
    else if (p_mode != GameMode::Tutorial)
        m_screenManager->OpenPanel(m_gameConfig);
}

void GameRoomSubPanel::Awake()
{
    for (const auto& panel : {m_animatorDishonor, m_animatorGameConfig, m_animatorMatchList})
        panel->node().SetActive(false);
    Instantiate(m_templateMatchList, *m_transformMatchList);
}

void GameRoomSubPanel::OnEnable()
{
    // `InitSubView` opens nothing for `Tutorial`, so the mode becomes `Local` first and the game
    // configuration opens.
    if (Manager().GameMode() == GameMode::Tutorial)
        Manager().SetGameMode(GameMode::Local);
    InitSubView(Manager().GameMode());
}

void GameRoomSubPanel::OnDisable()
{
    SetUpWidget::OnDisable();
    m_screenManager->CloseCurrent();
}

void GameRoomSubPanel::InitSubView(GameMode p_mode)
{
    switch (p_mode)
    {
    case GameMode::Online: return InitQuickMatchView();
    case GameMode::Local: return ShowGameConfig();
    case GameMode::Custom: return ShowMatchList();
    default: return;
    }
}

void GameRoomSubPanel::ShowGameConfig() { m_screenManager->OpenPanel(m_animatorGameConfig); }

void GameRoomSubPanel::InitQuickMatchView()
{
    m_screenManager->OpenPanel(LeaveGameChecker::NeedToReconnect() ? m_animatorDishonor : m_animatorGameConfig);
}

void GameRoomSubPanel::ShowMatchList() { m_screenManager->OpenPanel(m_animatorMatchList); }

} // namespace tg
