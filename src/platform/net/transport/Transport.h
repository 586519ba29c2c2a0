#pragma once

#include "platform/net/wire/WireFormat.h"

namespace tg
{

TG_ENUM(NetworkError, Ok, WrongHost, WrongConnection, NoResources = 4, BadMessage, Timeout, MessageToLong,
        VersionMismatch = 9, DNSFailure = 11);

/// Names one link of a transport. Never 0, and never used twice.
using LinkId = int;

/// The identity of a peer whose account the relay vouches for.
inline std::string AccountIdentity(const std::string& p_userId) { return "account:" + p_userId; }
inline bool IsAccountIdentity(const std::string& p_identity) { return p_identity.starts_with(AccountIdentity("")); }

struct TransportEvent
{
    enum class Kind
    {
        Connected,
        Received,
        /// Also how a client learns that it could not connect. Not reported after `Close`.
        Disconnected,
        /// A host's transport can serve nobody any more.
        Failed
    };

    Kind kind;
    LinkId link = 0;
    Packet packet{};
    NetworkError error = NetworkError::Ok;
    /// With `Connected`, on a host: who the peer has proved to be (a device's key, an account).
    std::string identity{};
    /// With `Connected`, on a host: where other peers could reach this one, if they can.
    std::string address{};
};

/// Carries whole packets, reliably and in order. A host's transport has a link for each client, a client's has one.
/// Main thread only, and no call blocks.
class Transport
{
public:
    static constexpr std::size_t MAX_PACKET_SIZE = std::size_t{256} * 1024;

    /// Closes every link, after what was sent.
    virtual ~Transport() = default;

    virtual std::vector<TransportEvent> Poll() = 0;
    /// A link whose peer has stopped reading is dropped.
    virtual void Send(LinkId p_link, PacketView p_packet) = 0;
    virtual void Close(LinkId p_link) = 0;
    /// On a host: the addresses from which devices that hold something of its own may come back. Their handshakes
    /// find room even when others have taken all that there is.
    virtual void KeepRoomFor(std::vector<std::string> /*p_addresses*/) {}
};

} // namespace tg
