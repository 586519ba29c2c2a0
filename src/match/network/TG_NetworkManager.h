#pragma once

#include "framework/Singleton.h"
#include "platform/net/NetworkManager.h"

namespace tg
{

class HostMigrationController;

/// The application's network manager: hosts or joins matches, on the local network or through the relay, and raises an
/// event for each moment of their life.
class TG_NetworkManager final : public Singleton<TG_NetworkManager, NetworkManager>
{
public:
    static constexpr const char* TAG = "TG_NetworkManager";

    /// On that port, or else on a free one. False when no port at all can be had.
    bool StartLocalHost(int p_port);
    /// What friends nearby type to join this host's match, as "address:port"; empty when they cannot join.
    std::string LocalHostAddress() const;
    bool JoinLocalGame(std::string p_address, int p_port);
    HostMigrationController& HostMigration() const { return *m_hostMigration; }

    // The match maker. Without one, a request fails at once.

    void SetupMatchmakingServer(std::string p_host, int p_port);
    void FindOnlineGames(int p_maxGames, int p_domain, bool p_ignorePrivate);
    void CreateOnlineMatch(std::string p_name, unsigned p_size, std::string p_password, int p_domain);
    void JoinOnlineMatch(int p_domain, std::uint64_t p_networkId, int p_elo, std::string p_matchName,
                         std::string p_password);
    /// These three do nothing without a current match.
    void SetCurrentMatchPrivate() { SetCurrentMatchListed(false); }
    void SetCurrentMatchPublic() { SetCurrentMatchListed(true); }
    void DestroyCurrentMatch();
    void CleanCurrentMatch();
    static void PrintMatchInfo(const MatchInfoSnapshot& p_match);

    /// The relay match that this device created or joined.
    const std::optional<MatchInfo>& CurrentMatch() const { return m_currentMatch; }
    /// These two, like `Domain`, are set from the moment of the request.
    const std::string& CurrentMatchname() const { return m_currentMatchName; }
    const std::string& CurrentMatchPassword() const { return m_currentMatchPassword; }

    bool CreatingMatch = false;
    int Domain = 0;

    Event<> OnStartHostDelegate;
    Event<> OnLostHostConnectionDelegate;

    Event<> OnStartServerDelegate;
    Event<NetworkConnection&> OnServerReceiveNewConnectionDelegate;
    Event<> OnServerIsReadyDelegate;
    Event<NetworkConnection&, short /*controller id*/, NetworkReader& /*extra data*/> OnServerAddNewPlayerDelegate;
    /// The connection's objects live on.
    Event<NetworkConnection&> OnServerLostConnectionClientDelegate;
    Event<NetworkError> OnServerErrorDelegate;
    Event<> OnStopServerDelegate;

    Event<> OnClientStartedDelegate;
    Event<NetworkConnection&> OnClientConnectDelegate;
    /// After `OnClientStoppedDelegate`.
    Event<NetworkConnection&> OnClientDisconnectDelegate;
    Event<NetworkConnection&, NetworkError> OnClientErrorDelegate;
    Event<> OnClientStoppedDelegate;

    Event<int /*domain*/> OnLookingForMatchsDelegate;
    Event<bool /*success*/, const std::string&, const std::vector<MatchInfoSnapshot>&, int /*domain*/>
        OnListOnlineMatchsInDomainDelegate;
    Event<> OnCreatingOnlineMatchDelegate;
    Event<bool /*success*/> OnCreateOnlineMatchDelegate;
    Event<bool /*success*/, const std::string&> OnJoinOnlineMatchDelegate;
    /// The relay has dropped this host, or has gone.
    Event<bool /*success*/, const std::string&> OnDropConnectionRequestDelegate;
    Event<bool /*success*/, const std::string&> OnMatchDestroyedDelegate;

private:
    void Awake() override;

    void OnStartHost() override { OnStartHostDelegate.Raise(); }
    void OnStopHost() override;
    void OnStartServer() override;
    void OnServerConnect(NetworkConnection& p_connection) override;
    void OnServerDisconnect(NetworkConnection& p_connection) override;
    void OnServerReady(NetworkConnection& p_connection) override;
    void OnServerAddPlayer(NetworkConnection& p_connection, short p_controllerId, NetworkReader& p_extraData) override;
    void OnServerError(NetworkError p_error) override;
    void OnStopServer() override;
    void OnStartClient(NetworkClient&) override { OnClientStartedDelegate.Raise(); }
    void OnClientConnect(NetworkConnection& p_connection) override;
    void OnClientDisconnect(NetworkConnection& p_connection) override;
    void OnClientError(NetworkConnection& p_connection, NetworkError p_error) override;
    void OnStopClient() override;

    /// Notes the request, and answers a fresh match maker for it.
    MatchMaker* BeginMatchRequest(int p_domain, std::string p_name, std::string p_password);
    void OnMatchCreate(bool p_success, const std::string& p_extendedInfo, const MatchInfo& p_match);
    void OnMatchJoined(bool p_success, const std::string& p_extendedInfo, const MatchInfo& p_match);
    void OnDestroyMatch(bool p_success, const std::string& p_extendedInfo);
    void SetCurrentMatchListed(bool p_listed);

    Ref<HostMigrationController> m_hostMigration;
    std::optional<MatchInfo> m_currentMatch;
    std::string m_currentMatchName;
    std::string m_currentMatchPassword;
    /// The running match maker still points at the old one.
    bool m_matchServerChanged = false;
};

} // namespace tg
