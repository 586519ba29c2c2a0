#pragma once

#include "rules/model/PlayerAction.h"
#include "views/BasePlayerView.h"

namespace tg
{

class Image;
class Text;

/// What another player still has to decide. It shows only while the local player has nothing to decide.
class PlayerStatusView final : public BasePlayerView
{
public:
    TG_Player* localPlayer() const { return m_localPlayer; }
    void SetLocalPlayer(TG_Player* p_player);
    bool HasLocalPlayerAction() const;
    void UpdatePlayerAction(PlayerActionEvent p_decision);

    Ref<Image> m_icoAction;
    Ref<Text> m_playerName;
    Ref<Node> m_background;

private:
    void OnDestroy() override { SetLocalPlayer(nullptr); }
    void RegisterView() override;
    void UnregisterView() override;
    void Refresh();
    void UpdateName();

    Ref<TG_Player> m_localPlayer;
};

/// Tells whom everyone is waiting for: a status line for each other player.
class PlayerWaitingView final : public BasePlayerView
{
public:
    void InitOpponents();

    Template m_playerStatusTemplate;

private:
    void RegisterView() override;

    bool m_opponentsInitialized = false;
};

} // namespace tg
