/*
 * Runs a host's frame in two halves: Receive takes in what clients sent, and Flush sends out what
 * has changed. Transport events open, feed or close connections, and packets reach the handlers by
 * message type; outgoing messages gather on each connection until SendPackets hands them to the
 * transport. Objects carry their own change marks, which SendChanges turns into updates for the
 * ready remote clients and then clears. A connection that closes during play stays in the map
 * until DropClosedConnections removes it and takes its objects back. Later changes of owner pass
 * through SetOwner, which keeps clients, local authority and reserved addresses in step.
 */
#include "platform/net/NetworkServer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/core/Format.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/replication/RemoteProcedure.h"
#include "platform/net/replication/SyncList.h"

namespace tg
{
namespace
{

bool IsReplica(const NetworkConnection& p_connection) { return p_connection.IsReady() && !p_connection.IsLocal(); }

} // namespace

NetworkServer::NetworkServer(std::unique_ptr<Transport> p_transport) : m_transport(std::move(p_transport))
{
    m_handlers[MsgType::Ready] = [this](NetworkConnection& p_sender, NetworkReader&) { SetClientReady(p_sender); };
    m_handlers[MsgType::Command] = std::bind_front(&NetworkServer::HandleCommand, this);
    m_handlers[MsgType::SyncList] = [this](NetworkConnection&, NetworkReader& p_message) {
        HandleListChange(p_message);
    };
}

void NetworkServer::Spawn(NetworkBehaviour& p_object, NetworkConnection* p_owner)
{
    if (p_object.isServer())
        return;
    p_object.m_server = this;
    p_object.m_owner = p_owner;
    p_object.m_holder = p_owner ? p_owner->Identity() : "";
    p_object.OnStartServer();

    // OnStartServer has run before the object has its id or its place in m_objects, so what it set
    // travels inside the full state of SendSpawn. Clearing m_changed here keeps the next
    // SendChanges from sending the same values again.
    p_object.m_netId = ++m_lastNetId;
    p_object.m_changed = 0;
    m_objects[p_object.netId()] = p_object;
    for (NetworkConnection* connection : Connections())
        if (IsReplica(*connection))
            SendSpawn(p_object, *connection);
    StartOnHost(p_object);
    KeepRoomForHolders();
    OnAuthorityChanged.Raise();
}

// m_client is set before OnStartClient so that the callback finds it. Authority is true here when
// nobody owns the object or the host's own client does, and false with a remote owner.
void NetworkServer::StartOnHost(NetworkBehaviour& p_object)
{
    p_object.m_client = m_localClient;
    if (m_localClient)
        p_object.OnStartClient();
    p_object.SetAuthority(!p_object.Owner() || p_object.Owner()->IsLocal());
}

void NetworkServer::Adopt(NetworkBehaviour& p_object, NetworkConnection* p_owner)
{
    p_object.m_server = this;
    p_object.m_client = m_localClient;
    p_object.m_owner = p_owner;
    p_object.m_changed = 0;
    // Quietly: to the object this would look like being handed to the local player.
    p_object.m_hasAuthority = true;
    m_objects[p_object.netId()] = p_object;
    // Adopted objects keep their ids, so the counter must not stay below the highest of them:
    // after adopting 7 and 12, the next Spawn gives out 13. HandleCommand relies on the same
    // counter to recognise ids that were never given out.
    m_lastNetId = std::max(m_lastNetId, p_object.netId());
}

void NetworkServer::Destroy(NetworkBehaviour& p_object)
{
    // The entry goes first, so a second Destroy finds nothing to erase and returns, and Find no
    // longer yields the object while it despawns.
    if (m_objects.erase(p_object.netId()) == 0)
        return;
    SendToReplicas(MsgType::ObjectDestroy, Encode(p_object.netId()));
    p_object.Despawn();
    KeepRoomForHolders();
}

// Null for an id that is not in the map, and also for an entry whose reference has become empty.
NetworkBehaviour* NetworkServer::Find(NetId p_id) const
{
    const auto found = m_objects.find(p_id);
    return found == m_objects.end() ? nullptr : found->second.Get();
}

// A snapshot without the empty references, so a caller may spawn, destroy or disown objects while
// walking it and disturb no iterator of m_objects.
std::vector<NetworkBehaviour*> NetworkServer::Objects() const
{
    std::vector<NetworkBehaviour*> objects;
    for (const auto& [id, object] : m_objects)
        if (object)
            objects.push_back(object);
    return objects;
}

void NetworkServer::AssignAuthority(NetworkBehaviour& p_object, NetworkConnection& p_owner)
{
    SetOwner(p_object, &p_owner, p_owner.Identity());
}

void NetworkServer::RemoveAuthority(NetworkBehaviour& p_object) { SetOwner(p_object, nullptr, p_object.Holder()); }

void NetworkServer::Release(NetworkBehaviour& p_object) { SetOwner(p_object, nullptr, {}); }

// Every replica is told, not just the old and the new owner, because the message also carries the
// holder. With connections 1 and 2 and owner 2, the flag is true for 2 and false for 1; without an
// owner it is false for both.
void NetworkServer::SetOwner(NetworkBehaviour& p_object, NetworkConnection* p_owner, std::string p_holder)
{
    p_object.m_owner = p_owner;
    p_object.m_holder = std::move(p_holder);
    for (NetworkConnection* connection : Connections())
        if (IsReplica(*connection))
            connection->Send(MsgType::Authority, Encode(p_object.netId(), connection == p_owner, p_object.Holder()));
    p_object.SetAuthority(!p_owner || p_owner->IsLocal());
    KeepRoomForHolders();
    OnAuthorityChanged.Raise();
}

// Works from the objects as they stand, so Spawn, Destroy and SetOwner call it once their own
// change is made. An address is noted while its link owns something, and it outlives that link
// because RemoveAuthority keeps the holder. It goes once no object names that identity as holder,
// as after Release. The addresses of former peers are added regardless, so the list may name one
// address twice.
void NetworkServer::KeepRoomForHolders()
{
    for (const NetworkBehaviour* object : Objects())
        if (const NetworkConnection* owner = object->Owner(); owner && !owner->IsLocal())
            m_holderAddresses[owner->Identity()] = owner->Address();
    std::erase_if(m_holderAddresses, [this](const auto& p_entry) {
        return std::ranges::none_of(
            Objects(), [&](const NetworkBehaviour* p_object) { return p_object->Holder() == p_entry.first; });
    });
    std::vector<std::string> addresses = m_formerPeerAddresses;
    for (const auto& [identity, address] : m_holderAddresses)
        addresses.push_back(address);
    if (m_transport)
        m_transport->KeepRoomFor(std::move(addresses));
}

void NetworkServer::KeepRoomForFormerPeers(std::vector<std::string> p_addresses)
{
    m_formerPeerAddresses = std::move(p_addresses);
    KeepRoomForHolders();
}

std::vector<NetworkConnection*> NetworkServer::Connections() const
{
    std::vector<NetworkConnection*> connections;
    for (const auto& [id, connection] : m_connections)
        connections.push_back(connection.get());
    return connections;
}

// A repeated request returns at once, so a client cannot have every object sent again by asking
// twice.
void NetworkServer::SetClientReady(NetworkConnection& p_connection)
{
    if (p_connection.IsReady())
        return;
    // What changed before belongs to the newcomer's full state, and must not reach it a second time.
    SendChanges();
    p_connection.m_ready = true;
    if (!p_connection.IsLocal())
        for (const NetworkBehaviour* object : Objects())
            SendSpawn(*object, p_connection);
}

// The message holds, in this order, the id, the class name, whether the receiver is the owner, the
// holder and the full state. The ownership flag differs by receiver, so it is built anew for each
// connection.
void NetworkServer::SendSpawn(const NetworkBehaviour& p_object, NetworkConnection& p_connection)
{
    NetworkWriter message;
    message.Write(p_object.netId(), p_object.ClassName(), p_object.Owner() == &p_connection, p_object.Holder());
    p_object.WriteFullState(message);
    p_connection.Send(MsgType::ObjectSpawn, message.Bytes());
}

// A later registration replaces the earlier one for the same type, including those made in the
// constructor.
void NetworkServer::RegisterHandler(MessageType p_type, NetworkConnection::Handler p_handler)
{
    m_handlers[p_type] = std::move(p_handler);
}

void NetworkServer::SendToAll(MessageType p_type, PacketView p_body)
{
    for (const auto& [id, connection] : m_connections)
        connection->Send(p_type, p_body);
}

void NetworkServer::SendToReady(MessageType p_type, PacketView p_body)
{
    for (const auto& [id, connection] : m_connections)
        if (connection->IsReady())
            connection->Send(p_type, p_body);
}

void NetworkServer::SendToReplicas(MessageType p_type, PacketView p_body)
{
    for (const auto& [id, connection] : m_connections)
        if (IsReplica(*connection))
            connection->Send(p_type, p_body);
}

bool NetworkServer::HasReplicas() const
{
    return std::ranges::any_of(m_connections, [](const auto& p_entry) { return IsReplica(*p_entry.second); });
}

// Puts the host's own client into the same map as the remote links, with an empty address and
// without raising OnConnected. DropClosedConnections passes it by, so the entry stays until a
// client is attached again or the server goes.
NetworkConnection& NetworkServer::AttachLocalClient(NetworkClient& p_client, std::string p_identity)
{
    m_localClient = p_client;
    constexpr int id = NetworkConnection::LOCAL_ID;
    return *(m_connections[id] = std::make_unique<NetworkConnection>(id, std::move(p_identity), ""));
}

void NetworkServer::Receive()
{
    // Keeps the server alive to the end of the call, even if a handler gives up the last other
    // reference to it.
    const auto self = shared_from_this();
    if (m_localClient && m_active)
        m_connections.at(NetworkConnection::LOCAL_ID)->Dispatch(m_localClient->Connection().TakeOutgoing(), m_handlers);
    if (!m_transport)
        return;
    // The allowance runs for one call of Receive and is shared by all packets of a link in that
    // call.
    for (const auto& [id, connection] : m_connections)
        connection->m_receivedThisFrame = 0;
    // m_active is tested for each event because a handler may call Shutdown midway; the events
    // left over are then ignored.
    for (TransportEvent& event : m_transport->Poll())
        if (m_active)
            Handle(event);
    CloseIdleConnections();
    DropClosedConnections();
}

void NetworkServer::Handle(TransportEvent& p_event)
{
    if (p_event.kind == TransportEvent::Kind::Failed)
        return OnFailed.Raise(p_event.error);
    if (p_event.kind == TransportEvent::Kind::Connected)
    {
        // For a link id already in the map, the existing connection stays, and the event neither
        // raises OnConnected nor restarts its idle time.
        const auto [entry, added] = m_connections.try_emplace(
            p_event.link, std::make_unique<NetworkConnection>(p_event.link, p_event.identity, p_event.address));
        if (!added)
            return;
        entry->second->m_mayLog = [this, address = p_event.address] { return MayLogAbout(address); };
        entry->second->m_openedAt = Time::RealTime();
        OnConnected.Raise(*entry->second);
        return;
    }

    const auto found = m_connections.find(p_event.link);
    if (found == m_connections.end())
        return;
    NetworkConnection& connection = *found->second;
    // Counted before dispatch: with packets of 10,000 and 7,000 bytes in one frame, the first is
    // handled, but the second brings the sum to 17,000, above 16,384, and closes the connection
    // unhandled.
    connection.m_receivedThisFrame += p_event.packet.size();
    if (p_event.kind == TransportEvent::Kind::Disconnected)
    {
        connection.Close(p_event.error);
        // At once, because the same device's next connection may be among these very events.
        DropClosedConnections();
    }
    else if (connection.m_receivedThisFrame > MAX_CLIENT_BYTES_A_FRAME)
        connection.Close(NetworkError::MessageToLong);
    else
        connection.Dispatch(p_event.packet, m_handlers);
}

// A link is spared if it has asked for a seat or owns at least one object. The map is left as it
// is during the loop; DropClosedConnections, which follows in Receive, does the removing.
void NetworkServer::CloseIdleConnections()
{
    const double now = Time::RealTime();
    const auto objects = Objects();
    for (const auto& [id, connection] : m_connections)
        if (!connection->IsLocal() && !connection->m_askedForSeat &&
            now - connection->m_openedAt > SEAT_REQUEST_SECONDS &&
            std::ranges::count(objects, connection.get(), &NetworkBehaviour::Owner) == 0)
            connection->Close(NetworkError::Timeout);
}

// The period starts with the first line about an address and is not extended by later ones: five
// lines pass, the sixth is refused, and after 60 seconds the count begins anew. Each call also
// erases the expired entries of other addresses, so the map does not keep every address ever seen.
bool NetworkServer::MayLogAbout(const std::string& p_address)
{
    const double now = Time::RealTime();
    std::erase_if(m_peerLines, [now](const auto& p_entry) { return now - p_entry.second.since >= PEER_LINES_SECONDS; });
    PeerLines& lines = m_peerLines.try_emplace(p_address, PeerLines{.since = now}).first->second;
    return ++lines.count <= MAX_PEER_LINES;
}

void NetworkServer::HandleCommand(NetworkConnection& p_sender, NetworkReader& p_message)
{
    const std::uint32_t commandId = p_message.ReadPacked();
    const NetId objectId = p_message.ReadPacked();
    // Ids are given out in rising order, so one above m_lastNetId has not existed here. If the
    // last is 12, a command for 13 throws, while one for the destroyed object 9 only leads to the
    // warning below.
    if (objectId > m_lastNetId)
        throw ProtocolError("A command for an unknown object");
    // A sound client gets here too, when its command crosses the loss of its authority.
    const NetworkBehaviour* object = Find(objectId);
    if (!object || object->Owner() != &p_sender)
        return p_sender.WarnOnce(
            Format("Connection {0} has no authority over object {1}", p_sender.connectionId(), objectId));
    object->FindProcedure(commandId).Receive(RemoteProcedure::Direction::ToHost, p_message);
}

// Both ways out throw. The object is looked up only so that the error can name the list.
void NetworkServer::HandleListChange(NetworkReader& p_message) const
{
    if (const NetworkBehaviour* object = Find(p_message.ReadPacked()))
        throw ProtocolError(Format("SyncList {0} called on server.", object->FindList(p_message.ReadPacked()).Name()),
                            ProtocolError::Line::Error);
    throw ProtocolError("A client cannot change a list");
}

// Dropping closed connections comes first because it changes owners, and the messages about that
// must be queued, like those of SendChanges, before SendPackets empties the queues.
void NetworkServer::Flush()
{
    const auto self = shared_from_this();
    DropClosedConnections();
    SendChanges();
    SendPackets();
}

void NetworkServer::SendChanges()
{
    const bool hasReplicas = HasReplicas();
    for (const auto& [id, reference] : m_objects)
    {
        NetworkBehaviour* object = reference;
        if (!object || object->m_changed == 0)
            continue;
        if (hasReplicas)
        {
            NetworkWriter message;
            message.Write(id);
            object->WriteChanges(message);
            SendToReplicas(MsgType::UpdateVars, message.Bytes());
        }
        // Cleared even without replicas, since a client that becomes ready later is sent the full
        // state anyway.
        object->m_changed = 0;
    }
}

void NetworkServer::SendPackets()
{
    for (const auto& [id, connection] : m_connections)
        if (m_transport && !connection->IsLocal() && !connection->m_outgoing.empty())
            m_transport->Send(id, connection->TakeOutgoing());
}

void NetworkServer::DropClosedConnections()
{
    // The search starts afresh each round, because a handler of OnDisconnected may close further
    // connections or shut the server down, which ends the loop.
    while (m_active)
    {
        const auto closed = std::ranges::find_if(
            m_connections, [](const auto& p_entry) { return !p_entry.second->IsOpen() && !p_entry.second->IsLocal(); });
        if (closed == m_connections.end())
            return;
        // Taken out of the map first, so the authority messages below no longer go to this
        // connection. The local pointer keeps it alive for the event and for the comparison with
        // each object's owner.
        const std::unique_ptr<NetworkConnection> connection = std::move(m_connections.extract(closed).mapped());
        Packet farewell = connection->TakeOutgoing();
        // The reason is appended to what was still queued, so both leave in one last packet before
        // the link is closed.
        AppendMessage(farewell, MsgType::Dismissed, Encode(connection->LastError()));
        m_transport->Send(connection->connectionId(), farewell);
        m_transport->Close(connection->connectionId());

        Diagnostics::Guard([&] { OnDisconnected.Raise(*connection); });
        for (NetworkBehaviour* object : Objects())
            if (object->Owner() == connection.get())
                RemoveAuthority(*object);
    }
}

// Clearing m_active first makes a second call return, and stops the loops of Receive and
// DropClosedConnections when one of their handlers shuts the server down. Pending data must go out
// before the transport is reset.
void NetworkServer::Shutdown()
{
    if (!std::exchange(m_active, false))
        return;
    SendChanges();
    SendPackets();
    m_transport.reset();
    for (const auto& [id, connection] : m_connections)
        connection->Close();
    for (NetworkBehaviour* object : Objects())
        object->Despawn();
    m_objects.clear();
}

} // namespace tg
