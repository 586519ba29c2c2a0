/*
 * Turns requests to host or join a match into calls on the base network manager, and its callbacks
 * into events for the rest of the game. A local match goes straight to StartHost or StartClient. A
 * relay match first goes through the match maker, whose answer arrives in OnMatchCreate or
 * OnMatchJoined and only then opens the relay. Domain, name and password are noted when the
 * request is made, the match itself when it succeeds. CleanCurrentMatch empties these four
 * together, and the stop, disconnect and client error handlers call it.
 */
#include "match/network/TG_NetworkManager.h"

#include "framework/trace/Trace.h"
#include "match/network/HostMigrationController.h"
#include "platform/cloud/App.h"
#include "platform/net/relay/RelayMatchMaker.h"
#include "platform/net/transport/TcpTransport.h"
#include "services/account/S_User.h"
#include "services/cloud/Cloud.h"

namespace tg
{
namespace
{

constexpr const char* NO_MATCH_MAKER = "There is no match maker";

} // namespace

void TG_NetworkManager::Awake()
{
    m_hostMigration = node().GetOrAdd<HostMigrationController>();
    m_hostMigration->m_manager = this;
    m_migrationManager = m_hostMigration;
    m_makeMatchMaker = [](const std::string& p_host, int p_port) {
        return std::make_unique<RelayMatchMaker>(Cloud::cloudApp().link, p_host, p_port);
    };
}

bool TG_NetworkManager::StartLocalHost(int p_port)
{
    // Drops what an earlier relay match left behind; otherwise OnServerError would take a timeout
    // in this local game for a lost relay.
    CleanCurrentMatch();
    m_networkAddress = "localhost";
    m_networkPort = p_port;
    if (StartHost())
        return true;
    // A second try makes sense only after a fixed port: with 7777 taken, port 0 is tried next,
    // while a request for 0 has already had that try.
    if (p_port <= 0)
        return false;
    // Another program holds the port. Any free one will do: the lobby shows it to the friends who join.
    m_networkPort = 0;
    if (!StartHost())
        return false;
    Trace::TLogInfo(TAG, "Port {0} is taken; the match listens on port {1}", p_port, m_networkPort);
    return true;
}

std::string TG_NetworkManager::LocalHostAddress() const
{
    if (!server() || m_networkPort <= 0)
        return {};
    const std::string address = TcpTransport::LocalNetworkAddress();
    return address.empty() ? address : address + ":" + std::to_string(m_networkPort);
}

bool TG_NetworkManager::JoinLocalGame(std::string p_address, int p_port)
{
    CleanCurrentMatch();
    m_networkAddress = std::move(p_address);
    m_networkPort = p_port;
    return StartClient();
}

// Host and client

void TG_NetworkManager::OnStopHost()
{
    // Raised before the clean-up, unlike the events of OnStopServer and OnStopClient, so this
    // handler does not itself take the match details from its listeners.
    OnLostHostConnectionDelegate.Raise();
    CleanCurrentMatch();
}

void TG_NetworkManager::OnStartServer()
{
    Trace::TLogInfo(TAG, "Server started");
    OnStartServerDelegate.Raise();
}

void TG_NetworkManager::OnServerConnect(NetworkConnection& p_connection)
{
    if (p_connection.MayNote())
        Trace::TLogInfo(TAG, "New client connected (id:{0})", p_connection.connectionId());
    OnServerReceiveNewConnectionDelegate.Raise(p_connection);
}

void TG_NetworkManager::OnServerDisconnect(NetworkConnection& p_connection)
{
    if (p_connection.MayNote())
        Trace::TLogInfo(TAG, "Client disconnect from server (id:{0})", p_connection.connectionId());
    OnServerLostConnectionClientDelegate.Raise(p_connection);
}

void TG_NetworkManager::OnServerReady(NetworkConnection& p_connection)
{
    NetworkManager::OnServerReady(p_connection);
    if (p_connection.MayNote())
        Trace::TLogInfo(TAG, "Client ready (id:{0})", p_connection.connectionId());
    OnServerIsReadyDelegate.Raise();
}

void TG_NetworkManager::OnServerAddPlayer(NetworkConnection& p_connection, short p_controllerId,
                                          NetworkReader& p_extraData)
{
    if (p_connection.MayNote())
        Trace::TLogInfo(TAG, "Player {0} asked for (id:{1})", p_controllerId, p_connection.connectionId());
    OnServerAddNewPlayerDelegate.Raise(p_connection, p_controllerId, p_extraData);
}

void TG_NetworkManager::OnServerError(NetworkError p_error)
{
    // A timeout during a relay match means that the relay was lost, so it goes out as a dropped
    // connection. Without a current match, as in a local game, the same timeout is an ordinary
    // server error.
    if (m_currentMatch && p_error == NetworkError::Timeout)
        OnDropConnectionRequestDelegate.Raise(true, "");
    else
        OnServerErrorDelegate.Raise(p_error);
}

void TG_NetworkManager::OnStopServer()
{
    // Listeners of the stop event find no current match. Cleaning up more than once is fine, as it
    // only empties fields, so it does not matter whether stopping the client has already done it.
    StopClient();
    Trace::TLogInfo(TAG, "Server stopped");
    CleanCurrentMatch();
    OnStopServerDelegate.Raise();
}

void TG_NetworkManager::OnClientConnect(NetworkConnection& p_connection)
{
    NetworkManager::OnClientConnect(p_connection);
    Trace::TLogInfo(TAG, "Connected to the host (id:{0})", p_connection.connectionId());
    OnClientConnectDelegate.Raise(p_connection);
}

void TG_NetworkManager::OnClientDisconnect(NetworkConnection& p_connection)
{
    NetworkManager::OnClientDisconnect(p_connection);
    CleanCurrentMatch();
    OnClientDisconnectDelegate.Raise(p_connection);
}

void TG_NetworkManager::OnClientError(NetworkConnection& p_connection, NetworkError p_error)
{
    CleanCurrentMatch();
    OnClientErrorDelegate.Raise(p_connection, p_error);
}

void TG_NetworkManager::OnStopClient()
{
    CleanCurrentMatch();
    OnClientStoppedDelegate.Raise();
}

// The match maker

void TG_NetworkManager::SetupMatchmakingServer(std::string p_host, int p_port)
{
    // The flag adds up changes until a request uses it: going from host A to B and back to A
    // before a listing still leaves it set. The comparison has to run before p_host is moved from.
    m_matchServerChanged |= p_host != m_matchHost || p_port != m_matchPort;
    m_matchHost = std::move(p_host);
    m_matchPort = p_port;
}

void TG_NetworkManager::FindOnlineGames(int p_maxGames, int p_domain, bool p_ignorePrivate)
{
    // The domain is captured because the match maker's answer does not carry it, and listeners
    // need it to tell the lists on this one event apart.
    const auto answer = [this, p_domain](bool p_success, const std::string& p_extendedInfo,
                                         const std::vector<MatchInfoSnapshot>& p_matches) {
        OnListOnlineMatchsInDomainDelegate.Raise(p_success, p_extendedInfo, p_matches, p_domain);
    };
    // Reading the flag also clears it, so one change of server costs one restart and later
    // listings go without.
    if (std::exchange(m_matchServerChanged, false))
        StopMatchMaker();
    OnLookingForMatchsDelegate.Raise(p_domain);
    if (MatchMaker* matchMaker = StartMatchMaker())
        matchMaker->ListMatches(0, p_maxGames, "", p_ignorePrivate, p_domain, answer);
    else
        answer(false, NO_MATCH_MAKER, {});
}

MatchMaker* TG_NetworkManager::BeginMatchRequest(int p_domain, std::string p_name, std::string p_password)
{
    Domain = p_domain;
    m_currentMatchName = std::move(p_name);
    m_currentMatchPassword = std::move(p_password);
    // A changed server needs no further restart, since the match maker is replaced here in any
    // case. A null answer means that none could be started, and both callers then report a
    // failure.
    m_matchServerChanged = false;
    StopMatchMaker();
    return StartMatchMaker();
}

void TG_NetworkManager::CreateOnlineMatch(std::string p_name, unsigned p_size, std::string p_password, int p_domain)
{
    MatchMaker* matchMaker = BeginMatchRequest(p_domain, p_name, p_password);
    // Set before the announcement and cleared in OnMatchCreate, which also runs when there is no
    // match maker, so even then a result follows the announcement.
    CreatingMatch = true;
    OnCreatingOnlineMatchDelegate.Raise();
    if (!matchMaker)
        return OnMatchCreate(false, NO_MATCH_MAKER, {});
    matchMaker->CreateMatch(p_name, p_size, p_password, p_domain,
                            std::bind_front(&TG_NetworkManager::OnMatchCreate, this));
}

void TG_NetworkManager::OnMatchCreate(bool p_success, const std::string& p_extendedInfo, const MatchInfo& p_match)
{
    // This flag and m_currentMatch are both settled before the result is announced, so listeners
    // see the final state. A failure wipes the name, password and domain that BeginMatchRequest
    // noted.
    CreatingMatch = false;
    if (p_success)
    {
        StartHost(StartMatchMaker()->OpenRelay(p_match), AccountIdentity(S_User::Instance()->UserUID()));
        m_currentMatch = p_match;
    }
    else
    {
        Trace::TLogWarning(TAG, "The match was not created: {0}", p_extendedInfo);
        CleanCurrentMatch();
    }
    OnCreateOnlineMatchDelegate.Raise(p_success);
}

void TG_NetworkManager::JoinOnlineMatch(int p_domain, std::uint64_t p_networkId, int /*p_elo*/, std::string p_matchName,
                                        std::string p_password)
{
    // Id 0 is refused before BeginMatchRequest, so the noted details and the running match maker
    // stay as they were.
    if (p_networkId == 0)
        return OnJoinOnlineMatchDelegate.Raise(false, std::string(MatchMaker::MATCH_UNAVAILABLE));
    MatchMaker* matchMaker = BeginMatchRequest(p_domain, std::move(p_matchName), p_password);
    if (!matchMaker)
        return OnMatchJoined(false, NO_MATCH_MAKER, {});
    try
    {
        matchMaker->JoinMatch({p_networkId, p_domain}, p_password,
                              std::bind_front(&TG_NetworkManager::OnMatchJoined, this));
    }
    catch (const std::exception& exception)
    {
        // An exception from the call itself becomes an ordinary failed join, so listeners still
        // get their answer.
        OnMatchJoined(false, Format("matchMaker.JoinMatch exception : {0}", exception.what()), {});
    }
}

void TG_NetworkManager::OnMatchJoined(bool p_success, const std::string& p_extendedInfo, const MatchInfo& p_match)
{
    if (p_success)
    {
        StartClient(StartMatchMaker()->OpenRelay(p_match));
        m_currentMatch = p_match;
    }
    else
        CleanCurrentMatch();
    OnJoinOnlineMatchDelegate.Raise(p_success, p_extendedInfo);
}

void TG_NetworkManager::SetCurrentMatchListed(bool p_listed)
{
    if (m_currentMatch)
        StartMatchMaker()->SetMatchListed(*m_currentMatch, p_listed, [](bool, const std::string&) {});
}

void TG_NetworkManager::DestroyCurrentMatch()
{
    // The request needs the match's details, so calling CleanCurrentMatch first would turn this
    // into a no-op.
    if (m_currentMatch)
        StartMatchMaker()->DestroyMatch(*m_currentMatch, std::bind_front(&TG_NetworkManager::OnDestroyMatch, this));
}

void TG_NetworkManager::OnDestroyMatch(bool p_success, const std::string& p_extendedInfo)
{
    Domain = 0;
    OnMatchDestroyedDelegate.Raise(p_success, p_extendedInfo);
}

void TG_NetworkManager::CleanCurrentMatch()
{
    // Only the local record is emptied: no connection is closed here and the relay is not told.
    // CreatingMatch is left to OnMatchCreate.
    m_currentMatchName.clear();
    m_currentMatchPassword.clear();
    m_currentMatch.reset();
    Domain = 0;
}

void TG_NetworkManager::PrintMatchInfo(const MatchInfoSnapshot& p_match)
{
    Trace::TLogInfo(TAG, "\nPrivate Match ? {0}", p_match.isPrivate);
}

} // namespace tg
