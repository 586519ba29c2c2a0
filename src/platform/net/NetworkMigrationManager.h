#pragma once

#include "platform/net/NetworkManager.h"
#include "platform/net/transport/TcpTransport.h"

namespace tg
{

/// A client that owns an object, as its host sees it.
struct PeerInfo
{
    int connectionId = 0;
    std::string address;
};

template <> inline constexpr auto WIRE_FIELDS<PeerInfo> = std::tuple(&PeerInfo::connectionId, &PeerInfo::address);

/// By which a client claims from a new host the object it owned under the old one. Extra data may follow.
struct ReconnectMessage
{
    int oldConnectionId = 0;
    short playerControllerId = 0;
    NetId netId = 0;
};

template <>
inline constexpr auto WIRE_FIELDS<ReconnectMessage> = std::tuple(&ReconnectMessage::oldConnectionId,
                                                                 &ReconnectMessage::playerControllerId,
                                                                 &ReconnectMessage::netId);

/// Keeps a match alive when its host is lost. The host tells every client who the peers are; the one connected longest
/// succeeds it, and the next one if that one cannot be reached or stalls. A client that has lost its link first tries
/// the host's own address once: a host that is still there gives it back its objects as a new host would. A client
/// claims its objects as soon as it has shaken hands, and keeps its mirrors until a host has served it the full state
/// and given back what it claimed, since it may yet be called on to be the host itself.
class NetworkMigrationManager : public Component
{
public:
    /// For how long a successor is tried at least: it may notice the loss later than this peer.
    static constexpr double PATIENCE_SECONDS = 5;
    static constexpr double RETRY_SECONDS = 0.1;
    /// For a successor that has shaken hands to serve the full state and give back what this peer claims. One that
    /// answered and then stalls is passed over at once, since it has noticed the loss.
    static constexpr double SYNC_SECONDS = 3;
    /// The longest that one attempt at a host lasts, each of its stages taking all its time: connecting, the
    /// greeting, the welcome and the full state.
    static constexpr double ATTEMPT_SECONDS =
        TcpTransport::CONNECT_SECONDS + 2 * TcpTransport::HANDSHAKE_SECONDS + SYNC_SECONDS;
    /// A turn of the line: one whole attempt, and patience for a peer that noticed the loss later. A successor listens
    /// at most one attempt after the end of the turn before its own, since an attempt begun just before that end may
    /// take all its time. So the n-th in line is tried until n turns after the loss, and never for less than patience.
    static constexpr double TURN_SECONDS = ATTEMPT_SECONDS + PATIENCE_SECONDS;

    struct NewHost
    {
        std::string address;
        bool isThisPeer = false;
    };

    Ref<NetworkManager> m_manager;
    bool m_hostMigration = false;

    /// From the loss of the host until this peer is the host or has sent its claims.
    bool IsMigrating() const { return m_state != State::Idle; }
    /// What follows the object's id in each claim: the application's introduction of its player.
    void SetClaimData(Packet p_data) { m_claimData = std::move(p_data); }
    /// The new host has served its objects and given back this peer's, and waits for `FollowNewHost`.
    bool HasReachedNewHost() const { return m_state == State::Reached; }
    /// Lets the new host's messages in, for objects that are bound to them as they arrive.
    void FollowNewHost();

protected:
    void Update() override;

    std::optional<NewHost> FindNewHost() const;
    /// Serves this peer's mirrors, as they stand, on the manager's port. False when the port is not free yet: it is
    /// tried again, through `OnClientDisconnectedFromHost`, for as long as patience lasts.
    bool BecomeNewHost();
    void ReconnectToNewHost(const std::string& p_address);
    /// On any host. Hands the object over to its holder alone, and only one to a connection. A link of the holder's
    /// that the host has not missed yet is closed.
    bool ReconnectObject(NetworkConnection& p_connection, NetworkBehaviour& p_object);
    /// On any host: a client claims an object it owned, under this host or the one before.
    virtual void OnServerReconnectPlayer(NetworkConnection& p_sender, NetworkReader& p_message) = 0;

    /// The host is lost, or the last attempt to replace it has failed.
    virtual void OnClientDisconnectedFromHost(NetworkConnection& p_connection) = 0;
    /// The old mirrors have become objects of the scene.
    virtual void OnNewHostReached() = 0;

private:
    friend class NetworkManager;

    enum class State
    {
        Idle,
        Searching,
        /// A candidate has shaken hands; its full state, and the answer to the claims, are awaited.
        Syncing,
        Reached
    };

    void Watch(NetworkServer& p_server);
    void Watch(NetworkClient& p_client);
    void SendPeerList() const;
    /// Both answer whether the migration has taken the matter in hand.
    bool HandleConnected();
    bool HandleDisconnected();
    bool IsSearching() const { return m_state == State::Searching || m_state == State::Syncing; }
    /// The candidate did not become the host: the next attempt, at the same one or, once it has stalled or patience has
    /// run out, at the next in line.
    void PassOver(bool p_stalled);
    void DropCandidate();
    /// Patience with the candidate now first in line.
    void AwaitCandidate();
    /// The candidate has served the full state and given back every object claimed.
    bool HasAnswered() const;
    void Commit();
    void ScheduleRetry();
    void Reset();

    State m_state = State::Idle;
    std::vector<PeerInfo> m_peers;
    int m_oldServerConnectionId = 0;
    std::string m_oldHostAddress;
    /// The one attempt at the lost host's own address, which may still be there, is under way.
    bool m_askingOldHost = false;
    /// The client of the lost host, which still holds the mirrors.
    std::shared_ptr<NetworkClient> m_orphan;
    /// The objects this peer owned under the lost host.
    std::vector<NetId> m_claims;
    Packet m_claimData;
    /// When this peer missed its host, and how many candidates it has passed over since.
    double m_lostAt = 0;
    int m_passedOver = 0;
    double m_patienceEnd = 0;
    double m_fullStateDue = 0;
    std::optional<double> m_retryTime;
};

} // namespace tg
