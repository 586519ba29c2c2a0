/*
 * Hands the local player to the lobby view and opens the top panel that fits the game state.
 */
#include "menus/match/GameScreenController.h"

#include "menus/lobby/LobbyView.h"
#include "platform/engine/animation/Animator.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

void GameScreenController::BuildViews(TG_Player& p_localPlayer)
{
    MatchScreenController::BuildViews(p_localPlayer);
    // The lobby panel may still be inactive when the views are built, and a plain search would
    // then miss the view.
    const Ref<LobbyView> lobby = m_LobbyPanel->node().GetInChildren<LobbyView>(Inactive::Include);
    lobby->SetPlayer(&p_localPlayer);
    lobby->InitView();
}

void GameScreenController::UpdateScreen(Game::GameStateType p_state)
{
    switch (p_state)
    {
    case Game::GameStateType::LOBBY: return m_screenManager->OpenPanel(m_LobbyPanel);
    case Game::GameStateType::PLAYING: return m_screenManager->OpenPanel(m_GamePanel);
    case Game::GameStateType::ENDED: return m_screenManager->OpenPanel(m_ScorePanel);
    // A state without a panel of its own shows the waiting panel.
    default: return m_screenManager->OpenPanel(m_InitPanel);
    }
}

} // namespace tg
