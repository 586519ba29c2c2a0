#pragma once

#include "match/network/TG_Messages.h"
#include "platform/engine/scene/Node.h"
#include "rules/model/PlayerAction.h"
#include "rules/state/Game.h"
#include "rules/state/MatchContext.h"
#include "rules/state/TG_Player.h"

namespace tg
{

class TG_NetworkManager;
enum class NetworkError : int;

/// Ties a match's connection to its rules: seats the players, runs the steps on the host, ranks, and leaves. One lives
/// in each match scene, and enabling it launches the match.
class NetworkGameController final : public Component, private MatchContext
{
public:
    static constexpr const char* TAG = "TG-NetworkGameController";
    static constexpr const char* STEP_TAG = "TG-StepProcessing";

    TG_NESTED_ENUM(LobbyState, NOT_INIT, NOT_ENOUGH_PLAYER, PLAYERS_NOT_READY, READY);

    /// That of the active match scene, or null.
    static NetworkGameController* Instance();
    static TG_NetworkManager& TGNetworkManager();

    // The match

    /// Null until it has started on this peer.
    Game* TG_Game() const { return m_TGGame; }
    bool isServer() const { return m_TGGame && m_TGGame->isServer(); }
    bool IsGameOver() const { return m_TGGame && m_TGGame->CurrentGameStep() == GameStepType::GAME_OVER; }
    /// The names of the game's current and next step types.
    std::string GameStep() const { return m_TGGame ? ToString(m_TGGame->CurrentGameStep()) : ""; }
    std::string NextGameStep() const { return m_TGGame ? ToString(m_TGGame->NextGameStep()) : ""; }
    /// Both are empty outside a relay match.
    std::string GameID() const override;
    std::string GameName() const;
    /// On the host: its own client's connection.
    NetworkConnection* ServerNetworkConnection() const { return m_serverNetConnection; }

    // Seats

    /// In order of arrival on this peer, which need not be seat order.
    static const std::vector<Ref<TG_Player>>& Players() { return Game::Players(); }
    static int CurrentPlayersNumber() { return static_cast<int>(Players().size()); }
    static TG_Player* GetPlayerByOrder(int p_order) { return MatchContext::Current().SeatByOrder(p_order); }
    static TG_Player* GetPlayerByUID(const std::string& p_uid);
    static TG_Player* GetPlayerByNetworkConnection(const NetworkConnection& p_connection);
    /// The first human that this peer decides for.
    static TG_Player* LocalPlayer();
    /// `OnGameDatasReady` has been raised.
    bool AreDatasSynced() const { return m_datasSynced; }

    // The lobby, on the host

    LobbyState CurrentLobbyState() const { return m_lobbyState; }
    void CheckForGameReady();
    bool isGameFull() const;
    void StartGame();
    void SwapMonument(int p_monumentID, char p_face, TG_Player& p_player) override;
    void RedistributeMonuments();

    // Steps

    /// What the sequencer runs for each step, on every peer.
    void GameStepProcessing(GameStepType p_step, int p_index);

    // Wars and ranking, on any peer

    static WarResultType GetWarResult(const SnapWarTokens& p_self, const SnapWarTokens& p_opponent)
    {
        return tg::GetWarResult(p_self, p_opponent);
    }
    static WarResultType GetWarResult(int p_self, int p_opponent) { return tg::GetWarResult(p_self, p_opponent); }
    /// Every player's scores and `Position`.
    static void CalculCurrentScores();
    /// By total score, then by gold.
    static std::vector<TG_Player*> GetPlayerSortedByClassement();
    static bool ExEaqoPlayers(const TG_Player& p_first, const TG_Player& p_second);

    // Leaving

    /// What every leave button calls.
    void DisconnectAndLeave();
    void Disconnect(bool p_showMessage, const std::string& p_title = {}, const std::string& p_text = {});

    /// Once, when the game and all its seats have started on this peer and one of them is this peer's.
    Event<Game&> OnGameDatasReady;
    Event<LobbyState> OnGameReadyStateChanged;

    Template m_TollgardGame;
    Template m_TollgardPlayer;
    /// Who asks for a seat; by default the signed-in user.
    std::optional<TG_MessagePlayerConnection> m_user;
    /// `IA` leaves the host's own seat to the computer too.
    PlayerType m_hostSeatType = PlayerType::Human;
    /// Seconds for which a client waits for the game and its seat.
    float TIME_OUT_GAME_SYNC = 8;
    int PLAYERS_MINIMUM_IN_ONLINE_GAME = 2;

private:
    const std::vector<Ref<TG_Player>>& Seats() const override { return m_players; }
    int SequencerStepIndex() const override;
    bool IsOnlineMatch() const override;
    void PrintStatus() const override;

