/*
 * Keeps the sockets of one match's host and guests and passes frames between them, naming each
 * guest to the host by a link number. Every guest leaves through Dismiss, which keeps m_guests and
 * m_slots in step. The sockets are borrowed, so a guest must be dropped before its socket is
 * destroyed.
 */
#include "server/matches/Relay.h"

#include <algorithm>
#include <utility>

namespace tg::server
{

using cloud::RelayFrame;
using enum RelayFrame::Kind;

int Relay::Occupancy() const
{
    // Starts at one for the host, attached or not, then jumps from one distinct user to the next:
    // slots a, a, b give 3.
    int count = 1;
    for (auto slot = m_slots.begin(); slot != m_slots.end(); slot = m_slots.upper_bound(*slot))
        ++count;
    return count;
}

void Relay::AttachHost(Socket& p_socket)
{
    m_host = &p_socket;
    m_host->Send(RelayFrame{Joined}.ToMessage());
}

int Relay::AttachGuest(Socket& p_socket, const std::string& p_uid)
{
    const auto isSameUser = [&](const auto& p_guest) { return p_guest.second.uid == p_uid; };
    if (const auto earlier = std::ranges::find_if(m_guests, isSameUser); earlier != m_guests.end())
        DropGuest(earlier->first);

    // Links are not reused, so a late frame for a replaced connection cannot reach the new one.
    const int link = ++m_lastLink;
    m_guests[link] = {&p_socket, p_uid};
    m_slots.insert(p_uid);
    m_host->Send(RelayFrame{Joined, link, p_uid}.ToMessage());
    p_socket.Send(RelayFrame{Joined, link}.ToMessage());
    return link;
}

void Relay::FromHost(const RelayFrame& p_frame)
{
    // The host asked for this itself, so it is not sent a Left frame in return.
    if (p_frame.kind == Left)
        Dismiss(p_frame.link);
    else if (const auto guest = m_guests.find(p_frame.link); guest != m_guests.end())
        guest->second.socket->Send(p_frame.ToMessage());
}

void Relay::FromGuest(int p_link, std::string_view p_packet)
{
    if (m_guests.contains(p_link))
        m_host->Send(RelayFrame{Data, p_link, p_packet}.ToMessage());
}

void Relay::DropGuest(int p_link)
{
    if (Dismiss(p_link))
        m_host->Send(RelayFrame{Left, p_link}.ToMessage());
}

bool Relay::Dismiss(int p_link)
{
    const auto guest = m_guests.extract(p_link);
    if (!guest)
        return false;
    // Erases a single entry; erasing by value would also drop the slots kept for this user's
    // pending admissions.
    m_slots.erase(m_slots.find(guest.mapped().uid));
    guest.mapped().socket->Send(RelayFrame{Left, p_link}.ToMessage());
    guest.mapped().socket->Close();
    return true;
}

void Relay::Close()
{
    while (!m_guests.empty())
        Dismiss(m_guests.begin()->first);
    if (m_host)
        std::exchange(m_host, nullptr)->Close();
}

} // namespace tg::server
