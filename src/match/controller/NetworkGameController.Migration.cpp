#include "match/controller/NetworkGameController.h"
#include "framework/utilities/IListExtensions.h"
#include "match/network/HostMigrationController.h"
#include "match/network/TG_NetworkManager.h"
#include "match/scenes/SceneProxy.h"

namespace tg
{

void NetworkGameController::OnBecomeNewHost()
{
    if (!m_datasSynced)
        return OnLostHostConnection();
    m_inheritedStepIndex = LastStepRunByOldHost();
    m_nextPlayerId = CurrentPlayersNumber();
    for (TG_Player* player : m_players)
    {
        WatchSeat(*player);
        player->TakeOverAsHost();
    }
    ReaffectObjects();
    if (IsInLobby())
        Invoke(&NetworkGameController::FreeUnclaimedSeats, NetworkMigrationManager::PATIENCE_SECONDS);

    // The local player is asked again too: a choice sent to the old host may never have reached it.
    for (TG_Player* player : m_players)
        player->CheckForActionsOnCurrentStep();
    CheckForGameReady();
}

int NetworkGameController::LastStepRunByOldHost() const
{
    // A client sees whole frames of its host. In the frame in which the host runs a step, it either moves the game on
    // or leaves decisions waiting.
    const int current = m_TGGame->CurrentGameStepIndex();
    const auto hasDecision = [current](const TG_Player* p_player) {
        return std::ranges::count(p_player->PlayerActions(), current, &PlayerAction::GameStepIndex) > 0;
    };
    const bool ran = IListExtensions::Contains(m_TGGame->ExecutedStepIndex(), current) ||
                     std::ranges::any_of(m_players, hasDecision);
    return ran ? current : current - 1;
}

void NetworkGameController::ReaffectObjects()
{
    // The host has no ready button, so its own seat must be ready. So are the computers' and the absent peers'; a peer
    // that comes back is not ready again until it says so.
    for (TG_Player* player : m_players)
    {
        player->SetIsServer(true);
        player->SetIsReady(true);
        if (player->Owner())
            m_serverNetConnection = player->Owner();
        else
            player->SetType(PlayerType::IA);
    }
}

void NetworkGameController::FreeUnclaimedSeats()
{
    if (!IsInLobby() || !isServer())
        return;
    for (TG_Player* player : m_players)
        if (!player->Owner() && !player->Holder().empty())
            FreeSeat(*player);
    CheckForGameReady();
}

void NetworkGameController::OnPlayerReconnected(TG_Player& p_player, NetworkReader& p_extraData)
{
    p_player.SetIsServer(false);
    if (!p_extraData.AtEnd())
    {
        // A host that missed the peer has renamed its seat for the computer.
        const auto user = ReadIntroduction(p_extraData);
        p_player.SetName(user.playerName);
        p_player.SetAvatar(user.playerAvatar);
    }
    if (IsInLobby())
        p_player.SetIsReady(false);
}

void NetworkGameController::OnNewHostReached()
{
    // The new host may be a few frames ahead of this peer or behind it. A fresh scene binds the seats, the sequencer
    // and the screens to its objects exactly as for any peer that joins a running match.
    SceneProxy::ReloadActiveScene();
}

void NetworkGameController::EndMigrationAtGameOver()
{
    if (IsGameOver())
        TGNetworkManager().HostMigration().m_hostMigration = false;
}

} // namespace tg
