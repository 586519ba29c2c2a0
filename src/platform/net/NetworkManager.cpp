/*
 * Owns the server and the client and drives them from two frame stages, receive and flush. A start
 * first ends what ran before, then creates the new side and calls the virtual methods; a stop
 * empties the member before it calls out. Since an override may stop or restart the network, local
 * shared pointers keep the objects in use alive. A client's connect and disconnect events pass the
 * migration manager, if there is one, which can keep them from the game while it looks for a new
 * host.
 */
#include "platform/net/NetworkManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/core/Format.h"
#include "platform/net/NetworkMigrationManager.h"
#include "platform/net/transport/TcpTransport.h"

namespace tg
{

NetworkManager::NetworkManager()
{
    // `Key()` is called when the lambda runs, so building a manager does not touch the key file.
    m_listen = [this](int& p_port) { return TcpTransport::Listen(p_port, Key()); };
    m_connect = [this](const std::string& p_address, int p_port) {
        return TcpTransport::Connect(p_address, p_port, Key());
    };
}

void NetworkManager::OnEnable()
{
    Engine::Current().On(FrameStage::NetworkReceive).Add(this, &NetworkManager::Receive);
    Engine::Current().On(FrameStage::NetworkFlush).Add(this, &NetworkManager::Flush);
}

void NetworkManager::OnDisable()
{
    Engine::Current().On(FrameStage::NetworkReceive).RemoveAll(this);
    Engine::Current().On(FrameStage::NetworkFlush).RemoveAll(this);
    Shutdown();
    StopMatchMaker();
}

bool NetworkManager::StartHost()
{
    // The old host has to go before `Listen`, which may want the same port. If listening fails,
    // nothing runs any more and `m_client` is null, which gives the result false. It is false too
    // if an override stops the network during the start.
    Shutdown();
    if (m_networkPort == NO_PORT)
        StartHost(nullptr, "local");
    else if (auto transport = Listen())
        StartHost(std::move(transport), Key().Identity());
    return m_client != nullptr;
}

void NetworkManager::StartHost(std::unique_ptr<Transport> p_transport, std::string p_identity)
{
    Shutdown();
    OnStartHost();
    CreateHost(std::move(p_transport), std::move(p_identity));
    // `OnStartServer` may stop the network; `OnStartClient` then still gets a live, though
    // stopped, client.
    const auto client = m_client;
    OnStartServer();
    OnStartClient(*client);
}

bool NetworkManager::StartClient()
{
    // Ports 1 to 65535 pass. A 0, which lets a host take a free port, names nothing to connect to.
    // True means only that an attempt has begun; its outcome arrives as an event.
    if (m_networkAddress.empty() || m_networkPort <= 0 || m_networkPort > UINT16_MAX)
        return false;
    StartClient(m_connect(m_networkAddress, m_networkPort));
    return true;
}

void NetworkManager::StartClient(std::unique_ptr<Transport> p_transport)
{
    Shutdown();
    CreateClient(std::move(p_transport));
    const auto client = m_client;
    OnStartClient(*client);
}

void NetworkManager::StopHost()
{
    if (!m_server)
        return;
    OnStopHost();
    StopServer();
    StopClient();
}

void NetworkManager::StopServer()
{
    // With the member already empty, an override that calls `StopServer` again finds nothing to
    // do. `Shutdown` follows the call, which is why the objects are still there in `OnStopServer`.
    if (const auto server = std::exchange(m_server, nullptr))
    {
        Diagnostics::Guard([this] { OnStopServer(); });
        server->Shutdown();
    }
}

void NetworkManager::StopClient()
{
    if (const auto client = std::exchange(m_client, nullptr))
    {
        Diagnostics::Guard([this] { OnStopClient(); });
        client->Shutdown();
        // `OnStopClient` may have started another client, whose migration state must not be wiped.
        if (m_migrationManager && !m_client)
            m_migrationManager->Reset();
    }
}

void NetworkManager::Shutdown()
{
    if (const auto client = std::exchange(m_client, nullptr))
        client->Shutdown();
    if (const auto server = std::exchange(m_server, nullptr))
        server->Shutdown();
    // Also shuts down a client kept from a lost host, and with it the mirrors it still holds.
    if (m_migrationManager)
        m_migrationManager->Reset();
}

MatchMaker* NetworkManager::StartMatchMaker()
{
    // An existing match maker is reused, so a changed host or port counts only after
    // `StopMatchMaker`.
    if (!m_matchMaker && m_makeMatchMaker)
        m_matchMaker = m_makeMatchMaker(m_matchHost, m_matchPort);
    return m_matchMaker.get();
}

void NetworkManager::OnServerDisconnect(NetworkConnection& p_connection)
{
    for (NetworkBehaviour* object : m_server->Objects())
        if (object->Owner() == &p_connection)
            m_server->Destroy(*object);
}

const DeviceKey& NetworkManager::Key()
{
    if (!m_key)
        m_key = DeviceKey::LoadOrCreate(Engine::Current().DataFolder() / "device.key");
    return *m_key;
}

std::unique_ptr<Transport> NetworkManager::Listen()
{
    try
    {
        // The port goes in by reference: a 0 is replaced by the port chosen, and a later start
        // asks for that one again.
        return m_listen(m_networkPort);
    }
    catch (const std::runtime_error& error)
    {
        Diagnostics::Warning(NETWORK_TAG, Format("Cannot listen on port {0}: {1}", m_networkPort, error.what()));
        return nullptr;
    }
}

void NetworkManager::CreateHost(std::unique_ptr<Transport> p_transport, std::string p_identity)
{
    // The server comes first because the client attaches itself to it on construction. No start
    // method is called here, as this also serves a device that succeeds a lost host in the middle
    // of a game.
    m_server = std::make_shared<NetworkServer>(std::move(p_transport));
    m_server->OnConnected.Add(this, &NetworkManager::OnServerConnect);
    m_server->OnDisconnected.Add(this, &NetworkManager::OnServerDisconnect);
    m_server->OnFailed.Add(this, &NetworkManager::OnServerError);
    // A sound client says each of these once a link; a repeat would only make the host work and write for nothing.
    m_server->RegisterHandler(MsgType::Ready, [this](NetworkConnection& p_sender, NetworkReader&) {
        if (p_sender.IsReady())
            throw ProtocolError("A client is ready a second time");
        OnServerReady(p_sender);
    });
    m_server->RegisterHandler(MsgType::AddPlayer, [this](NetworkConnection& p_sender, NetworkReader& p_message) {
        if (!p_sender.IsReady())
            throw ProtocolError("A player is asked for before the client is ready");
        // Marked before `OnServerAddPlayer` runs, so an exception there does not earn a second
        // try. The extra data stays unread in the message for the override.
        if (std::exchange(p_sender.m_askedForPlayer, true))
            throw ProtocolError("A client asks for a player a second time");
        const auto controllerId = static_cast<short>(p_message.ReadUInt16());
        OnServerAddPlayer(p_sender, controllerId, p_message);
    });
    if (m_migrationManager)
        m_migrationManager->Watch(*m_server);

    m_client = std::make_shared<NetworkClient>(*m_server, std::move(p_identity));
    WatchClient();
}

void NetworkManager::CreateClient(std::unique_ptr<Transport> p_transport)
{
    m_client = std::make_shared<NetworkClient>(std::move(p_transport), m_spawnHandlers);
    WatchClient();
    if (m_migrationManager)
        m_migrationManager->Watch(*m_client);
}

void NetworkManager::WatchClient()
{
    m_client->OnConnected.Add(this, &NetworkManager::HandleClientConnected);
    m_client->OnDisconnected.Add(this, &NetworkManager::HandleClientDisconnected);
}

void NetworkManager::HandleClientConnected(NetworkConnection& p_connection)
{
    // True from the migration manager means that this link is to a candidate host. It sends
    // `Ready` itself, so `OnClientConnect`, which does so by default, is skipped.
    if (!m_migrationManager || !m_migrationManager->HandleConnected())
        OnClientConnect(p_connection);
}

void NetworkManager::HandleClientDisconnected(NetworkConnection& p_connection)
{
    // A candidate to succeed a lost host that speaks nonsense is only passed over.
    const bool searching = m_migrationManager && m_migrationManager->IsSearching();
    // `BadMessage` can come from either side. If the host dismissed this client with it, the error
    // is the host's verdict on this client, and the case goes on as an ordinary disconnection.
    if (p_connection.LastError() == NetworkError::BadMessage && !m_client->WasDismissed() && !searching)
    {
        const auto client = m_client;
        OnClientError(p_connection, p_connection.LastError());
        // Stops only the client that failed, not one that `OnClientError` may have started in its
        // place.
        if (m_client == client)
            StopClient();
    }
    else if (!m_migrationManager || !m_migrationManager->HandleDisconnected())
        OnClientDisconnect(p_connection);
}

void NetworkManager::Receive()
{
    // The server goes first, so what it sends its own client while receiving arrives in the same
    // frame. The client is tested afterwards, as a server handler may have stopped or replaced it.
    if (m_server)
        m_server->Receive();
    if (m_client)
        m_client->Receive();
}

void NetworkManager::Flush()
{
    if (m_server)
        m_server->Flush();
    if (m_client)
        m_client->Flush();
}

} // namespace tg
