/*
 * Connects the controller to the network manager and gathers the game and its players until the
 * match is ready on this peer. Enabling it installs spawn and event handlers, then launches the
 * match once a game scene is active, or takes over a connection that has already reached a new
 * host. The game and the player objects then arrive one by one, and each arrival calls
 * CheckResyncPlayersDatas; the one that completes the set raises OnGameDatasReady. Disabling
 * removes the handlers, and destroying closes the connection.
 */
#include "match/controller/NetworkGameController.h"

#include "match/MatchShell.h"
#include "match/controller/GameStatusDebug.h"
#include "match/network/HostMigrationController.h"
#include "match/network/TG_NetworkManager.h"
#include "match/scenes/ScenesName.h"
#include "match/setup/GameManager.h"
#include "match/steps/GameStepController.h"
#include "services/account/S_User.h"

namespace tg
{
namespace
{

PerEngine<Ref<NetworkGameController>> s_instance;

// Returns the first match in order of arrival, passing over null seats; null when nobody matches.
template <class Predicate> TG_Player* FindPlayer(Predicate p_predicate)
{
    for (TG_Player* player : Game::Players())
        if (player && p_predicate(*player))
            return player;
    return nullptr;
}

} // namespace

NetworkGameController* NetworkGameController::Instance() { return *s_instance; }

TG_NetworkManager& NetworkGameController::TGNetworkManager()
{
    return *Ref<TG_NetworkManager>(TG_NetworkManager::Instance());
}

std::string NetworkGameController::GameID() const
{
    const auto& match = TGNetworkManager().CurrentMatch();
    return match ? std::to_string(match->networkId) : "";
}

std::string NetworkGameController::GameName() const { return TGNetworkManager().CurrentMatchname(); }

void NetworkGameController::PrintStatus() const { GameStatusDebug::PrintStateDebug(); }

bool NetworkGameController::IsOnlineMatch() const
{
    return GameManager::IsOnlineMode(GameManager::Instance()->GameMode());
}

int NetworkGameController::SequencerStepIndex() const
{
    // A new host answers for the step its predecessor was at, even while its own views are still catching up.
    const GameStepController* sequencer = GameStepController::Instance();
    // With an inherited step of 7, the answer is 7 while the sequencer is at 3 or absent, and
    // follows the sequencer from 8 on.
    return std::max(sequencer ? sequencer->CurrentGameStepIndex() : -1, m_inheritedStepIndex);
}

TG_Player* NetworkGameController::GetPlayerByUID(const std::string& p_uid)
{
    return FindPlayer([&](const TG_Player& p_player) { return p_player.ID() == p_uid; });
}

TG_Player* NetworkGameController::GetPlayerByNetworkConnection(const NetworkConnection& p_connection)
{
    return FindPlayer([&](const TG_Player& p_player) { return p_player.Owner() == &p_connection; });
}

TG_Player* NetworkGameController::LocalPlayer() { return FindPlayer(std::mem_fn(&TG_Player::IsLocalHumanPlayer)); }

// Life cycle

void NetworkGameController::Awake()
{
    *s_instance = this;
    MatchContext::SetCurrent(this);
}

void NetworkGameController::OnEnable()
{
    MatchShell::Current().OnKeepScreenAwake.Raise(true);
    // Players already in the scene, inactive ones included, are taken in unless listed, so
    // enabling again adds nobody twice.
    for (TG_Player* player : Scenes().FindAll<TG_Player>(Inactive::Include))
        if (std::ranges::count(m_players, player, &Ref<TG_Player>::Get) == 0)
            m_players.emplace_back(player);

    TGNetworkManager().m_spawnHandlers = {
        {"Game", [this]() -> Game& { return Instantiate<Game>(m_TollgardGame, Scenes().ActiveRoot()); }},
        {"TG_Player",
         [this]() -> TG_Player& { return Instantiate<TG_Player>(m_TollgardPlayer, Scenes().ActiveRoot()); }},
    };
    // Handlers must be in place before Launch, which can start the connection whose events they
    // receive.
    Subscribe(true);

    if (ScenesName::IsGameScene(Scenes().ActiveSceneName()))
        Launch();
    else
        Scenes().OnActiveSceneChanged.Add(this, &NetworkGameController::HandleActiveSceneChanged);
}

void NetworkGameController::OnDisable()
{
    Scenes().OnActiveSceneChanged.RemoveAll(this);
    // TGNetworkManager() dereferences the manager, so nothing below may run once it is gone.
    if (!TG_NetworkManager::Instancied())
        return;
    Subscribe(false);
    TGNetworkManager().m_spawnHandlers.clear();
}

void NetworkGameController::OnDestroy()
{
    m_players.clear();
    // After a migration the connection to the new host must outlive this scene, because the next
    // controller's Launch carries on with it through FollowNewHost.
    if (!TG_NetworkManager::Instancied() || TGNetworkManager().HostMigration().HasReachedNewHost())
        return;
    // However the scene was left, neither its connection nor a request for one may outlive it.
    TG_NetworkManager& manager = TGNetworkManager();
    manager.Shutdown();
    manager.StopMatchMaker();
    manager.CleanCurrentMatch();
    manager.CreatingMatch = false;
}

// One list serves both adding and removing, so a handler entered here is also removed in
// OnDisable.
void NetworkGameController::Subscribe(bool p_subscribe)
{
    using Self = NetworkGameController;
    const auto on = [&](auto& p_event, auto p_handler) {
        if (p_subscribe)
            p_event.Add(this, p_handler);
        else
            p_event.Remove(this, p_handler);
    };

    TG_NetworkManager& manager = TGNetworkManager();
    on(manager.OnServerIsReadyDelegate, &Self::OnServerIsReady);
    on(manager.OnServerAddNewPlayerDelegate, &Self::OnServerAddNewPlayer);
    on(manager.OnServerLostConnectionClientDelegate, &Self::OnPlayerDisconnectedToServer);
    on(manager.OnServerErrorDelegate, &Self::OnServerError);
    on(manager.OnStopServerDelegate, &Self::OnStopServer);
    on(manager.OnLostHostConnectionDelegate, &Self::OnLostHostConnection);
    on(manager.OnClientStartedDelegate, &Self::OnStartClient);
    on(manager.OnClientConnectDelegate, &Self::OnClientConnect);
    on(manager.OnClientDisconnectDelegate, &Self::OnClientDisconnect);
    on(manager.OnClientErrorDelegate, &Self::OnClientError);
    on(manager.OnClientStoppedDelegate, &Self::OnClientStopped);
    on(manager.OnCreateOnlineMatchDelegate, &Self::OnCreateOnlineMatch);
    on(manager.OnJoinOnlineMatchDelegate, &Self::OnJoinOnlineMatch);
    on(manager.OnDropConnectionRequestDelegate, &Self::OnDropConnectionRequest);
    on(manager.OnMatchDestroyedDelegate, &Self::OnMatchDestroyed);

    HostMigrationController& migration = manager.HostMigration();
    on(migration.OnBecomeNewHostDelegate, &Self::OnBecomeNewHost);
    on(migration.OnPlayerReconnectedDelegate, &Self::OnPlayerReconnected);
    on(migration.OnNewHostReachedDelegate, &Self::OnNewHostReached);
    // Finding no successor is handled in the same way as losing the host.
    on(migration.OnNoHostFoundDelegate, &Self::OnLostHostConnection);

    on(TG_Player::OnNewPlayerSpawnedDelegate(), &Self::HandleOnNewPlayerSpawn);
    on(TG_Player::OnNewPlayerLocalPlayerDelegate(), &Self::HandleOnNewPlayerLocalPlayer);
    on(Game::OnGameNetBehaviourSyncDelegate(), &Self::HandleOnGameNetBehaviourSync);
}

void NetworkGameController::HandleActiveSceneChanged()
{
    if (!ScenesName::IsGameScene(Scenes().ActiveSceneName()))
        return;
    // Unsubscribes first, so that a later scene change cannot launch the match again.
    Scenes().OnActiveSceneChanged.RemoveAll(this);
    Launch();
}

void NetworkGameController::Launch()
{
    HostMigrationController& migration = TGNetworkManager().HostMigration();
    if (!migration.HasReachedNewHost())
        return GameManager::Instance()->LaunchGame();
    // The client is already running after a migration, so its start handler is called by hand: it
    // registers HostLeave and starts the timeout for this controller. Only then are the new host's
    // objects let in.
    OnStartClient();
    migration.FollowNewHost();
}

// Joining

void NetworkGameController::OnStartClient()
{
    TGNetworkManager().client()->RegisterHandler(
        TG_MsgType::HostLeave,
        [self = Ref<NetworkGameController>(this)](NetworkConnection&, NetworkReader&) { self->OnHostLeave(); });
    // CheckResyncPlayersDatas cancels this once the game and its seats are complete; with the
    // default of 8, a client still waiting after 8 seconds runs OnTimeOutSyncGame.
    Invoke(&NetworkGameController::OnTimeOutSyncGame, TIME_OUT_GAME_SYNC);
}

void NetworkGameController::OnClientConnect()
{
    // Should the host be lost, its successor is told the same when the seat is claimed back.
    TGNetworkManager().HostMigration().SetClaimData(Encode(Introduction()));
    TGNetworkManager().client()->AddPlayer(0, Encode(Introduction()));
}

TG_MessagePlayerConnection NetworkGameController::Introduction() const
{
    if (m_user)
        return *m_user;
    const S_User& user = *S_User::Instance();
    return {user.Username(), user.UserUID(), user.AvatarID()};
}

void NetworkGameController::HandleOnGameNetBehaviourSync(Game& p_game)
{
    if (m_TGGame && m_TGGame != &p_game)
        throw ProtocolError("A second game object");
    m_TGGame = p_game;
    p_game.OnGameStepUpdated.Add(this, &NetworkGameController::EndMigrationAtGameOver);
    // Called directly as well, since the game may arrive when it is already over.
    EndMigrationAtGameOver();
    DisableNetworkDestruction();
    CheckResyncPlayersDatas();
}

void NetworkGameController::HandleOnNewPlayerSpawn(TG_Player& p_player)
{
    if (std::ranges::count(m_players, &p_player, &Ref<TG_Player>::Get) > 0)
        return;
    // The game must have arrived first, as it sets the number of seats. In a game for 4, orders 0
    // to 3 are accepted once each; a 4, or a second 2, throws.
    if (!m_TGGame || p_player.Order() < 0 || p_player.Order() >= m_TGGame->PlayerNumberGame() ||
        GetPlayerByOrder(p_player.Order()))
        throw ProtocolError("A seat that the game does not have");
    m_players.emplace_back(p_player);
    DisableNetworkDestruction();
    CheckResyncPlayersDatas();
}

bool NetworkGameController::ReadyForResync() const
{
    // Can hold only until the first sync. It needs a full game, every player reporting
    // VarSyncReady, and at least one player under this peer's authority.
    return !m_datasSynced && isGameFull() && std::ranges::all_of(m_players, &TG_Player::VarSyncReady) &&
           std::ranges::any_of(m_players, &TG_Player::hasAuthority);
}

void NetworkGameController::CheckResyncPlayersDatas()
{
    if (!ReadyForResync())
        return;
    CancelInvoke(&NetworkGameController::OnTimeOutSyncGame);
    // Refreshing one player looks at its neighbours.
    for (TG_Player* player : m_players)
        player->SetGame(m_TGGame);
    // Kept apart from the loop above: SyncPlayer looks at neighbours, which must all have their
    // game by then.
    for (TG_Player* player : m_players)
        player->SyncPlayer(*m_TGGame);
    // Set before raising, so that listeners see AreDatasSynced as true and a nested call stops at
    // ReadyForResync.
    m_datasSynced = true;
    OnGameDatasReady.Raise(*m_TGGame);
}

} // namespace tg
