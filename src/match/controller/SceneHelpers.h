#pragma once

#include "match/controller/NetworkGameController.h"
#include "match/scenes/ScenesName.h"

namespace tg
{

struct Power;

/// Holds a match scene's controller back until the scene "InGame" has become the active one.
class StartGameControllerNetwork final : public Component
{
public:
    /// Enabling the controller launches the match.
    void StartSession() { m_gameCtrl->node().SetActive(true); }

    Ref<NetworkGameController> m_gameCtrl;

private:
    void OnEnable() override
    {
        Scenes().OnActiveSceneChanged.Add(this, &StartGameControllerNetwork::HandleSceneChanged);
    }
    void OnDisable() override { Scenes().OnActiveSceneChanged.RemoveAll(this); }
    void HandleSceneChanged()
    {
        if (Scenes().ActiveSceneName() == ScenesName::GameScene)
            StartSession();
    }
};

/// The local player's ready flag, as a target for a control.
class LocalPlayerController final : public Component
{
public:
    static TG_Player* LocalPlayer() { return NetworkGameController::LocalPlayer(); }
    /// Flips the flag, whatever the control shows.
    void SetReadyState(bool)
    {
        if (TG_Player* player = LocalPlayer())
            player->SetIsReady(!player->IsReady());
    }
};

/// A networked object without state, which checks a card against a hand.
class NetworkPowerController final : public NetworkBehaviour
{
public:
    NetworkPowerController() : NetworkBehaviour("NetworkPowerController") {}

    Game* TGGame() const { return m_networkGameCtrl ? m_networkGameCtrl->TG_Game() : nullptr; }
    bool IsCardValidForPlayer(int p_cardID, const TG_Player& p_player) const
    {
        return TGGame() && TGGame()->IsCardInHand(p_player.Order(), p_cardID);
    }
    /// Powers are the rules agent's business.
    void ExecutePower(const Power&, TG_Player&) {}

    Ref<NetworkGameController> m_networkGameCtrl;
};

} // namespace tg
