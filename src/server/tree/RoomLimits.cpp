/*
 * Bounds how many chat rooms one account and one address write lines in at once. `Check` runs
 * before the edits are written and throws if the rooms already held, joined with those newly
 * written in, pass either bound; `Note` runs after the commit and extends what the address holds.
 * The account's rooms are read from the store, while the address's live in `m_byAddress`, which
 * `Counted` prunes as time passes.
 */
#include "server/tree/RoomLimits.h"

#include "platform/cloud/protocol/Convert.h"
#include "server/api/Api.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>

namespace tg::server
{
namespace
{

constexpr std::int64_t MINUTE = 60'000;
constexpr std::int64_t HOUR = 60 * MINUTE;

/// chat/<zone>/messages/<room> of each room that the edits write a line in. The rules let nothing but new lines be
/// written there, so every edit that is not a deletion is one.
std::set<std::string> RoomsWrittenIn(const Edits& p_edits)
{
    std::set<std::string> rooms;
    for (const auto& [path, value] : p_edits)
        if (const std::vector<std::string> keys = cloud::SplitPath(path);
            !value.is_null() && keys.size() >= 5 && keys[0] == "chat" && keys[2] == "messages")
            rooms.insert("chat/" + keys[1] + "/messages/" + keys[3]);
    return rooms;
}

/// How many rooms there are of both together.
template <class Held> std::size_t Together(const std::set<std::string>& p_written, const Held& p_held)
{
    // The size of the union: held {a, b} and written {b, c} give 2 + 1 = 3.
    return p_held.size() +
           std::ranges::count_if(p_written, [&](const std::string& p_room) { return !p_held.contains(p_room); });
}

} // namespace

// A negative setting would turn into a huge bound as `std::size_t`; as 0 it refuses every new
// line.
RoomLimits::RoomLimits(Store& p_store, const Settings& p_settings)
    : m_store(p_store), m_maxByAccount(std::max(p_settings.chatRoomsPerAccount, 0)),
      m_maxByAddress(std::max(p_settings.chatRoomsPerAddress, 0))
{
}

void RoomLimits::Check(const Peer& p_peer, const Edits& p_edits)
{
    const std::set<std::string> written = RoomsWrittenIn(p_edits);
    if (written.empty())
        return;
    const std::vector<std::string> held = m_store.tree.RoomsWithLinesBy(p_peer.uid());
    if (Together(written, std::set<std::string>(held.begin(), held.end())) > m_maxByAccount)
        throw Error(Code::PermissionDenied, "The account writes in too many chat rooms");
    if (Together(written, Counted(p_peer.Address(), Now())) > m_maxByAddress)
        throw Error(Code::PermissionDenied, "Too many chat rooms are written in from this address");
}

void RoomLimits::Note(const Peer& p_peer, const Edits& p_edits)
{
    const std::set<std::string> written = RoomsWrittenIn(p_edits);
    if (written.empty())
        return;
    const Json config = m_store.content.Config();
    const std::int64_t now = Now();
    // Called for its pruning alone; its result may be the shared empty map, so the entry is
    // fetched or made below.
    Counted(p_peer.Address(), now);
    Rooms& rooms = m_byAddress[p_peer.Address()];
    for (const std::string& room : written)
    {
        const double lifetime =
            cloud::AsReal(RoomSetting(config, "chat_msglifetime", cloud::SplitPath(room).back())).value_or(0);
        // A missing, unreadable or non-positive lifetime counts as an hour.
        const std::int64_t until = now + (lifetime > 0 ? std::llround(lifetime) : HOUR);
        std::int64_t& counted = rooms[room];
        // A later line never shortens the time: counted until 5000, a line lasting until 4000
        // leaves 5000.
        counted = std::max(counted, until);
    }
}

const RoomLimits::Rooms& RoomLimits::Counted(const std::string& p_address, std::int64_t p_now)
{
    const auto lapse = [&](Rooms& p_rooms) {
        std::erase_if(p_rooms, [&](const auto& p_room) { return p_room.second <= p_now; });
        return p_rooms.empty();
    };
    // Now and then, every address: one that writes no more is forgotten too.
    if (p_now >= m_nextSweep)
    {
        for (auto entry = m_byAddress.begin(); entry != m_byAddress.end();)
            entry = lapse(entry->second) ? m_byAddress.erase(entry) : std::next(entry);
        m_nextSweep = p_now + MINUTE;
    }
    static const Rooms s_none;
    const auto found = m_byAddress.find(p_address);
    if (found == m_byAddress.end())
        return s_none;
    // May leave an empty entry, which the next sweep erases.
    lapse(found->second);
    return found->second;
}

} // namespace tg::server
