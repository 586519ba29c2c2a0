#pragma once

#include "platform/engine/core/Object.h"
#include "platform/net/transport/Transport.h"
#include "platform/net/wire/Message.h"

#include <functional>
#include <map>
#include <utility>

namespace tg
{

constexpr const char* NETWORK_TAG = "Network";

/// One end of a link between the host and a client. What is sent in a frame leaves as one packet, so a client only ever
/// sees the host as it stood between two frames.
class NetworkConnection final : public Object
{
public:
    /// The id of the host's own client.
    static constexpr int LOCAL_ID = 0;

    using Handler = std::function<void(NetworkConnection&, NetworkReader&)>;
    using Handlers = std::map<MessageType, Handler>;

    NetworkConnection(int p_id, std::string p_identity, std::string p_address)
        : m_id(p_id), m_identity(std::move(p_identity)), m_address(std::move(p_address))
    {
    }

    int connectionId() const { return m_id; }
    bool IsLocal() const { return m_id == LOCAL_ID; }
    /// On the host: who the peer has proved to be.
    const std::string& Identity() const { return m_identity; }
    const std::string& Address() const { return m_address; }
    /// The client has asked for the networked objects.
    bool IsReady() const { return m_ready; }
    bool IsOpen() const { return m_open; }
    NetworkError LastError() const { return m_lastError; }

    void Send(MessageType p_type, PacketView p_body = {});
    /// A warning about what the peer did, logged the first time only, so that no peer makes the log grow by repeating
    /// itself. The owner may hold it back too.
    void WarnOnce(std::string_view p_message);
    /// Whether a line about this peer, however ordinary, still fits in what the host writes about the peers of its
    /// address. Each yes counts as one line.
    bool MayNote() { return !m_mayLog || m_mayLog(); }
    /// Takes effect at the next flush, after what was sent; nothing more is received. A client whose connection
    /// the host closes is told so, with the error, and knows that its host is not lost.
    void Close(NetworkError p_error = NetworkError::Ok);

private:
    friend class NetworkClient;
    friend class NetworkServer;
    friend class NetworkManager;

    /// A malformed packet closes the connection.
    void Dispatch(PacketView p_packet, const Handlers& p_handlers);
    Packet TakeOutgoing() { return std::exchange(m_outgoing, {}); }
    /// True the first time only.
    bool MayLog();

    /// Whether a line about this peer may still be written; a host shares one allowance among an address's links.
    std::function<bool()> m_mayLog;
    bool m_warned = false;
    int m_id;
    std::string m_identity;
    std::string m_address;
    Packet m_outgoing;
    std::size_t m_receivedThisFrame = 0;
    bool m_ready = false;
    /// A link asks for one player, once.
    bool m_askedForPlayer = false;
    /// It has asked for a seat, or to take one back.
    bool m_askedForSeat = false;
    double m_openedAt = 0;
    bool m_open = true;
    NetworkError m_lastError = NetworkError::Ok;
};

} // namespace tg
