#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/net/wire/NetworkReader.h"
#include "platform/net/wire/NetworkWriter.h"

namespace tg
{

class NetworkClient;
class NetworkConnection;
class NetworkServer;
class RemoteProcedure;
class SyncListBase;
class SyncMember;

/// Names a networked object on every peer; 0 until it is spawned.
using NetId = std::uint32_t;

/// A component that the host spawns and every client mirrors. Its `SyncVar` and `SyncList` members travel in the order
/// they are declared; its `Command` and `RemoteCall` members are the calls between peers.
class NetworkBehaviour : public Component
{
public:
    const std::string& ClassName() const { return m_className; }
    NetId netId() const { return m_netId; }

    /// This peer's running server has spawned the object.
    bool isServer() const;
    /// This peer's running client, the host's included, has started the object.
    bool isClient() const;
    /// This peer decides for the object: it owns it, or it is the host and nobody owns it.
    bool hasAuthority() const { return m_hasAuthority; }
    /// Host only: the connection whose commands the object obeys.
    NetworkConnection* Owner() const;
    /// The proven identity of the peer that owns the object or last did. Known on every peer, so that a new host can
    /// tell who may take the object back.
    const std::string& Holder() const { return m_holder; }

    /// Makes this an object of the scene: it stays, as it is, when the network stops.
    void KeepInScene() { m_keptInScene = true; }

    void WriteFullState(NetworkWriter& p_writer) const;
    /// Runs no hook and no list callback.
    void ReadFullState(NetworkReader& p_reader);
    /// The mask of the members changed since the last call, then those members. False when there are none.
    bool WriteChanges(NetworkWriter& p_writer);
    void ReadChanges(NetworkReader& p_reader);
    /// The body of a list change message, after the object's id.
    void ReadListChange(NetworkReader& p_reader);

protected:
    /// The name is how a client knows which template to build.
    explicit NetworkBehaviour(std::string p_className) : m_className(std::move(p_className)) {}

    /// On the host, inside the spawn. Not run again when a client becomes the host.
    virtual void OnStartServer() {}
    /// On every peer, once the object has its state: inside the spawn on the host.
    virtual void OnStartClient() {}
    virtual void OnStartAuthority() {}
    virtual void OnStopAuthority() {}
    /// Throws `ProtocolError` when the full state just read makes no sense.
    virtual void ValidateState() const {}

private:
    friend class NetworkClient;
    friend class NetworkServer;
    friend class RemoteProcedure;
    friend class SyncListBase;
    friend class SyncMember;

    void SetAuthority(bool p_hasAuthority);
    SyncListBase& FindList(std::uint32_t p_id) const;
    RemoteProcedure& FindProcedure(std::uint32_t p_id) const;
    /// The network has stopped, or the host has destroyed the object.
    void Despawn();

    std::string m_className;
    std::vector<SyncMember*> m_members;
    std::vector<SyncListBase*> m_lists;
    std::vector<RemoteProcedure*> m_procedures;
    std::uint32_t m_changed = 0;

    NetId m_netId = 0;
    Ref<NetworkServer> m_server;
    Ref<NetworkClient> m_client;
    Ref<NetworkConnection> m_owner;
    std::string m_holder;
    bool m_hasAuthority = false;
    bool m_keptInScene = false;
};

/// A replicated member. It takes the next change bit of its object.
class SyncMember
{
public:
    SyncMember(const SyncMember&) = delete;
    SyncMember& operator=(const SyncMember&) = delete;

protected:
    explicit SyncMember(NetworkBehaviour& p_object);
    ~SyncMember() = default;

    void MarkChanged() { m_object.m_changed |= m_bit; }
    /// The object mirrors another peer's.
    bool IsReplica() const { return m_object.isClient() && !m_object.isServer(); }

    NetworkBehaviour& m_object;

private:
    friend class NetworkBehaviour;

    virtual void WriteTo(NetworkWriter& p_writer) const = 0;
    virtual void ReadFrom(NetworkReader& p_reader, bool p_runHook) = 0;

    std::uint32_t m_bit;
};

} // namespace tg
