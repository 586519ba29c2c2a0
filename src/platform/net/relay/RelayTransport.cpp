/*
 * Carries a peer's packets over one WebSocket to the relay and turns the relay's frames into
 * transport events. Poll drains the channel through Handle, which keeps m_links in step with the
 * frames and queues events for that same poll to return. Wherever m_channel is reset, m_links is
 * cleared too, so finding a link in the set proves that the channel is still there.
 */
#include "platform/net/relay/RelayTransport.h"

#include "platform/cloud/protocol/Matches.h"

#include <utility>

namespace tg
{

using cloud::Channel;
using cloud::RelayFrame;
using Kind = TransportEvent::Kind;

static_assert(Transport::MAX_PACKET_SIZE <= RelayFrame::MAX_BODY_BYTES);

RelayTransport::RelayTransport(cloud::Endpoint p_relay, Role p_role, std::string_view p_token) : m_role(p_role)
{
    m_channel.emplace(std::move(p_relay), p_role == Role::Host ? cloud::RELAY_HOST_TARGET : cloud::RELAY_GUEST_TARGET,
                      Channel::Kind::Binary);
    m_channel->Send(RelayFrame{.kind = RelayFrame::Kind::Hello, .body = p_token}.ToMessage());
}

std::vector<TransportEvent> RelayTransport::Poll()
{
    // Handle may reset the channel, so its presence is tested again before each Receive.
    while (const auto message = m_channel ? m_channel->Receive() : std::nullopt)
        Handle(message->data);
    // Tested after the drain, so that whatever Receive still yields is handled before the loss is
    // reported.
    if (m_channel && m_channel->state() == Channel::State::Closed)
        Fail(NetworkError::Timeout);
    return std::exchange(m_events, {});
}

void RelayTransport::Handle(std::string_view p_message)
{
    const auto frame = RelayFrame::Parse(p_message);
    if (!frame)
        return Fail(NetworkError::BadMessage);

    const LinkId link = frame->link;
    // A repeated Joined fails the insert and raises no second Connected; a link of 0 or below is
    // ignored.
    if (frame->kind == RelayFrame::Kind::Joined && link > 0 && m_links.insert(link).second)
        m_events.push_back(
            {.kind = Kind::Connected, .link = link, .identity = AccountIdentity(std::string(frame->body))});
    else if (frame->kind == RelayFrame::Kind::Data && m_links.contains(link))
        m_events.push_back({.kind = Kind::Received, .link = link, .packet{frame->body.begin(), frame->body.end()}});
    else if (frame->kind == RelayFrame::Kind::Left)
        Drop(link, NetworkError::Ok);
}

void RelayTransport::Send(LinkId p_link, PacketView p_packet)
{
    if (p_packet.size() > MAX_PACKET_SIZE)
        return Drop(p_link, NetworkError::MessageToLong);
    const std::string_view body(reinterpret_cast<const char*>(p_packet.data()), p_packet.size());
    if (m_links.contains(p_link))
        m_channel->Send(RelayFrame{RelayFrame::Kind::Data, p_link, body}.ToMessage());
}

void RelayTransport::Close(LinkId p_link)
{
    if (m_links.erase(p_link) == 0)
        return;
    // A host gives up one guest and keeps the channel for the others. A guest has nothing else to
    // keep, so its whole channel goes.
    if (m_role == Role::Host)
        return m_channel->Send(RelayFrame{RelayFrame::Kind::Left, p_link}.ToMessage());
    m_links.clear();
    m_channel.reset();
}

void RelayTransport::Drop(LinkId p_link, NetworkError p_error)
{
    // The event is queued before Close erases the link, and an unknown link raises none.
    if (m_links.contains(p_link))
        m_events.push_back({.kind = Kind::Disconnected, .link = p_link, .error = p_error});
    Close(p_link);
}

void RelayTransport::Fail(NetworkError p_error)
{
    // A host's failure ends all its links at once, so it is reported as a single Failed, without a
    // Disconnected for each guest.
    m_events.push_back({.kind = m_role == Role::Host ? Kind::Failed : Kind::Disconnected, .error = p_error});
    m_links.clear();
    m_channel.reset();
}

} // namespace tg
