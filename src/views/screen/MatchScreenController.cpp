/*
 * Waits until the match data and the local player are both there, then binds that player to the
 * views and builds them. From then on m_game marks the work as done, and the game's state changes
 * are passed to UpdateScreen, where the derived class chooses the top panel.
 */
#include "views/screen/MatchScreenController.h"

#include "match/controller/NetworkGameController.h"
#include "ui/panels/ScreenManager.h"
#include "views/screen/GameView.h"

namespace tg
{

void MatchScreenController::OnEnable()
{
    // On the host the local player is announced before the other seats exist, which is too soon to seat them.
    m_gameCtrl->OnGameDatasReady.Add(this, &MatchScreenController::HandleGameDatasReady);
    // m_game is set once the views have been built, so this branch resumes following the state
    // after the controller was disabled and enabled again.
    if (m_game)
        m_game->OnGameStateUpdated.Add(this, &MatchScreenController::UpdateScreen);
}

void MatchScreenController::OnDisable()
{
    if (m_gameCtrl)
        m_gameCtrl->OnGameDatasReady.RemoveAll(this);
    if (m_game)
        m_game->OnGameStateUpdated.RemoveAll(this);
}

void MatchScreenController::HandleGameDatasReady(Game& p_game)
{
    TG_Player* localPlayer = NetworkGameController::LocalPlayer();
    // A second announcement is ignored, which keeps the views from being built twice. Without a
    // local player m_game stays empty, so a later announcement can still do the work.
    if (m_game || !localPlayer)
        return;
    m_game = p_game;
    BuildViews(*localPlayer);
    p_game.OnGameStateUpdated.Add(this, &MatchScreenController::UpdateScreen);
    // The subscription brings later changes, so the state already reached is applied by hand.
    UpdateScreen(p_game.GameState());
}

void MatchScreenController::BuildViews(TG_Player& p_localPlayer)
{
    m_backgroundMonumentView->SetPlayer(&p_localPlayer);
    // The game panel may still be closed at this point, so inactive nodes are searched too. The
    // player is set before InitView, which walks the table from that player.
    const Ref<GameView> view = m_GamePanel->node().GetInChildren<GameView>(Inactive::Include);
    view->SetPlayer(&p_localPlayer);
    view->InitView();
}

void TutoScreenController::BuildViews(TG_Player& p_localPlayer)
{
    p_localPlayer.node().SetName(p_localPlayer.ToString());
    MatchScreenController::BuildViews(p_localPlayer);
}

void TutoScreenController::UpdateScreen(Game::GameStateType p_state)
{
    // Any other state leaves the open panel as it is.
    if (p_state == Game::GameStateType::PLAYING)
        m_screenManager->OpenPanel(m_GamePanel);
    else if (p_state == Game::GameStateType::ENDED)
        m_screenManager->OpenPanel(m_ScorePanel);
}

} // namespace tg
