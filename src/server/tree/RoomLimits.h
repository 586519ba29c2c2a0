#pragma once

#include "server/Settings.h"
#include "server/tree/AccessRules.h"

#include <set>

namespace tg::server
{

class Peer;

/// The chat rooms that one account, and one address, keep lines in at once. A room that nobody has written in is made
/// by its first line, in any zone; so a line that would take its writer into a room past either bound is refused, as
/// the rules refuse. The account's rooms are those that still hold its lines. An address's are remembered here, each
/// until its lines would have expired, whether or not they went sooner.
class RoomLimits
{
public:
    RoomLimits(Store& p_store, const Settings& p_settings);

    /// Before the edits, which the rules allow: throws the refusal of lines in rooms past the bounds.
    void Check(const Peer& p_peer, const Edits& p_edits);
    /// Once the edits are committed: the rooms they wrote lines in count for the writer's address.
    void Note(const Peer& p_peer, const Edits& p_edits);

private:
    /// By room, the time from which the address no longer counts it.
    using Rooms = std::map<std::string, std::int64_t>;

    /// The address's rooms that still count, once those that no longer do are forgotten.
    const Rooms& Counted(const std::string& p_address, std::int64_t p_now);

    Store& m_store;
    std::size_t m_maxByAccount;
    std::size_t m_maxByAddress;
    std::map<std::string, Rooms> m_byAddress;
    std::int64_t m_nextSweep = 0;
};

} // namespace tg::server
