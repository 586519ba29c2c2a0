#pragma once

#include "platform/net/MatchMaker.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"
#include "platform/net/transport/DeviceKey.h"

namespace tg
{

class NetworkMigrationManager;

/// Runs this device's server and client within the engine's frames, and turns what happens to them into virtual calls.
/// Any of those may stop the network or start it again.
class NetworkManager : public Component
{
public:
    /// As a host's port: open no socket at all.
    static constexpr int NO_PORT = -1;

    std::string m_networkAddress = "localhost";
    /// A host's port of 0 becomes the free one chosen.
    int m_networkPort = 7777;
    std::string m_matchHost;
    int m_matchPort = 443;
    SpawnHandlers m_spawnHandlers;
    Ref<NetworkMigrationManager> m_migrationManager;

    /// How the local network is reached: TCP, unless replaced. `m_listen` throws when it cannot have the port.
    std::function<std::unique_ptr<Transport>(int& p_port)> m_listen;
    std::function<std::unique_ptr<Transport>(const std::string& p_address, int p_port)> m_connect;
    /// Without it there is no online play.
    std::function<std::unique_ptr<MatchMaker>(const std::string& p_host, int p_port)> m_makeMatchMaker;

    NetworkManager();

    /// On the local network; false when the port cannot be had. Each start silently ends whatever ran before.
    bool StartHost();
    void StartHost(std::unique_ptr<Transport> p_transport, std::string p_identity);
    /// On the local network; false when there is no address.
    bool StartClient();
    void StartClient(std::unique_ptr<Transport> p_transport);

    /// The host is lost, as opposed to leaving: `OnStopHost`, then both stops.
    void StopHost();
    void StopServer();
    void StopClient();
    /// Ends everything, calling nobody.
    void Shutdown();

    NetworkServer* server() const { return m_server.get(); }
    NetworkClient* client() const { return m_client.get(); }
    bool IsNetworkActive() const { return m_server || m_client; }
    bool IsClientConnected() const { return m_client && m_client->IsConnected(); }

    /// Null when there is no online play.
    MatchMaker* StartMatchMaker();
    void StopMatchMaker() { m_matchMaker.reset(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnStartHost() {}
    virtual void OnStopHost() {}

    virtual void OnStartServer() {}
    virtual void OnServerConnect(NetworkConnection&) {}
    /// By default the connection's objects are destroyed.
    virtual void OnServerDisconnect(NetworkConnection& p_connection);
    virtual void OnServerReady(NetworkConnection& p_connection) { m_server->SetClientReady(p_connection); }
    virtual void OnServerAddPlayer(NetworkConnection&, short /*p_controllerId*/, NetworkReader& /*p_extraData*/) {}
    /// The server as a whole has failed; trouble with one client only closes its connection.
    virtual void OnServerError(NetworkError) {}
    /// The objects are still there.
    virtual void OnStopServer() {}

    virtual void OnStartClient(NetworkClient&) {}
    virtual void OnClientConnect(NetworkConnection&) { m_client->Ready(); }
    virtual void OnClientDisconnect(NetworkConnection&) { StopClient(); }
    /// The host sent nonsense; the client is stopped afterwards.
    virtual void OnClientError(NetworkConnection&, NetworkError) {}
    /// The objects are still there.
    virtual void OnStopClient() {}

private:
    friend class NetworkMigrationManager;

    const DeviceKey& Key();
    /// Null, with a warning, when the port cannot be had.
    std::unique_ptr<Transport> Listen();
    void CreateHost(std::unique_ptr<Transport> p_transport, std::string p_identity);
    void CreateClient(std::unique_ptr<Transport> p_transport);
    void WatchClient();
    void HandleClientConnected(NetworkConnection& p_connection);
    void HandleClientDisconnected(NetworkConnection& p_connection);
    void Receive();
    void Flush();

    std::shared_ptr<NetworkServer> m_server;
    std::shared_ptr<NetworkClient> m_client;
    std::unique_ptr<MatchMaker> m_matchMaker;
    std::optional<DeviceKey> m_key;
};

} // namespace tg
