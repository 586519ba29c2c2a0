/*
 * Tells peers of changes to the nodes they listen to. Add enters a listener in m_byPeer, which
 * owns it, and a pointer to it in m_byPath, and holds a place among the peer's answers for the
 * first value. Begin and Finish frame the reading of that value, while Notify queues later changes
 * behind it in First. Once edits are stored, Notify asks Concerned which listeners they touch,
 * shares the reads among them and charges their peers for the work. Remove undoes both entries and
 * the counts.
 */
#include "server/tree/Listeners.h"

#include "server/support/Time.h"

namespace tg::server
{
namespace
{

/// What a query keeps of a node read whole, as `TreeStore::Read` would have kept it.
Json Select(const Json& p_node, const cloud::Query& p_query)
{
    if (!p_node.is_object() || p_query == cloud::Query())
        return p_node;
    // Stays null, not an empty object, if no child is in range. Children out of range don't count
    // towards the limit: with a limit of 2, the walk passes over them until it has kept two.
    Json kept;
    std::size_t count = 0;
    for (const std::string& key : p_query.OrderedKeys(p_node))
    {
        if (p_query.limit && count == *p_query.limit)
            break;
        if (const Json& child = p_node.at(key); p_query.IsInRange(key, child))
            kept[key] = child, ++count;
    }
    return kept;
}

} // namespace

Listeners::Listeners(TreeStore& p_tree, const Settings& p_settings, Charge p_charge, InCredit p_inCredit)
    : m_tree(p_tree), m_maxReadBytes(p_settings.readKiB * std::size_t(1024)),
      m_perAddress(static_cast<std::size_t>(std::max(p_settings.listenersPerAddress, 0))),
      m_perAccount(static_cast<std::size_t>(std::max(p_settings.listenersPerAccount, 0))),
      m_charge(std::move(p_charge)), m_inCredit(std::move(p_inCredit))
{
}

void Listeners::Count(const Listener& p_listener, int p_step)
{
    // A listener without a uid counts for its address alone. The counts are unsigned, so a step of
    // -1 wraps round and subtracts one. A count that reaches 0 is erased, or the maps would keep a
    // key for every address and account that ever listened.
    for (auto [counts, key] : {std::pair(&m_byAddress, &p_listener.address), std::pair(&m_byAccount, &p_listener.uid)})
        if (!key->empty() && ((*counts)[*key] += p_step) == 0)
            counts->erase(*key);
}

std::string Listeners::First::Notice(std::int64_t p_listener, std::string_view p_value)
{
    // The value is JSON text already and goes in as it is. For listener 7 and a value of null, the
    // text ends in "listener":7,"value":null}}.
    std::string text = R"({"notice":)" + cloud::Serialize(cloud::notice::Changed) + R"(,"args":{"listener":)" +
                       std::to_string(p_listener) + R"(,"value":)";
    text.reserve(text.size() + p_value.size() + 2);
    return text.append(p_value).append("}}");
}

std::shared_ptr<Listeners::First> Listeners::Add(Peer& p_peer, std::int64_t p_id, const std::string& p_path,
                                                 const cloud::Query& p_query)
{
    // An id used again replaces its listener, which goes first so that it doesn't count against
    // the bounds below. If they refuse the new listener, the old one is gone all the same.
    Remove(p_peer, p_id);
    const auto held = [](const std::map<std::string, std::size_t>& p_counts, const std::string& p_key) {
        const auto found = p_counts.find(p_key);
        return found == p_counts.end() ? 0 : found->second;
    };
    if (held(m_byAddress, p_peer.Address()) >= m_perAddress ||
        (!p_peer.uid().empty() && held(m_byAccount, p_peer.uid()) >= m_perAccount))
        throw Error(Code::TooManyRequests, "Too many listeners from here");
    auto& own = m_byPeer[p_peer.id()];
    if (own.size() >= MAX_PER_PEER)
        throw Error(Code::TooManyRequests, "Too many listeners");
    auto first = std::make_shared<First>();
    first->m_peer = p_peer.shared_from_this();
    first->m_id = p_id;
    first->m_place = p_peer.HoldAnswer();
    // m_byPath points into this map, whose elements stay where they are until they are erased.
    const Listener& added = own[p_id] = {&p_peer, p_id, p_path, p_query, p_peer.Address(), p_peer.uid(), first};
    m_byPath[p_path].insert(&added);
    Count(added, 1);
    return first;
}

void Listeners::Begin(First& p_first)
{
    // Gives up the notices queued so far and answers their places with nothing. This holds only
    // while the first value is still to be read: that value then shows their changes, and nothing
    // else would.
    for (const auto& [place, notice] : std::exchange(p_first.m_notices, {}))
        p_first.m_peer->Answer(place, std::nullopt);
}

void Listeners::Finish(First& p_first, std::optional<std::string> p_notice)
{
    Peer& peer = *p_first.m_peer;
    const bool read = p_notice.has_value();
    // The first value goes out ahead of the notices queued behind it. If there is no value, their
    // places are still answered, but empty, and the listener is removed below.
    peer.Answer(p_first.m_place, std::move(p_notice));
    for (auto& [place, notice] : std::exchange(p_first.m_notices, {}))
        peer.Answer(place, read ? std::optional(std::move(notice)) : std::nullopt);
    const auto own = m_byPeer.find(peer.id());
    if (own == m_byPeer.end())
        return;
    const auto found = own->second.find(p_first.m_id);
    // The listener may have been removed meanwhile, or replaced by another under the same id. Only
    // one that still points to this First is changed here.
    if (found == own->second.end() || found->second.first.get() != &p_first)
        return;
    // Without a First, later notices are answered directly instead of being queued.
    if (read)
        found->second.first.reset();
    else
        Remove(peer, p_first.m_id);
}

void Listeners::Remove(const Peer& p_peer, std::int64_t p_id)
{
    // This creates an entry for a peer that has none; the check at the end takes it away again.
    auto& own = m_byPeer[p_peer.id()];
    if (const auto found = own.find(p_id); found != own.end())
    {
        Count(found->second, -1);
        auto& others = m_byPath[found->second.path];
        others.erase(&found->second);
        if (others.empty())
            m_byPath.erase(found->second.path);
        // Comes last, because the steps above still use the listener's path and its address in
        // memory.
        own.erase(found);
    }
    if (own.empty())
        m_byPeer.erase(p_peer.id());
}

void Listeners::RemoveIf(const Peer& p_peer, const std::function<bool(const std::string&)>& p_condition)
{
    if (!m_byPeer.contains(p_peer.id()))
        return;
    // Walks a copy, since Remove erases from the peer's map, and the map itself with its last
    // listener.
    for (const auto& [id, listener] : std::map(m_byPeer.at(p_peer.id())))
        if (p_condition(listener.path))
            Remove(p_peer, id);
}

// Finds the listeners above, at and below each edited path. A Change that holds a set names the
// children that changed; an empty one stands for the whole value, and takes no more keys once it
// is reset. An edit at a/b/c gives a listener at a/b the child c and one at a the child b, while
// those at a/b/c and a/b/c/d get their whole value.
std::map<const Listeners::Listener*, Listeners::Change> Listeners::Concerned(const Edits& p_edits) const
{
    std::map<const Listener*, Change> concerned;
    const auto at = [&](const std::string& p_path) -> const std::set<const Listener*>& {
        static const std::set<const Listener*> nobody;
        const auto found = m_byPath.find(p_path);
        return found == m_byPath.end() ? nobody : found->second;
    };

    for (const auto& [path, value] : p_edits)
    {
        std::string above;
        for (const std::string& key : cloud::SplitPath(path))
        {
            for (const Listener* listener : at(above))
            {
                // Under a limit, one child's change can bring another into view.
                Change& change = concerned.try_emplace(listener, std::in_place).first->second;
                if (listener->query.limit)
                    change.reset();
                else if (change)
                    change->insert(key);
            }
            above = cloud::JoinPath(above, key);
        }

        for (const Listener* listener : at(path))
            concerned[listener].reset();
        const std::string prefix = cloud::JoinPath(path, "");
        // The paths are sorted, so those with this prefix stand together and the walk can end at
        // the first without it.
        for (auto below = m_byPath.lower_bound(prefix); below != m_byPath.end() && below->first.starts_with(prefix);
             ++below)
            for (const Listener* listener : below->second)
                concerned[listener].reset();
    }
    return concerned;
}

void Listeners::Notify(const Edits& p_edits)
{
    const double start = ThreadMilliseconds();
    // A room's thousand members cost one read, and so do a thousand listeners of its newest line: a node is read
    // whole once, and each query keeps its part of it. Only a node too large to be read whole is read for a query.
    std::map<std::string, std::optional<Json>> whole;
    // The text of each query's part, which its listeners' notices share.
    std::map<std::pair<std::string, Json>, std::optional<std::string>> selected;
    // None for a node that has outgrown what may be read, which is no fault of the writer's.
    const auto tryRead = [&](const std::string& p_path, const cloud::Query& p_query) -> std::optional<Json> {
        try
        {
            return m_tree.Read(p_path, p_query, m_maxReadBytes);
        }
        catch (const Error&)
        {
            return std::nullopt;
        }
    };
    const auto read = [&](const std::string& p_path) -> const std::optional<Json>& {
        auto found = whole.find(p_path);
        if (found == whole.end())
            found = whole.emplace(p_path, tryRead(p_path, {})).first;
        return found->second;
    };
    const auto select = [&](const std::string& p_path,
                            const cloud::Query& p_query) -> const std::optional<std::string>& {
        // Equal queries of different listeners have the same JSON and so find the same text. A
        // failed read is kept too, as an empty optional, and isn't tried again for each listener.
        const std::pair key(p_path, p_query.ToJson());
        auto found = selected.find(key);
        if (found == selected.end())
        {
            // Past the bound, only a read limited by key stops before it has looked at the whole node again.
            const std::optional<Json>& node = read(p_path);
            const std::optional<Json> value = node                                       ? Select(*node, p_query)
                                              : p_query.orderBy.empty() && p_query.limit ? tryRead(p_path, p_query)
                                                                                         : std::nullopt;
            found = selected.emplace(key, value ? std::optional(cloud::Serialize(*value)) : std::nullopt).first;
        }
        return found->second;
    };
    const std::string opening = R"({"notice":)" + cloud::Serialize(cloud::notice::Changed) + R"(,"args":{"listener":)";

    // The time this takes is split evenly: 2 ms for 4 listeners adds 0.5 ms to the cost of each.
    const std::map<const Listener*, Change> concerned = Concerned(p_edits);
    // What is shared is shared in its cost too.
    const double sharedEach = (ThreadMilliseconds() - start) / double(std::max<std::size_t>(concerned.size(), 1));
    // Those in debt, whose notices would cost this thread what their allowance no longer pays for: an address with
    // thousands of listeners on a busy room would otherwise make every line written there stall everyone.
    std::map<std::int64_t, Peer*> dropped;
    for (const auto& [listener, change] : concerned)
    {
        if (dropped.contains(listener->peer->id()))
            continue;
        if (!m_inCredit(*listener->peer))
        {
            // Only noted here, because removing the peer's listeners now would leave concerned
            // with pointers to erased ones. They are removed after the loop.
            dropped.emplace(listener->peer->id(), listener->peer);
            continue;
        }
        const double before = ThreadMilliseconds();
        std::string text = opening + std::to_string(listener->id);
        if (!change)
        {
            const std::optional<std::string>& value = select(listener->path, listener->query);
            if (!value)
                continue;
            text.append(R"(,"value":)").append(*value).append("}}");
        }
        else
        {
            Json children = Json::object();
            for (const std::string& key : *change)
            {
                const std::optional<Json>& child = read(cloud::JoinPath(listener->path, key));
                // A child too large to read leaves the set short, and the size check below then
                // withholds the whole notice rather than send part of the change.
                if (!child)
                    break;
                // A child that is outside the query's range goes out as null, just like one that
                // was removed.
                children[key] = listener->query.IsInRange(key, *child) ? *child : Json();
            }
            if (children.size() < change->size())
                continue;
            text.append(R"(,"children":)").append(cloud::Serialize(children)).append("}}");
        }
        // Covers the listener's share and whatever was read or serialized on its turn; those after
        // it find that work done and pay less. A listener whose notice was withheld is charged
        // nothing.
        const double units = (sharedEach + ThreadMilliseconds() - before) * NETWORK_MILLISECOND;
        // Behind any answer that is still being read, which shows the node as it stood before this change.
        if (listener->first)
            listener->first->m_notices.emplace_back(listener->peer->HoldAnswer(), std::move(text));
        else
            listener->peer->Answer(std::nullopt, std::move(text));
        m_charge(*listener->peer, units);
    }
    for (const auto& [id, peer] : dropped)
    {
        peer->Drop();
        RemoveIf(*peer, [](const std::string&) { return true; });
    }
    WorkForOthers() += ThreadMilliseconds() - start;
}

} // namespace tg::server
