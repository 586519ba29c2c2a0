#pragma once

#include "platform/engine/core/Event.h"
#include "platform/net/NetworkConnection.h"
#include "platform/net/replication/NetworkBehaviour.h"

namespace tg
{

/// The host's side: its connections, and the objects it replicates to the ready ones. Made by `NetworkManager`; owned
/// by a `shared_ptr`, so that a handler may stop it.
class NetworkServer final : public Object, public std::enable_shared_from_this<NetworkServer>
{
public:
    /// A client that sends more in one frame is dropped. This also bounds what its commands make the host send to
    /// others.
    static constexpr std::size_t MAX_CLIENT_BYTES_A_FRAME = std::size_t{16} * 1024;

    /// For a client to ask for a seat, or to claim one back, before its link is closed: a link that plays no part
    /// would only keep out those who do.
    static constexpr double SEAT_REQUEST_SECONDS = 5;

    /// Lines about the peers of one address that the log takes in a while, however often they connect again.
    static constexpr int MAX_PEER_LINES = 5;
    static constexpr double PEER_LINES_SECONDS = 60;

    /// Without a transport only the host's own client can connect.
    explicit NetworkServer(std::unique_ptr<Transport> p_transport);

    /// Starts the object on the host and on every ready client. Nothing happens to an object already spawned.
    void Spawn(NetworkBehaviour& p_object, NetworkConnection* p_owner = nullptr);
    void Destroy(NetworkBehaviour& p_object);
    NetworkBehaviour* Find(NetId p_id) const;
    /// In the order they were spawned.
    std::vector<NetworkBehaviour*> Objects() const;

    /// Takes the object from its previous owner, and makes the connection's identity its holder.
    void AssignAuthority(NetworkBehaviour& p_object, NetworkConnection& p_owner);
    /// The host decides for the object again. Its holder stays.
    void RemoveAuthority(NetworkBehaviour& p_object);
    /// `RemoveAuthority`, and nobody has a claim on the object any more.
    void Release(NetworkBehaviour& p_object);

    std::vector<NetworkConnection*> Connections() const;
    /// Sends the connection every object, and from then on every change.
    void SetClientReady(NetworkConnection& p_connection);

    void RegisterHandler(MessageType p_type, NetworkConnection::Handler p_handler);
    void SendToAll(MessageType p_type, PacketView p_body = {});
    void SendToReady(MessageType p_type, PacketView p_body);
    /// To the ready clients other than the host's own, which shares the host's objects.
    void SendToReplicas(MessageType p_type, PacketView p_body);
    bool HasReplicas() const;

    bool IsActive() const { return m_active; }
    void Receive();
    void Flush();
    /// Sends what is pending, closes every connection without an event, and destroys the objects not kept in the scene.
    void Shutdown();

    Event<NetworkConnection&> OnConnected;
    /// The connection still owns its objects; they are the host's afterwards.
    Event<NetworkConnection&> OnDisconnected;
    Event<NetworkError> OnFailed;
    Event<> OnAuthorityChanged;
    /// After a lost host, where the holders of its objects were seen under it: until they come back, nothing here
    /// tells where they are.
    void KeepRoomForFormerPeers(std::vector<std::string> p_addresses);

private:
    friend class NetworkClient;

    NetworkConnection& AttachLocalClient(NetworkClient& p_client, std::string p_identity);
    /// Takes over an object of a lost host, as it stands.
    void Adopt(NetworkBehaviour& p_object, NetworkConnection* p_owner);
    void StartOnHost(NetworkBehaviour& p_object);
    void SetOwner(NetworkBehaviour& p_object, NetworkConnection* p_owner, std::string p_holder);
    /// Tells the transport where the holders were last seen, so that it keeps room for their return.
    void KeepRoomForHolders();
    void SendSpawn(const NetworkBehaviour& p_object, NetworkConnection& p_connection);
    void SendChanges();
    void SendPackets();
    void DropClosedConnections();
    void Handle(TransportEvent& p_event);
    void HandleCommand(NetworkConnection& p_sender, NetworkReader& p_message);
    void HandleListChange(NetworkReader& p_message) const;

    /// Closes the links that have let the time for asking for a seat go by.
    void CloseIdleConnections();
    bool MayLogAbout(const std::string& p_address);

    struct PeerLines
    {
        double since = 0;
        int count = 0;
    };

    std::unique_ptr<Transport> m_transport;
    std::map<int, std::unique_ptr<NetworkConnection>> m_connections;
    std::map<std::string, PeerLines> m_peerLines;
    /// By identity, the address of the last link that owned an object.
    std::map<std::string, std::string> m_holderAddresses;
    std::vector<std::string> m_formerPeerAddresses;
    std::map<NetId, Ref<NetworkBehaviour>> m_objects;
    NetworkConnection::Handlers m_handlers;
    Ref<NetworkClient> m_localClient;
    NetId m_lastNetId = 0;
    bool m_active = true;
};

} // namespace tg
