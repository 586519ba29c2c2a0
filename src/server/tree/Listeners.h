#pragma once

#include "server/Context.h"
#include "server/tree/AccessRules.h"

#include <set>

namespace tg::server
{

/// Who listens to which node, and what each is told of a change.
class Listeners
{
public:
    static constexpr std::size_t MAX_PER_PEER = 128;

    Listeners(TreeStore& p_tree, std::size_t p_maxReadBytes) : m_tree(p_tree), m_maxReadBytes(p_maxReadBytes) {}

    /// Sends the current value. The id is the peer's own choice.
    /// The size of the first value it was told, in bytes.
    std::size_t Add(Peer& p_peer, std::int64_t p_id, const std::string& p_path, const cloud::Query& p_query);
    void Remove(const Peer& p_peer, std::int64_t p_id);
    void RemoveIf(const Peer& p_peer, const std::function<bool(const std::string& p_path)>& p_condition);

    /// After the edits have been committed.
    void Notify(const Edits& p_edits);

private:
    struct Listener
    {
        Peer* peer;
        std::int64_t id;
        std::string path;
        cloud::Query query;
    };

    /// The children that changed; none when the whole node must be sent.
    using Change = std::optional<std::set<std::string>>;

    std::map<const Listener*, Change> Concerned(const Edits& p_edits) const;

    TreeStore& m_tree;
    std::size_t m_maxReadBytes;
    std::map<std::int64_t, std::map<std::int64_t, Listener>> m_byPeer;
    std::map<std::string, std::set<const Listener*>> m_byPath;
};

} // namespace tg::server
