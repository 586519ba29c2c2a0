#pragma once

#include "platform/cloud/Channel.h"
#include "platform/net/transport/Transport.h"

#include <set>

namespace tg
{

/// One WebSocket to the server's relay. The host's carries a link for each guest, whose account the relay vouches for.
class RelayTransport final : public Transport
{
public:
    enum class Role
    {
        Host,
        Guest
    };

    /// `p_token` is the match maker's admission.
    RelayTransport(cloud::Endpoint p_relay, Role p_role, std::string_view p_token);

    std::vector<TransportEvent> Poll() override;
    void Send(LinkId p_link, PacketView p_packet) override;
    void Close(LinkId p_link) override;

private:
    void Handle(std::string_view p_message);
    void Drop(LinkId p_link, NetworkError p_error);
    void Fail(NetworkError p_error);

    Role m_role;
    /// None once the transport is of no more use.
    std::optional<cloud::Channel> m_channel;
    std::set<LinkId> m_links;
    /// For the next poll.
    std::vector<TransportEvent> m_events;
};

} // namespace tg
