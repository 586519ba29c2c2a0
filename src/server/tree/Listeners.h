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

    /// What telling a listener cost, in the units of `SocketRoute`, to be charged to the listener's peer. The notice's
    /// size is charged as it is sent.
    using Charge = std::function<void(const Peer&, double p_units)>;
    /// Whether the peer's address and account may still be told of changes.
    using InCredit = std::function<bool(const Peer&)>;

    /// A listener's first value, which is read away from the network thread: the notices of the changes that follow
    /// it wait for it, each in its place among the peer's answers, and go nowhere if it cannot be read.
    class First
    {
    public:
        /// The whole notice of a listener's value, which any thread may write out.
        static std::string Notice(std::int64_t p_listener, std::string_view p_value);
        std::int64_t Id() const { return m_id; }

    private:
        friend class Listeners;

        std::shared_ptr<Peer> m_peer;
        std::int64_t m_id = 0;
        std::int64_t m_place = 0;
        std::vector<std::pair<std::int64_t, std::string>> m_notices;
    };

    Listeners(TreeStore& p_tree, const Settings& p_settings, Charge p_charge, InCredit p_inCredit);

    /// Keeps a place for the first value among the peer's answers, to be given by `Finish`; call `Begin` when it is
    /// read. The id is the peer's own choice. Throws `Code::TooManyRequests` past the listeners that one connection,
    /// address or account may have.
    std::shared_ptr<First> Add(Peer& p_peer, std::int64_t p_id, const std::string& p_path, const cloud::Query& p_query);
    /// When its value is read: what was changed until then is in it.
    static void Begin(First& p_first);
    /// Sends the first value and the notices behind it, or without one gives their places up and removes the
    /// listener.
    void Finish(First& p_first, std::optional<std::string> p_notice);
    void Remove(const Peer& p_peer, std::int64_t p_id);
    void RemoveIf(const Peer& p_peer, const std::function<bool(const std::string& p_path)>& p_condition);

    /// After the edits have been committed. The work is charged to the listeners' peers, and not counted to the
    /// writer's (`WorkForOthers`). A peer whose address or account has spent all it may is not told: its link is
    /// dropped and its listeners go, since a listener that missed a change would show it a stale value.
    void Notify(const Edits& p_edits);

private:
    struct Listener
    {
        Peer* peer;
        std::int64_t id;
        std::string path;
        cloud::Query query;
        /// What it is counted against, as they were when it was added.
        std::string address;
        std::string uid;
        /// Until its first value has been sent.
        std::shared_ptr<First> first;
    };

    /// The children that changed; none when the whole node must be sent.
    using Change = std::optional<std::set<std::string>>;

    std::map<const Listener*, Change> Concerned(const Edits& p_edits) const;
    void Count(const Listener& p_listener, int p_step);

    TreeStore& m_tree;
    std::size_t m_maxReadBytes;
    std::size_t m_perAddress;
    std::size_t m_perAccount;
    Charge m_charge;
    InCredit m_inCredit;
    std::map<std::string, std::size_t> m_byAddress;
    std::map<std::string, std::size_t> m_byAccount;
    std::map<std::int64_t, std::map<std::int64_t, Listener>> m_byPeer;
    std::map<std::string, std::set<const Listener*>> m_byPath;
};

} // namespace tg::server
