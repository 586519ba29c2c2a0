#pragma once

#include "platform/cloud/protocol/Matches.h"
#include "server/transport/Gateway.h"

#include <map>
#include <set>

namespace tg::server
{

/// Forwards one match's packets between its host and its guests, without reading them. An account has one slot: a
/// guest that connects again replaces its earlier connection, which the server may not have missed yet.
class Relay
{
public:
    bool HasHost() const { return m_host != nullptr; }
    /// The host, the guests, and those who are expected.
    int Occupancy() const;
    bool HoldsSlot(const std::string& p_uid) const { return m_slots.contains(p_uid); }

    /// Keeps a slot for a guest on its way. Each call is undone by one of `StopExpecting`.
    void Expect(const std::string& p_uid) { m_slots.insert(p_uid); }
    void StopExpecting(const std::string& p_uid) { m_slots.erase(m_slots.find(p_uid)); }

    void AttachHost(Socket& p_socket);
    /// There must be a host. Answers the guest's link.
    int AttachGuest(Socket& p_socket, const std::string& p_uid);

    void FromHost(const cloud::RelayFrame& p_frame);
    void FromGuest(int p_link, std::string_view p_packet);

    /// Frees the guest's slot and tells the host, unless it has gone already.
    void DropGuest(int p_link);
    /// Lets everybody go, after what was sent to them.
    void Close();

private:
    struct Guest
    {
        Socket* socket;
        std::string uid;
    };

    bool Dismiss(int p_link);

    Socket* m_host = nullptr;
    std::map<int, Guest> m_guests;
    /// A user id for each guest and for each expectation.
    std::multiset<std::string> m_slots;
    int m_lastLink = 0;
};

} // namespace tg::server
