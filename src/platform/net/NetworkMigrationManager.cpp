#include "platform/net/NetworkMigrationManager.h"

#include "platform/engine/Engine.h"

namespace tg
{

void NetworkMigrationManager::Watch(NetworkServer& p_server)
{
    p_server.OnAuthorityChanged.Add(this, &NetworkMigrationManager::SendPeerList);
    p_server.RegisterHandler(MsgType::ReconnectPlayer, [this](NetworkConnection& p_sender, NetworkReader& p_message) {
        OnServerReconnectPlayer(p_sender, p_message);
    });
}

void NetworkMigrationManager::Watch(NetworkClient& p_client)
{
    p_client.RegisterHandler(MsgType::PeerList, [this](NetworkConnection&, NetworkReader& p_message) {
        m_oldServerConnectionId = p_message.Read<int>();
        m_peers = p_message.ReadLast<std::vector<PeerInfo>>();
    });
}

void NetworkMigrationManager::SendPeerList() const
{
    const NetworkServer* server = m_manager->server();
    if (!m_hostMigration || !server || !server->HasReplicas())
        return;
    const auto objects = server->Objects();
    std::vector<PeerInfo> peers;
    for (const NetworkConnection* connection : server->Connections())
        if (!connection->IsLocal() && std::ranges::count(objects, connection, &NetworkBehaviour::Owner) > 0)
            peers.push_back({connection->connectionId(), connection->Address()});
    for (NetworkConnection* connection : server->Connections())
        if (!connection->IsLocal() && connection->IsReady())
            connection->Send(MsgType::PeerList, Encode(connection->connectionId(), peers));
}

bool NetworkMigrationManager::HandleDisconnected()
{
    if (IsSearching())
    {
        const NetworkError error = m_manager->client()->Connection().LastError();
        PassOver(m_state == State::Syncing || error == NetworkError::Timeout || error == NetworkError::BadMessage ||
                 error == NetworkError::VersionMismatch);
        return true;
    }
    const bool isPeer = std::ranges::count(m_peers, m_oldServerConnectionId, &PeerInfo::connectionId) > 0;
    if (!m_hostMigration || !isPeer || m_manager->client()->WasDismissed())
        return false;

    m_state = State::Searching;
    m_lostAt = Time::RealTime();
    m_passedOver = 0;
    m_orphan = m_manager->m_client;
    for (const NetworkBehaviour* object : m_orphan->Objects())
        if (object->hasAuthority())
            m_claims.push_back(object->netId());
    m_oldHostAddress = m_manager->m_networkAddress;
    // Only this link may have failed. If nothing answers there, the line of successors is tried.
    m_askingOldHost = true;
    ReconnectToNewHost(m_oldHostAddress);
    return true;
}

void NetworkMigrationManager::PassOver(bool p_stalled)
{
    m_state = State::Searching;
    const bool askedOldHost = std::exchange(m_askingOldHost, false);
    // A successor beside the old host listens where that one did, so whatever answered there and stalled was the
    // successor. Trying it again would only hold up the peers after it.
    const auto successor = FindNewHost();
    const bool successorAsked = successor && !successor->isThisPeer && successor->address == m_oldHostAddress;
    if (p_stalled && (!askedOldHost || successorAsked))
        DropCandidate();
    else if (askedOldHost)
        AwaitCandidate();
    else
        return ScheduleRetry();
    const auto orphan = m_orphan;
    OnClientDisconnectedFromHost(orphan->Connection());
}

void NetworkMigrationManager::DropCandidate()
{
    // Those after it in the line go on without it, and so does the candidate itself if it was this peer.
    if (!m_peers.empty())
        m_peers.erase(m_peers.begin());
    ++m_passedOver;
    AwaitCandidate();
}

void NetworkMigrationManager::AwaitCandidate()
{
    // Its turn ends no sooner than this peer's own turn would if it stood there: a peer that has passed over those
    // before it quickly must not give up on one that was held up by them, or both would end up hosting.
    const double turnEnd = m_lostAt + (m_passedOver + 1) * TURN_SECONDS;
    m_patienceEnd = std::max(Time::RealTime() + PATIENCE_SECONDS, turnEnd);
}

void NetworkMigrationManager::ScheduleRetry() { m_retryTime = Time::RealTime() + RETRY_SECONDS; }

void NetworkMigrationManager::Update()
{
    if (m_state == State::Syncing)
    {
        if (HasAnswered())
            Commit();
        else if (Time::RealTime() >= m_fullStateDue)
        {
            m_manager->client()->Shutdown();
            PassOver(true);
        }
        return;
    }
    if (!m_retryTime || Time::RealTime() < *m_retryTime)
        return;
    m_retryTime.reset();
    if (Time::RealTime() >= m_patienceEnd)
        DropCandidate();
    const auto orphan = m_orphan;
    OnClientDisconnectedFromHost(orphan->Connection());
}

std::optional<NetworkMigrationManager::NewHost> NetworkMigrationManager::FindNewHost() const
{
    if (m_peers.empty())
        return std::nullopt;
    const PeerInfo& successor = m_peers.front();
    const bool besideOldHost = successor.address.starts_with("127.");
    return NewHost{besideOldHost ? m_oldHostAddress : successor.address,
                   successor.connectionId == m_oldServerConnectionId};
}

bool NetworkMigrationManager::BecomeNewHost()
{
    auto transport = m_manager->Listen();
    if (!transport)
    {
        ScheduleRetry();
        return false;
    }
    m_manager->CreateHost(std::move(transport), m_manager->Key().Identity());
    m_manager->client()->TakeOverFrom(*m_orphan);
    std::vector<std::string> formerPeers;
    for (const PeerInfo& peer : m_peers)
        if (peer.connectionId != m_oldServerConnectionId)
            formerPeers.push_back(peer.address);
    m_manager->server()->KeepRoomForFormerPeers(std::move(formerPeers));
    Reset();
    return true;
}

void NetworkMigrationManager::ReconnectToNewHost(const std::string& p_address)
{
    m_manager->m_networkAddress = p_address;
    m_manager->CreateClient(m_manager->m_connect(p_address, m_manager->m_networkPort));
}

bool NetworkMigrationManager::HandleConnected()
{
    if (m_state != State::Searching)
        return false;
    // Shaking hands proves little: a candidate is the host once it has served the full state and given back what
    // this peer owned. Until then its messages wait, and the mirrors stay as they are.
    m_state = State::Syncing;
    m_fullStateDue = Time::RealTime() + SYNC_SECONDS;
    NetworkClient& client = *m_manager->client();
    client.HoldMessages();
    client.Ready();
    for (const NetId id : m_claims)
    {
        NetworkWriter message;
        message.Write(ReconnectMessage{.oldConnectionId = m_oldServerConnectionId, .netId = id});
        message.WriteBytes(m_claimData);
        client.Connection().Send(MsgType::ReconnectPlayer, message.Bytes());
    }
    return true;
}

bool NetworkMigrationManager::HasAnswered() const
{
    const NetworkClient& client = *m_manager->client();
    return client.HasHeldFullState() &&
           std::ranges::all_of(m_claims, [&client](NetId p_id) { return client.HasHeldGrantOf(p_id); });
}

void NetworkMigrationManager::Commit()
{
    m_state = State::Reached;
    m_peers.clear();
    for (NetworkBehaviour* object : m_orphan->Objects())
        object->KeepInScene();
    OnNewHostReached();
}

void NetworkMigrationManager::FollowNewHost()
{
    m_manager->client()->ReleaseMessages();
    Reset();
}

bool NetworkMigrationManager::ReconnectObject(NetworkConnection& p_connection, NetworkBehaviour& p_object)
{
    NetworkServer& server = *m_manager->server();
    const bool ownsOne = std::ranges::count(server.Objects(), &p_connection, &NetworkBehaviour::Owner) > 0;
    NetworkConnection* previous = p_object.Owner();
    if (!p_connection.IsReady() || ownsOne || (previous && previous->IsLocal()) ||
        p_object.Holder() != p_connection.Identity())
        return false;
    server.AssignAuthority(p_object, p_connection);
    if (previous)
        previous->Close(NetworkError::WrongConnection);
    return true;
}

void NetworkMigrationManager::Reset()
{
    m_state = State::Idle;
    m_peers.clear();
    m_claims.clear();
    m_askingOldHost = false;
    m_retryTime.reset();
    if (const auto orphan = std::exchange(m_orphan, nullptr))
        orphan->Shutdown();
}

} // namespace tg
