/*
 * Seats the players on the server. The first local connection creates the host's seat, and
 * CreatePlayer and AddIA then call each other until the table is full of computers. A later peer
 * gets back the seat it held or takes over a free computer seat. When a peer leaves, the computer
 * plays on in its seat during a match, while in the lobby the seat becomes free for anyone.
 */
#include "match/controller/NetworkGameController.h"
#include "framework/utilities/IListExtensions.h"
#include "match/network/TG_NetworkManager.h"
#include "match/setup/GameManager.h"
#include "rules/database/BotNames.h"

namespace tg
{
namespace
{

/// In characters. What a peer says of its user ends up on every screen.
constexpr std::size_t MAX_NAME_LENGTH = 64;

/// The seat that this user, or else this device, holds already.
TG_Player* FindOwnSeat(const NetworkConnection& p_connection, const std::string& p_uid)
{
    // An empty id is not searched for, because computer seats have an empty id as well and would
    // match.
    if (TG_Player* named = p_uid.empty() ? nullptr : NetworkGameController::GetPlayerByUID(p_uid))
        return named;
    for (TG_Player* player : Game::Players())
        if (!player->Owner() && player->Holder() == p_connection.Identity())
            return player;
    return nullptr;
}

} // namespace

void NetworkGameController::OnServerIsReady()
{
    // An existing game is kept and just spawned on the new server.
    if (!m_TGGame)
    {
        const GameManager& manager = *GameManager::Instance();
        m_TGGame = Instantiate<Game>(m_TollgardGame, Scenes().ActiveRoot());
        m_TGGame->InitializeGame(manager.PlayerNumber(), manager.ExtentionFlags(), manager.GameMode(),
                                 manager.RandomMonuments());
    }
    TGNetworkManager().server()->Spawn(*m_TGGame);
}

TG_MessagePlayerConnection NetworkGameController::ReadIntroduction(NetworkReader& p_message)
{
    auto user = p_message.ReadLast<TG_MessagePlayerConnection>();
    // Cut after decoding, so that the limit counts characters and cannot split a multi-byte one: a
    // name of 70 characters keeps its first 64.
    user.playerName = Strings::EncodeUtf8(Strings::DecodeUtf8(user.playerName).substr(0, MAX_NAME_LENGTH));
    return user;
}

void NetworkGameController::OnServerAddNewPlayer(NetworkConnection& p_connection, short /*p_controllerId*/,
                                                 NetworkReader& p_extraData)
{
    const auto user = ReadIntroduction(p_extraData);
    // A connection has at most one seat, so a repeated request is ignored.
    if (GetPlayerByNetworkConnection(p_connection))
        return;
    if (!InitPlayer(p_connection, user))
        p_connection.Close(NetworkError::NoResources);
    CheckForGameReady();
}

bool NetworkGameController::InitPlayer(NetworkConnection& p_connection, const TG_MessagePlayerConnection& p_user)
{
    const std::string& identity = p_connection.Identity();
    // An account identity must agree with the user id the peer states. Other identities pass this
    // test and are checked against the seat's holder below.
    if (IsAccountIdentity(identity) && identity != AccountIdentity(p_user.playerUID))
        return false;

    if (TG_Player* seat = FindOwnSeat(p_connection, p_user.playerUID))
    {
        // Every peer can read a user id, so the id alone proves nothing.
        NetworkConnection* previous = seat->Owner();
        if (seat->Holder() != identity || (previous && previous->IsLocal()))
            return false;
        // The seat moves before the old connection is closed. When that connection's loss is
        // handled, no seat is found for it, so the computer does not take over the seat just
        // regained.
        GiveSeat(*seat, p_connection, p_user);
        if (previous)
            previous->Close(NetworkError::WrongConnection);
        return true;
    }

    // As long as seats are missing, nobody but the local connection is admitted, since creating
    // its seat also fills the rest of the table.
    if (CurrentPlayersNumber() < m_TGGame->PlayerNumberGame())
    {
        if (!p_connection.IsLocal())
            return false;
        m_serverNetConnection = p_connection;
        // A host seat played by the computer is spawned without an owning connection.
        return CreatePlayer(p_user, m_hostSeatType, m_hostSeatType == PlayerType::IA ? nullptr : &p_connection);
    }

    TG_Player* seat = GetUnaffectedIAPlayer();
    if (!seat)
        return false;
    // Computer seats count as ready; the person taking over has yet to confirm.
    seat->SetIsReady(false);
    GiveSeat(*seat, p_connection, p_user);
    return true;
}

void NetworkGameController::GiveSeat(TG_Player& p_player, NetworkConnection& p_connection,
                                     const TG_MessagePlayerConnection& p_user)
{
    // Authority first: a seat that turned human while still the host's would pass for the host's own player.
    TGNetworkManager().server()->AssignAuthority(p_player, p_connection);
    p_player.SetID(p_user.playerUID);
    p_player.SetName(p_user.playerName);
    p_player.SetAvatar(p_user.playerAvatar);
    p_player.SetIsServer(false);
    p_player.SetType(PlayerType::Human);
}

bool NetworkGameController::CreatePlayer(const TG_MessagePlayerConnection& p_user, PlayerType p_type,
                                         NetworkConnection* p_connection)
{
    // Picked before anything is instantiated, so running out of monuments leaves no half-built
    // player behind.
    const auto monument = m_TGGame->PickMonument();
    if (!monument)
        return false;

    auto& player = Instantiate<TG_Player>(m_TollgardPlayer, Scenes().ActiveRoot());
    player.SetGame(m_TGGame);
    player.SetID(p_user.playerUID);
    player.SetName(p_user.playerName);
    player.SetOrder(m_nextPlayerId++);
    player.SetAvatar(p_user.playerAvatar);
    player.SetType(p_type);
    player.SetMonumentID(monument->id);
    player.SetMonumentFace(monument->face);
    player.SetIsServer(true);
    player.node().SetName(player.DisplayedName());
    WatchSeat(player);
    TGNetworkManager().server()->Spawn(player, p_connection);

    // If numbering starts at 0 in a game of 4, the first seat gets order 0 and the nested calls
    // add 1, 2 and 3. The last one finds 4 < 4 false and ends the chain.
    if (m_nextPlayerId < m_TGGame->PlayerNumberGame())
        AddIA();
    return true;
}

// Also needed after a host migration, where the new host did not create the seats itself.
void NetworkGameController::WatchSeat(TG_Player& p_player)
{
    p_player.OnReadyStateChanged.Add(this, &NetworkGameController::CheckForGameReady);
    p_player.OnPlayerActionDone.Add(this, &NetworkGameController::HandleOnPlayerActionDone);
}

void NetworkGameController::AddIA()
{
    // The names are loaded and shuffled once, then taken from the end, so no list entry is handed
    // out twice. Online, or when the list runs out, the name stays empty.
    if (!m_botNames && m_TGGame->GameMode() == GameMode::Local)
    {
        m_botNames = BotNames::Shared().Names();
        IListExtensions::Shuffle(*m_botNames);
    }
    std::string name;
    if (m_botNames && !m_botNames->empty())
    {
        name = m_botNames->back();
        m_botNames->pop_back();
    }
    CreatePlayer({name, "", TG_Player::AVATAR_IA}, PlayerType::IA, nullptr);
}

TG_Player* NetworkGameController::GetUnaffectedIAPlayer()
{
    std::vector<TG_Player*> free;
    // A seat with an id or a holder is reserved for a peer that may return, so it is not offered
    // to a newcomer.
    for (TG_Player* player : Players())
        if (player->isIA() && player->ID().empty() && player->Holder().empty())
            free.push_back(player);
    return free.empty() ? nullptr : free[Random::Range(0, static_cast<int>(free.size()))];
}

void NetworkGameController::OnPlayerDisconnectedToServer(NetworkConnection& p_connection)
{
    TG_Player* player = GetPlayerByNetworkConnection(p_connection);
    if (!player)
        return;
    NetworkServer& server = *TGNetworkManager().server();
    // The seat turns into a computer's before the authority is removed, the reverse of GiveSeat,
    // so that it is never a human seat owned by the host.
    player->SetType(PlayerType::IA);
    player->SetIsServer(true);
    server.RemoveAuthority(*player);

    if (m_TGGame->GameState() == Game::GameStateType::PLAYING)
    {
        // The id is left in place, which lets FindOwnSeat find the seat if the peer returns.
        player->SetName(Format("{0} (IA)", player->DisplayedName()));
        player->MakeIAPlay();
    }
    else if (IsInLobby())
        FreeSeat(*player);
    CheckForGameReady();
}

void NetworkGameController::FreeSeat(TG_Player& p_player)
{
    TGNetworkManager().server()->Release(p_player);
    p_player.SetID("");
    p_player.SetName("");
    // A free seat must not hold up the start, and ComputeLobbyState asks every seat to be ready.
    p_player.SetIsReady(true);
}

} // namespace tg