    // NetworkGameController.cpp
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Subscribe(bool p_subscribe);
    void HandleActiveSceneChanged();
    void Launch();
    void OnStartClient();
    void OnClientConnect();
    TG_MessagePlayerConnection Introduction() const;
    void HandleOnGameNetBehaviourSync(Game& p_game);
    void HandleOnNewPlayerSpawn(TG_Player& p_player);
    void HandleOnNewPlayerLocalPlayer() { CheckResyncPlayersDatas(); }
    bool ReadyForResync() const;
    void CheckResyncPlayersDatas();

    // NetworkGameController.Seats.cpp
    void OnServerIsReady();
    void OnServerAddNewPlayer(NetworkConnection& p_connection, short p_controllerId, NetworkReader& p_extraData);
    /// False when there is no seat for this connection.
    bool InitPlayer(NetworkConnection& p_connection, const TG_MessagePlayerConnection& p_user);
    bool CreatePlayer(const TG_MessagePlayerConnection& p_user, PlayerType p_type, NetworkConnection* p_connection);
    void AddIA();
    static TG_Player* GetUnaffectedIAPlayer();
    void WatchSeat(TG_Player& p_player);
    void GiveSeat(TG_Player& p_player, NetworkConnection& p_connection, const TG_MessagePlayerConnection& p_user);
    void OnPlayerDisconnectedToServer(NetworkConnection& p_connection);
    /// In the lobby: the seat becomes a computer's that any newcomer may take.
    void FreeSeat(TG_Player& p_player);
    /// A peer's name, cut to length, its user id and its avatar.
    static TG_MessagePlayerConnection ReadIntroduction(NetworkReader& p_message);

    // NetworkGameController.Lobby.cpp
    LobbyState ComputeLobbyState() const;
    bool IsInLobby() const { return m_TGGame && m_TGGame->GameState() == Game::GameStateType::LOBBY; }

    // NetworkGameController.Steps.cpp
    void ProcessServerStep(GameStepType p_step);
    void ProcessStep(GameStepType p_step, bool p_inherited);
    static bool AllActionsDone();
    void GoToNextGameStep();
    void HandleOnPlayerActionDone();
    static void FireGameEvent(const GameEvent& p_event);
    static void AddActionsToPlayers(PlayerActionEvent p_event);
    void ApplyCardAction(TG_Player& p_player);
    void ResolveWars();

    // NetworkGameController.Migration.cpp
    void OnBecomeNewHost();
    void ReaffectObjects();
    /// In the lobby, the seats of the peers that have not come back after a migration.
    void FreeUnclaimedSeats();
    int LastStepRunByOldHost() const;
    void OnPlayerReconnected(TG_Player& p_player, NetworkReader& p_extraData);
    void OnNewHostReached();
    void EndMigrationAtGameOver();

    // NetworkGameController.Leaving.cpp
    void OnApplicationPause(bool p_paused) override;
    /// With the texts of these keys.
    void DisconnectWith(const char* p_titleKey, const char* p_textKey = nullptr);
    static bool StopNetwork();
    static void SendHostLeaveMsg();
    static void ClearClient();
    void DisableNetworkDestruction();
    /// Unless the final scores are on show, and the player has not asked to go.
    void LeaveUnlessAtGameOver();
    void OnTimeOutSyncGame();
    void OnHostLeave();
    void OnLostHostConnection();
    void OnClientDisconnect(NetworkConnection& p_connection);
    void OnClientError(NetworkConnection& p_connection, NetworkError p_error);
    void OnClientStopped();
    void OnServerError(NetworkError p_error);
    void OnStopServer();
    void OnCreateOnlineMatch(bool p_success);
    void OnJoinOnlineMatch(bool p_success, const std::string& p_extendedInfo);
    void OnDropConnectionRequest();
    void OnMatchDestroyed(bool p_success, const std::string&);

    Ref<Game> m_TGGame;
    std::vector<Ref<TG_Player>> m_players;
    Ref<NetworkConnection> m_serverNetConnection;
    /// The names not given yet.
    std::optional<std::vector<std::string>> m_botNames;
    LobbyState m_lobbyState = LobbyState::NOT_INIT;
    int m_nextPlayerId = 0;
    /// The last step whose host work was done by a previous host.
    int m_inheritedStepIndex = -1;
    bool m_executingStep = false;
    bool m_datasSynced = false;
    bool m_leaving = false;
};

} // namespace tg
