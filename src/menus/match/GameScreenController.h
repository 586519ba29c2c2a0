#pragma once

#include "views/screen/MatchScreenController.h"

namespace tg
{

/// The top panels of the scene "InGame": waiting, lobby, game, scores.
class GameScreenController final : public MatchScreenController
{
public:
    void UpdateScreen(Game::GameStateType p_state) override;

    Ref<Animator> m_InitPanel;
    Ref<Animator> m_LobbyPanel;

private:
    void BuildViews(TG_Player& p_localPlayer) override;
};

} // namespace tg
