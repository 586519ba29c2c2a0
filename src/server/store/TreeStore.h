#pragma once

#include "platform/cloud/protocol/Tree.h"
#include "server/store/Sqlite.h"

namespace tg::server
{

using cloud::Json;

/// The JSON tree, a row for each leaf. An array is a leaf. Paths and keys must have been checked.
class TreeStore
{
public:
    /// A node to remove when a connection ends. Stored, so that it is removed after a crash too.
    struct Removal
    {
        std::string path;
        std::string uid;
    };

    explicit TreeStore(Sqlite& p_database) : m_database(p_database) {}

    /// Throws `cloud::Code::TooLarge` beyond that size.
    Json Read(const std::string& p_path, const cloud::Query& p_query = {}, std::size_t p_maxBytes = SIZE_MAX);
    std::int64_t CountLeaves(const std::string& p_path);
    /// What the node's rows take, paths included.
    std::int64_t Bytes(const std::string& p_path);
    /// The leaves below the node whose path below it fits the pattern, where * stands for any keys.
    std::vector<std::pair<std::string, Json>> Leaves(const std::string& p_path, const std::string& p_below);
    /// Visits at most `p_limit` leaves below the node in their order, from the first past the leaf `p_after` (one that
    /// it visited before, or empty for the first). Answers the last it visited, or empty past the last of all.
    std::string VisitLeaves(const std::string& p_path, const std::string& p_after, std::size_t p_limit,
                            const std::function<void(const std::string& p_leaf, std::string_view p_value)>& p_visit);
    /// The keys of the node's children, in order; a seek each, whatever they hold.
    std::vector<std::string> Children(const std::string& p_path);
    /// The keys of the node's children that are leaves of that value. Under usernames/ an index finds the holder's
    /// own, however many names others hold; elsewhere every child is looked at.
    std::vector<std::string> ChildrenHolding(const std::string& p_path, const Json& p_value);
    /// chat/<zone>/members/<room> of each room that the account is a member of, from an index of members by uid.
    std::vector<std::string> RoomsJoinedBy(const std::string& p_uid);
    /// chat/<zone>/messages/<room> of each room that holds a line of the account's, from an index of lines by author.
    std::vector<std::string> RoomsWithLinesBy(const std::string& p_uid);
    /// Makes the indexes that the three above read, where the file has none yet.
    void AddIndexes();
    /// Call it inside a transaction.
    void Write(const std::string& p_path, const Json& p_value);

    void AddRemoval(std::int64_t p_peer, const Removal& p_removal);
    void CancelRemoval(std::int64_t p_peer, const std::string& p_path);
    std::vector<Removal> Removals(std::int64_t p_peer);
    std::vector<std::int64_t> PeersWithRemovals();

private:
    void Insert(const std::string& p_prefix, const Json& p_value);

    Sqlite& m_database;
};

} // namespace tg::server
