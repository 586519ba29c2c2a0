#pragma once

#include "platform/engine/core/Event.h"
#include "platform/net/NetworkConnection.h"
#include "platform/net/replication/NetworkBehaviour.h"

#include <set>

namespace tg
{

/// Builds a fresh object of a networked class, by class name.
using SpawnHandlers = std::map<std::string, std::function<NetworkBehaviour&()>>;

/// A client's side: its connection to the host and its mirrors of the host's objects. Made by `NetworkManager`; owned
/// by a `shared_ptr`, so that a handler may stop it.
class NetworkClient final : public Object, public std::enable_shared_from_this<NetworkClient>
{
public:
    static constexpr std::size_t MAX_OBJECTS = 64;
    static constexpr std::size_t MAX_HELD_BYTES = 4 * Transport::MAX_PACKET_SIZE;

    /// The handlers must outlive the client.
    NetworkClient(std::unique_ptr<Transport> p_transport, const SpawnHandlers& p_spawnHandlers);
    /// The host's own client, which shares the server's objects. It connects when it first receives.
    NetworkClient(NetworkServer& p_server, std::string p_identity);

    bool IsActive() const { return m_active; }
    bool IsConnected() const { return m_active && m_connected; }
    /// The host closed the connection on purpose and lives on.
    bool WasDismissed() const { return m_dismissed; }
    NetworkConnection& Connection() { return m_connection; }

    /// Asks the host for its objects.
    void Ready();
    /// What arrives from now on waits, unread, for `ReleaseMessages`; then it is handled in order at the next receive.
    /// A host that sends more than a full state and a few frames in the meantime is dropped.
    void HoldMessages() { m_holding = true; }
    /// Among what waits are the host's objects, as a host sends them to a client that is ready.
    bool HasHeldFullState() const { return m_heldFullState; }
    /// Among what waits, the host has made this client the owner of that object.
    bool HasHeldGrantOf(NetId p_id) const { return m_heldGrants.contains(p_id); }
    void ReleaseMessages() { m_holding = false; }
    void AddPlayer(short p_controllerId, PacketView p_extraData);
    void RegisterHandler(MessageType p_type, NetworkConnection::Handler p_handler);
    void UnregisterHandler(MessageType p_type);

    /// The mirrored objects, in the order the host spawned them.
    std::vector<NetworkBehaviour*> Objects() const;
    /// Makes this host's client, and its server, take over the mirrors of a client whose host is lost.
    void TakeOverFrom(NetworkClient& p_orphan);

    void Receive();
    void Flush();
    /// Sends what is pending, closes without an event, and destroys the mirrors not kept in the scene.
    void Shutdown();

    Event<NetworkConnection&> OnConnected;
    /// The connection has ended, or could not be made. The mirrors stay until `Shutdown`.
    Event<NetworkConnection&> OnDisconnected;

private:
    void ReceiveLocally();
    void Handle(const TransportEvent& p_event);
    void HandleSpawn(NetworkReader& p_message);
    void HandleDestroy(NetworkReader& p_message);
    void HandleAuthority(NetworkReader& p_message);
    void HandleRemoteCall(NetworkReader& p_message);
    NetworkBehaviour* Find(NetId p_id) const;
    NetworkBehaviour& ReadObject(NetworkReader& p_message) const;

    std::unique_ptr<Transport> m_transport;
    const SpawnHandlers* m_spawnHandlers = nullptr;
    Ref<NetworkServer> m_localServer;
    /// The server's end of the local connection.
    Ref<NetworkConnection> m_localPeer;
    NetworkConnection m_connection;
    LinkId m_link = 0;
    NetworkConnection::Handlers m_handlers;
    std::map<NetId, Ref<NetworkBehaviour>> m_objects;
    std::vector<Packet> m_held;
    std::size_t m_heldBytes = 0;
    bool m_heldFullState = false;
    std::set<NetId> m_heldGrants;
    bool m_holding = false;
    bool m_active = true;
    bool m_connected = false;
    bool m_dismissed = false;
};

} // namespace tg
