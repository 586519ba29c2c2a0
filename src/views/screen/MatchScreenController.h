#pragma once

#include "framework/Framework.h"
#include "rules/state/Game.h"

namespace tg
{

class Animator;
class BasePlayerView;
class NetworkGameController;
class ScreenManager;

/// Builds the views of a match scene once the match and the local player are known, and from then on keeps the top
/// panel in step with the game's state. It must be enabled before the controller that launches the match.
class MatchScreenController : public Component
{
public:
    virtual void UpdateScreen(Game::GameStateType p_state) = 0;

    Ref<NetworkGameController> m_gameCtrl;
    Ref<ScreenManager> m_screenManager;
    /// Has the `GameView` on or below it.
    Ref<Animator> m_GamePanel;
    Ref<Animator> m_ScorePanel;
    Ref<BasePlayerView> m_backgroundMonumentView;

protected:
    /// Runs once.
    virtual void BuildViews(TG_Player& p_localPlayer);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleGameDatasReady(Game& p_game);

    Ref<Game> m_game;
};

/// That of a tutorial, which has no lobby.
class TutoScreenController final : public MatchScreenController
{
public:
    void UpdateScreen(Game::GameStateType p_state) override;

private:
    void BuildViews(TG_Player& p_localPlayer) override;
};

} // namespace tg
