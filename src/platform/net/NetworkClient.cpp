/*
 * Runs a client in one of two forms. A remote one polls a transport and turns its packets into
 * mirrors of the host's objects, kept by id; the host's own client takes its packets from the
 * server's end of the local connection and looks objects up in the server. Either way the
 * connection picks a handler by message type, and a handler throws `ProtocolError` to have the
 * link closed. What is sent waits in the connection until `Flush`. While messages are held,
 * packets are only noted and queued.
 */
#include "platform/net/NetworkClient.h"

#include "platform/net/NetworkServer.h"
#include "platform/net/replication/RemoteProcedure.h"

namespace tg
{
namespace
{

/// A client knows its host by no number.
constexpr int HOST_CONNECTION_ID = 1;

/// Notes what a held packet holds: a spawn, and the objects that it gives to this client.
void NoteHeld(PacketView p_packet, bool& p_fullState, std::set<NetId>& p_granted)
{
    try
    {
        for (const Message& message : SplitPacket(p_packet))
        {
            p_fullState = p_fullState || message.type == MsgType::ObjectSpawn;
            if (message.type != MsgType::Authority)
                continue;
            // Reads just the id and the owner flag, in the order `HandleAuthority` does. The
            // latest word counts: a grant of object 5 followed by its withdrawal leaves 5 out of
            // the set.
            NetworkReader reader(message.body);
            const NetId id = reader.ReadPacked();
            if (reader.ReadBool())
                p_granted.insert(id);
            else
                p_granted.erase(id);
        }
    }
    catch (const ProtocolError&)
    {
        // Left for the dispatch to find, once the messages are released.
    }
}

} // namespace

NetworkClient::NetworkClient(std::unique_ptr<Transport> p_transport, const SpawnHandlers& p_spawnHandlers)
    : m_transport(std::move(p_transport)), m_spawnHandlers(&p_spawnHandlers), m_connection(HOST_CONNECTION_ID, "", "")
{
    // Wraps a built-in handler so that the end of the message is checked once it has read its
    // part. Handlers added through `RegisterHandler` go without this check.
    const auto on = [this](MessageType p_type, auto p_handler) {
        m_handlers[p_type] = [p_handler](NetworkConnection&, NetworkReader& p_message) {
            p_handler(p_message);
            p_message.ExpectEnd();
        };
    };
    on(MsgType::ObjectSpawn, std::bind_front(&NetworkClient::HandleSpawn, this));
    on(MsgType::ObjectDestroy, std::bind_front(&NetworkClient::HandleDestroy, this));
    on(MsgType::Authority, std::bind_front(&NetworkClient::HandleAuthority, this));
    on(MsgType::Rpc, std::bind_front(&NetworkClient::HandleRemoteCall, this));
    on(MsgType::UpdateVars, [this](NetworkReader& p_message) { ReadObject(p_message).ReadChanges(p_message); });
    on(MsgType::SyncList, [this](NetworkReader& p_message) { ReadObject(p_message).ReadListChange(p_message); });
    on(MsgType::Dismissed, [this](NetworkReader& p_message) {
        // The closed connection alone would look like a lost host; this flag tells the two apart
        // when the disconnection is handled.
        m_dismissed = true;
        m_connection.Close(p_message.Read<NetworkError>());
    });
}

NetworkClient::NetworkClient(NetworkServer& p_server, std::string p_identity)
    : m_localServer(p_server), m_connection(NetworkConnection::LOCAL_ID, "", "")
{
    m_localPeer = p_server.AttachLocalClient(*this, std::move(p_identity));
    // Objects are shared with the server, so there are no mirrors to spawn, update or destroy. Any
    // other type needs a handler of its own, or `Dispatch` closes the connection.
    m_handlers[MsgType::Rpc] = [this](NetworkConnection&, NetworkReader& p_message) { HandleRemoteCall(p_message); };
}

void NetworkClient::Ready()
{
    // Later calls send nothing, which matters because the host treats a second `Ready` as a
    // protocol error.
    if (!std::exchange(m_connection.m_ready, true))
        m_connection.Send(MsgType::Ready);
}

void NetworkClient::AddPlayer(short p_controllerId, PacketView p_extraData)
{
    NetworkWriter message;
    // The cast keeps the bits: -1 travels as 65535 and becomes -1 again when the host casts it
    // back to `short`.
    message.WriteUInt16(static_cast<std::uint16_t>(p_controllerId));
    message.WriteBytes(p_extraData);
    // The host refuses a request for a player from a client that is not ready, so this must be
    // queued first.
    Ready();
    m_connection.Send(MsgType::AddPlayer, message.Bytes());
}

void NetworkClient::RegisterHandler(MessageType p_type, NetworkConnection::Handler p_handler)
{
    m_handlers[p_type] = std::move(p_handler);
}

void NetworkClient::UnregisterHandler(MessageType p_type) { m_handlers.erase(p_type); }

std::vector<NetworkBehaviour*> NetworkClient::Objects() const
{
    std::vector<NetworkBehaviour*> objects;
    for (const auto& [id, object] : m_objects)
        if (object)
            objects.push_back(object);
    return objects;
}

void NetworkClient::TakeOverFrom(NetworkClient& p_orphan)
{
    // Set directly, so that the takeover sends no `Ready` and `ReceiveLocally` raises no
    // `OnConnected`: for the game this is the old session going on. Works only on a host's own
    // client, since the server and the local peer are used unchecked.
    m_connected = m_connection.m_ready = true;
    m_localServer->SetClientReady(*m_localPeer);
    // What the lost client owned now belongs to the local peer; the rest is adopted without an
    // owner.
    for (NetworkBehaviour* object : p_orphan.Objects())
        m_localServer->Adopt(*object, object->hasAuthority() ? m_localPeer.Get() : nullptr);
    // The orphan is shut down later and despawns whatever it still lists, which would take the
    // adopted objects with it.
    p_orphan.m_objects.clear();
}

void NetworkClient::Receive()
{
    // A handler may drop the last outside reference to this client; this one keeps it alive until
    // the call returns.
    const auto self = shared_from_this();
    if (m_active && m_localPeer)
        return ReceiveLocally();
    if (!m_transport)
        return;
    // Released packets go before newly polled ones, which keeps the host's order. The queue is
    // moved out first, and the state is tested before each packet because the one before may have
    // closed the connection or shut the client down.
    if (!m_holding)
        for (const Packet& packet : std::exchange(m_held, {}))
            if (m_active && m_connection.IsOpen())
                m_connection.Dispatch(packet, m_handlers);
    if (!m_active || !m_transport)
        return;
    for (const TransportEvent& event : m_transport->Poll())
        if (m_active && m_connection.IsOpen())
            Handle(event);
    // `Shutdown` clears `m_active`, so a deliberate stop ends here without an event. For any other
    // closed connection the transport is dropped before the event is raised, so the next receive
    // returns early and the event comes only once.
    if (!m_active || m_connection.IsOpen())
        return;
    m_transport.reset();
    m_connected = false;
    OnDisconnected.Raise(m_connection);
}

void NetworkClient::ReceiveLocally()
{
    // The first receive announces the link, on the server's side first. After a takeover the flag
    // is already set and both events are skipped.
    if (!std::exchange(m_connected, true))
    {
        m_localServer->OnConnected.Raise(*m_localPeer);
        OnConnected.Raise(m_connection);
    }
    if (m_localPeer)
        m_connection.Dispatch(m_localPeer->TakeOutgoing(), m_handlers);
}

void NetworkClient::Handle(const TransportEvent& p_event)
{
    switch (p_event.kind)
    {
    case TransportEvent::Kind::Connected:
        m_link = p_event.link;
        m_connected = true;
        OnConnected.Raise(m_connection);
        break;
    case TransportEvent::Kind::Received:
        if (!m_holding)
            m_connection.Dispatch(p_event.packet, m_handlers);
        else if ((m_heldBytes += p_event.packet.size()) > MAX_HELD_BYTES)
            m_connection.Close(NetworkError::NoResources);
        else
        {
            NoteHeld(p_event.packet, m_heldFullState, m_heldGrants);
            m_held.push_back(p_event.packet);
        }
        break;
    case TransportEvent::Kind::Disconnected:
    // Only closes; `Receive` raises the event after its loop. A dismissal handled earlier keeps
    // its own error, as a closed connection gets no further events.
    case TransportEvent::Kind::Failed: m_connection.Close(p_event.error); break;
    }
}

void NetworkClient::HandleSpawn(NetworkReader& p_message)
{
    const NetId id = p_message.ReadPacked();
    const auto handler = m_spawnHandlers->find(p_message.ReadString());
    const bool owned = p_message.ReadBool();
    std::string holder = p_message.ReadString();
    // Checked before the object is built, so a refused message leaves nothing behind. With 64
    // objects present, the next one is refused.
    if (id == 0 || m_objects.contains(id) || m_objects.size() >= MAX_OBJECTS || handler == m_spawnHandlers->end())
        throw ProtocolError("An object that cannot be spawned");

    NetworkBehaviour& object = handler->second();
    // Listed before its state is read: if `ReadFullState` throws, `Shutdown` still finds the
    // object and despawns it. Authority comes last, once the object has its state and has started.
    m_objects[id] = object;
    object.m_netId = id;
    object.m_client = this;
    object.m_holder = std::move(holder);
    object.ReadFullState(p_message);
    object.OnStartClient();
    object.SetAuthority(owned);
}

void NetworkClient::HandleDestroy(NetworkReader& p_message)
{
    NetworkBehaviour& object = ReadObject(p_message);
    // Taken off the list while its id can still be read, since `Despawn` may end the object.
    m_objects.erase(object.netId());
    object.Despawn();
}

void NetworkClient::HandleAuthority(NetworkReader& p_message)
{
    NetworkBehaviour& object = ReadObject(p_message);
    const bool owned = p_message.ReadBool();
    object.m_holder = p_message.ReadString();
    object.SetAuthority(owned);
}

void NetworkClient::HandleRemoteCall(NetworkReader& p_message)
{
    const std::uint32_t callId = p_message.ReadPacked();
    ReadObject(p_message).FindProcedure(callId).Receive(RemoteProcedure::Direction::ToClients, p_message);
}

NetworkBehaviour* NetworkClient::Find(NetId p_id) const
{
    if (m_localServer)
        return m_localServer->Find(p_id);
    const auto found = m_objects.find(p_id);
    return found == m_objects.end() ? nullptr : found->second.Get();
}

NetworkBehaviour& NetworkClient::ReadObject(NetworkReader& p_message) const
{
    NetworkBehaviour* object = Find(p_message.ReadPacked());
    if (!object)
        throw ProtocolError("A message for an unknown object");
    return *object;
}

void NetworkClient::Flush()
{
    // Before the link is up, messages stay queued in the connection. The host's own client has no
    // transport, so this does nothing for it.
    if (m_transport && m_connected && !m_connection.m_outgoing.empty())
        m_transport->Send(m_link, m_connection.TakeOutgoing());
}

void NetworkClient::Shutdown()
{
    // Cleared first, so that a `Receive` further up the call stack stops and a second call does
    // nothing. The flush needs the transport and must come before its reset.
    if (!std::exchange(m_active, false))
        return;
    Flush();
    m_transport.reset();
    m_connection.Close();
    for (NetworkBehaviour* object : Objects())
        object->Despawn();
    m_objects.clear();
}

} // namespace tg
