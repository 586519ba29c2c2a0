#include "server/tree/AccountLimits.h"

#include "platform/cloud/protocol/Error.h"

#include <nlohmann/json.hpp>
#include <set>

namespace tg::server
{
namespace
{

/// stats/<uid>/<record>, chat/<zone>/members/<room>/<uid>.
constexpr std::size_t RECORD_DEPTH = 3;
constexpr std::size_t MEMBER_DEPTH = 5;

bool IsStats(const std::vector<std::string>& p_keys) { return p_keys.size() >= 2 && p_keys[0] == "stats"; }

} // namespace

AccountLimits::AccountLimits(Store& p_store, const Settings& p_settings)
    : m_store(p_store), m_maxRecordBytes(p_settings.statsRecordKiB * std::int64_t(1024)),
      m_maxRecordsKept(p_settings.statsRecordsKept), m_maxNames(p_settings.namesPerAccount),
      m_maxRooms(p_settings.roomsPerAccount)
{
}

void AccountLimits::CheckWritten(const std::string& p_uid, const Edits& p_edits)
{
    std::set<std::string> records;
    bool claims = false;
    bool joins = false;
    for (const auto& [path, value] : p_edits)
    {
        // Giving up what one holds is always allowed, whatever the bounds have become since.
        if (value.is_null())
            continue;
        const std::vector<std::string> keys = cloud::SplitPath(path);
        if (IsStats(keys) && keys.size() >= RECORD_DEPTH)
            records.insert(cloud::JoinPath(cloud::JoinPath(keys[0], keys[1]), keys[2]));
        else if (IsStats(keys) && value.is_object())
            for (const auto& [key, record] : value.items())
                records.insert(cloud::JoinPath(path, key));
        else if (IsStats(keys))
            records.insert(path);
        claims |= !keys.empty() && keys[0] == "usernames";
        joins |= keys.size() == MEMBER_DEPTH && keys[0] == "chat" && keys[2] == "members";
    }

    for (const std::string& record : records)
        if (m_store.tree.Bytes(record) > m_maxRecordBytes)
            throw cloud::Error(cloud::Code::TooLarge, "The record is too large");
    // What an account holds is no rate that waiting mends: it is refused as the rules refuse, until it lets go of some.
    if (claims && m_store.tree.ChildrenHolding("usernames", p_uid).size() > m_maxNames)
        throw cloud::Error(cloud::Code::PermissionDenied, "The account holds too many names");
    // The account's own places alone: neither lines nor other zones, however many, are read.
    if (joins && m_store.tree.RoomsJoinedBy(p_uid).size() > m_maxRooms)
        throw cloud::Error(cloud::Code::PermissionDenied, "The account is in too many chat rooms");
}

std::vector<std::string> AccountLimits::Memberships(const std::string& p_uid)
{
    std::vector<std::string> places = m_store.tree.RoomsJoinedBy(p_uid);
    for (std::string& room : places)
        room = cloud::JoinPath(room, p_uid);
    return places;
}

Edits AccountLimits::Trimmed(const Edits& p_edits)
{
    std::set<std::string> nodes;
    for (const auto& [path, value] : p_edits)
        if (const std::vector<std::string> keys = cloud::SplitPath(path); IsStats(keys) && !value.is_null())
            nodes.insert(cloud::JoinPath(keys[0], keys[1]));

    Edits removals;
    for (const std::string& node : nodes)
    {
        // The game's records have keys that sort by time.
        const std::vector<std::string> records = m_store.tree.Children(node);
        for (std::size_t i = 0; i + m_maxRecordsKept < records.size(); ++i)
            removals[cloud::JoinPath(node, records[i])] = Json();
    }
    return removals;
}

} // namespace tg::server
