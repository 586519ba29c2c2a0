/*
 * Tells whether the lobby can start and deals out monuments. Lobby changes lead to
 * CheckForGameReady, which recomputes the state and reports it when it differs from the last one.
 * Monuments change hands on the server alone, and only in the lobby.
 */
#include "match/controller/NetworkGameController.h"
#include "match/network/TG_NetworkManager.h"

namespace tg
{
namespace
{

void GiveMonument(TG_Player& p_player, int p_monumentID, char p_face)
{
    if (p_player.MonumentID() != p_monumentID)
        p_player.SetMonumentID(p_monumentID);
    if (p_player.MonumentFace() != p_face)
        p_player.SetMonumentFace(p_face);
}

} // namespace

bool NetworkGameController::isGameFull() const
{
    // A game whose player number is still 0 is not full, although 0 players would equal it.
    return m_TGGame && m_TGGame->PlayerNumberGame() != 0 && CurrentPlayersNumber() == m_TGGame->PlayerNumberGame();
}

NetworkGameController::LobbyState NetworkGameController::ComputeLobbyState() const
{
    if (!m_TGGame)
        return LobbyState::NOT_INIT;
    // Counts the seats for which isIA is false. Online, computers can fill the table but do not
    // count towards the minimum.
    const auto humans = std::ranges::count(m_players, false, &TG_Player::isIA);
    if (CurrentPlayersNumber() < m_TGGame->PlayerNumberGame() ||
        (IsOnlineMatch() && humans < PLAYERS_MINIMUM_IN_ONLINE_GAME))
        return LobbyState::NOT_ENOUGH_PLAYER;
    return std::ranges::all_of(m_players, &TG_Player::IsReady) ? LobbyState::READY : LobbyState::PLAYERS_NOT_READY;
}

void NetworkGameController::CheckForGameReady()
{
    const LobbyState state = ComputeLobbyState();
    if (std::exchange(m_lobbyState, state) != state)
        OnGameReadyStateChanged.Raise(state);
}

void NetworkGameController::StartGame()
{
    if (!m_TGGame)
        return;
    TGNetworkManager().SetCurrentMatchPrivate();
    m_TGGame->StartGame();
}

void NetworkGameController::SwapMonument(int p_monumentID, char p_face, TG_Player& p_player)
{
    if (!isServer() || !IsInLobby() || m_TGGame->RandomMonuments() || (p_face != 'A' && p_face != 'B'))
        return;

    // If a player with monument 3 asks for 5, a free 5 leaves the pick list and 3 returns to it.
    // If a computer holds 5, it receives 3. A human holder keeps it and the asker gets an error.
    // Asking for one's own monument changes just the face.
    TG_Player* holder = Game::GetPlayerByMonument(p_monumentID);
    if (!holder)
    {
        if (!m_TGGame->RemovePickMonument(p_monumentID))
            return;
        m_TGGame->ReleasePickMonument(p_player.MonumentID());
    }
    else if (holder != &p_player)
    {
        if (!holder->isIA())
            return p_player.CallRpcMessageFromServer(RPCNetworkMessage::SELECT_MONUMENT_ERROR);
        // Must come before the player's own change, which overwrites the values passed here.
        GiveMonument(*holder, p_player.MonumentID(), p_player.MonumentFace());
    }
    GiveMonument(p_player, p_monumentID, p_face);
}

void NetworkGameController::RedistributeMonuments()
{
    if (!isServer() || !IsInLobby())
        return;
    m_TGGame->BuildMonumentList();
    for (TG_Player* player : m_players)
        if (const auto monument = m_TGGame->PickMonument())
            GiveMonument(*player, monument->id, monument->face);
}

} // namespace tg
