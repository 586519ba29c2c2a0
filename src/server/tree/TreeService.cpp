#include "server/tree/TreeService.h"

#include "platform/cloud/protocol/Convert.h"
#include "server/support/Time.h"

#include <thread>

namespace tg::server
{
namespace
{

using namespace std::chrono_literals;
namespace method = cloud::method;

std::string CheckedPath(std::string p_path)
{
    if (!cloud::IsValidPath(p_path))
        throw Error(Code::InvalidPath, "Illegal key or path");
    return p_path;
}

void RequirePermission(bool p_allowed)
{
    if (!p_allowed)
        throw Error(Code::PermissionDenied, "Permission denied");
}

/// Brings a value into its stored form: keys checked, time stamps filled in, empty nodes gone.
void Normalize(const std::string& p_path, Json& p_value, std::int64_t p_now, int& p_nodes)
{
    if (p_value == cloud::ServerTimestamp())
        p_value = p_now;
    if (++p_nodes > TreeService::MAX_NODES_PER_WRITE)
        throw Error(Code::TooLarge, "Too many values in one write");
    if (!p_value.is_object())
        return;

    Json kept;
    for (const auto& [key, child] : p_value.items())
    {
        if (!cloud::IsValidKey(key))
            throw Error(Code::InvalidPath, "Illegal key or path");
        Normalize(CheckedPath(cloud::JoinPath(p_path, key)), child, p_now, p_nodes);
        if (!child.is_null())
            kept[key] = std::move(child);
    }
    p_value = std::move(kept);
}

/// users/<uid>, where the path lies in one.
std::optional<std::string> OwnNode(const std::string& p_path)
{
    const std::vector<std::string> keys = cloud::SplitPath(p_path);
    if (keys.size() < 2 || keys[0] != "users")
        return std::nullopt;
    return keys[0] + '/' + keys[1];
}

/// The new member counts of the chat rooms that the edits, already written, have touched.
Edits MemberCounts(TreeStore& p_tree, const Edits& p_edits)
{
    Edits counts;
    for (const auto& [path, value] : p_edits)
    {
        const std::vector<std::string> keys = cloud::SplitPath(path);
        if (keys.size() < 3 || keys[0] != "chat" || keys[2] != "members")
            continue;
        // Without a room, the zone's whole list was deleted.
        const std::string room = keys.size() > 3 ? '/' + keys[3] : "";
        const std::int64_t members = p_tree.CountLeaves("chat/" + keys[1] + "/members" + room);
        counts["chat/" + keys[1] + "/members_count" + room] = members > 0 ? Json(members) : Json();
    }
    return counts;
}

} // namespace

TreeService::TreeService(const Context& p_context)
    : m_store(p_context.store), m_gateway(p_context.gateway), m_api(p_context.api), m_readers(p_context.readers),
      m_maxReadBytes(p_context.settings.readKiB * std::size_t(1024)),
      m_readPause(p_context.settings.readPauseMilliseconds),
      m_maxOwnNodeBytes(p_context.settings.ownNodeKiB * std::int64_t(1024)),
      m_listeners(
          m_store.tree, p_context.settings,
          [&api = p_context.api](const Peer& p_peer, double p_units) { api.Charge(p_peer, p_units); },
          [&api = p_context.api](const Peer& p_peer) { return api.MayAsk(p_peer); }),
      m_writesByAccount(p_context.settings.writesPerAccount, 1min),
      m_writesByAddress(p_context.settings.writesPerAddress, 1min),
      m_removalsPerAccount(static_cast<std::size_t>(std::max(p_context.settings.removalsPerAccount, 0))),
      m_removalsPerAddress(static_cast<std::size_t>(std::max(p_context.settings.removalsPerAddress, 0))),
      m_chat(m_store, p_context.settings), m_holdings(m_store, p_context.settings),
      m_lineRooms(m_store, p_context.settings)
{
    for (const std::int64_t peer : m_store.tree.PeersWithRemovals())
        RunRemovals(peer);
    while (SweepChat())
        ;
    p_context.gateway.Every(std::chrono::milliseconds(std::llround(p_context.settings.chatSweepSeconds * 1000)),
                            [this] {
                                if (!std::exchange(m_sweeping, true))
                                    SweepOn();
                            });

    Api& api = p_context.api;
    api.HandleLater(method::Get, std::bind_front(&TreeService::Get, this));
    api.Handle(method::Set, std::bind_front(&TreeService::Set, this));
    api.Handle(method::Update, std::bind_front(&TreeService::Update, this));
    api.Handle(method::Swap, std::bind_front(&TreeService::Swap, this));
    api.HandleLater(method::Listen, std::bind_front(&TreeService::Listen, this));
    api.Handle(method::Unlisten, std::bind_front(&TreeService::Unlisten, this));
    api.Handle(method::OnDisconnect, std::bind_front(&TreeService::OnDisconnect, this));
    api.Handle(method::Disconnect, [this](Peer& p_peer, const Json&) {
        Disconnect(p_peer);
        return Json();
    });
    api.WhenPeerLeaves([this](Peer& p_peer) {
        // Nothing else counts what a connection's end costs; the removals themselves were counted as writes when they
        // were asked for.
        const double before = WorkMilliseconds();
        Disconnect(p_peer);
        m_api.Charge(p_peer, (WorkMilliseconds() - before) * NETWORK_MILLISECOND);
    });
    api.WhenUserChanges([this](Peer& p_peer) {
        m_listeners.RemoveIf(p_peer,
                             [&](const std::string& p_path) { return !MayRead(m_store, p_peer.uid(), p_path); });
        RunRemovals(p_peer.id(), p_peer.Address());
    });
}

bool TreeService::SweepChat()
{
    ChatLimits::Pass pass = m_chat.Expired();
    if (!pass.expired.empty())
        Commit(std::move(pass.expired));
    return pass.more;
}

void TreeService::SweepOn()
{
    // A pass at a time, each in its turn among the requests.
    if (SweepChat())
        m_gateway.Post([this] { SweepOn(); });
    else
        m_sweeping = false;
}

// Reading

std::string TreeService::ReadablePath(const Peer& p_peer, const Json& p_args)
{
    std::string path = CheckedPath(p_args.at("path"));
    RequirePermission(MayRead(m_store, p_peer.uid(), path));
    return path;
}

void TreeService::Get(const Reply& p_reply, const Json& p_args)
{
    // A large node takes many milliseconds to gather and to write out, which the other players must not wait for.
    std::string path = ReadablePath(p_reply.peer(), p_args);
    cloud::Query query = cloud::Query::FromJson(p_args.value("query", Json()));
    const std::shared_ptr<const ReadSlot> slot = m_api.StartRead(p_reply.peer());
    const Reply held = p_reply.Held();
    try
    {
        m_readers.Read(
            [path = std::move(path), query = std::move(query), request = held.request(), maxBytes = m_maxReadBytes,
             pause = m_readPause](TreeStore& p_tree) {
                std::this_thread::sleep_for(pause);
                return Reply::Framed(request, cloud::Serialize(p_tree.Read(path, query, maxBytes)));
            },
            [this, held, slot](Readers::Outcome& p_outcome) {
                // The answer's size is paid for as it is sent.
                m_api.Charge(held.peer(), p_outcome.milliseconds);
                held.Guard([&] {
                    if (p_outcome.error)
                        std::rethrow_exception(p_outcome.error);
                    held.Send(std::move(p_outcome.text));
                });
            },
            slot->alone);
    }
    catch (...)
    {
        held.Abandon();
        throw;
    }
}

void TreeService::Listen(const Reply& p_reply, const Json& p_args)
{
    // The first value is read as `db.get` reads, and the peer's answers and notices behind it wait for it. It is
    // never refused for want of a turn or of a connection: it waits for them, and its snapshot is taken when it
    // starts, which is what its notices then follow.
    Peer& peer = p_reply.peer();
    std::string path = ReadablePath(peer, p_args);
    cloud::Query query = cloud::Query::FromJson(p_args.value("query", Json()));
    const std::shared_ptr<Listeners::First> first =
        m_listeners.Add(peer, cloud::AsInteger(p_args.at("listener")).value_or(0), path, query);
    const Reply held = p_reply.Held();
    const auto fail = [this, held, first](const std::exception_ptr& p_error) {
        m_listeners.Finish(*first, std::nullopt);
        held.Guard([&] { std::rethrow_exception(p_error); });
    };
    m_api.WaitToListen(peer, m_alive,
                       [this, held, first, fail, path = std::move(path), query = std::move(query),
                        maxBytes = m_maxReadBytes](std::shared_ptr<const ReadSlot> p_slot) {
                           // By its turn, what was read meanwhile may have spent all that the peer may.
                           if (!held.peer().IsConnected() || !m_api.MayAsk(held.peer()))
                               return fail(std::make_exception_ptr(
                                   Error(Code::TooManyRequests, "Too many requests from here; try again later")));
                           m_readers.ReadInTurn(
                               [path, query, listener = first->Id(), maxBytes](TreeStore& p_tree) {
                                   return Listeners::First::Notice(
                                       listener, cloud::Serialize(p_tree.Read(path, query, maxBytes)));
                               },
                               [this, held, first, fail, slot = p_slot](Readers::Outcome& p_outcome) {
                                   // The value's size is paid for as it is sent.
                                   m_api.Charge(held.peer(), p_outcome.milliseconds);
                                   if (p_outcome.error)
                                       return fail(p_outcome.error);
                                   m_listeners.Finish(*first, std::move(p_outcome.text));
                                   held.Send(Reply::Framed(held.request(), "null"));
                               },
                               p_slot->alone,
                               // The value holds what any notice until now would have said.
                               [first] { Listeners::Begin(*first); });
                       });
}

Json TreeService::Unlisten(Peer& p_peer, const Json& p_args)
{
    m_listeners.Remove(p_peer, cloud::AsInteger(p_args.at("listener")).value_or(0));
    return {};
}

// Writing

Json TreeService::Set(Peer& p_peer, const Json& p_args)
{
    Write(p_peer, {{CheckedPath(p_args.at("path")), p_args.at("value")}});
    return {};
}

Json TreeService::Update(Peer& p_peer, const Json& p_args)
{
    const std::string path = CheckedPath(p_args.at("path"));
    Edits edits;
    for (const auto& [below, value] : p_args.at("children").get_ref<const Json::object_t&>())
        edits[CheckedPath(cloud::JoinPath(path, below))] = value;

    for (const auto& [edited, value] : edits)
    {
        const std::string prefix = cloud::JoinPath(edited, "");
        if (const auto next = edits.upper_bound(prefix); next != edits.end() && next->first.starts_with(prefix))
            throw Error(Code::InvalidPath, "One path of the update lies below another");
    }
    Write(p_peer, std::move(edits));
    return {};
}

Json TreeService::Swap(Peer& p_peer, const Json& p_args)
{
    const std::string path = ReadablePath(p_peer, p_args);
    // Past the bound the read stops, and the swap is refused.
    Json value = m_store.tree.Read(path, {}, std::min(m_maxReadBytes, MAX_SWAP_BYTES));
    const bool unchanged = value == p_args.at("expected");
    if (unchanged)
    {
        Write(p_peer, {{path, p_args.at("value")}});
        // No larger than the request that wrote it.
        value = m_store.tree.Read(path, {}, m_maxReadBytes);
    }
    return {{"swapped", unchanged}, {"value", std::move(value)}};
}

void TreeService::Write(const Peer& p_peer, Edits p_edits)
{
    const std::int64_t now = Now();
    int nodes = 0;
    for (auto& [path, value] : p_edits)
        Normalize(path, value, now, nodes);
    RequirePermission(MayWrite(m_store, p_peer.uid(), p_edits, now, m_leavers));
    m_lineRooms.Check(p_peer, p_edits);
    TakeFromBoth(m_writesByAccount, p_peer.uid(), m_writesByAddress, p_peer.Address());
    const int lines = m_chat.Take(p_peer, p_edits);
    Edits trimmed;
    std::vector<std::string> left;
    try
    {
        // What alone would exceed the bound is refused before it costs a write.
        std::map<std::string, std::int64_t> added;
        for (const auto& [path, value] : p_edits)
            if (const auto node = OwnNode(path))
                if ((added[*node] += static_cast<std::int64_t>(path.size() + cloud::Serialize(value).size())) >
                    m_maxOwnNodeBytes)
                    throw Error(Code::TooLarge, "The account may store no more here");

        left = RoomsLeft(p_edits);
        Commit(p_edits, [&] {
            CheckOwnNodes(p_edits);
            m_holdings.CheckWritten(p_peer.uid(), p_edits);
            trimmed = m_chat.Trimmed(p_edits);
            trimmed.merge(m_holdings.Trimmed(p_edits));
        });
    }
    catch (...)
    {
        // Lines that were never written cost none of the allowance.
        m_chat.GiveBack(p_peer, lines);
        throw;
    }
    m_lineRooms.Note(p_peer, p_edits);
    if (!trimmed.empty())
        Commit(std::move(trimmed));
    NoteLeavers(p_peer.uid(), p_edits, left);
}

std::vector<std::string> TreeService::RoomsLeft(const Edits& p_edits)
{
    // Only a member leaves: removing a node that was never there empties nothing.
    std::vector<std::string> rooms;
    for (const auto& [path, value] : p_edits)
        if (const std::vector<std::string> keys = cloud::SplitPath(path); keys.size() == 5 && keys[0] == "chat" &&
                                                                          keys[2] == "members" && value.is_null() &&
                                                                          m_store.tree.CountLeaves(path) > 0)
            rooms.push_back(cloud::JoinPath("chat/" + keys[1] + "/members", keys[3]));
    return rooms;
}

void TreeService::NoteLeavers(const std::string& p_uid, const Edits& p_edits, const std::vector<std::string>& p_left)
{
    for (const std::string& members : p_left)
        if (m_store.tree.CountLeaves(members) == 0)
            m_leavers.Note(members, p_uid);
    for (const auto& [path, value] : p_edits)
    {
        const std::vector<std::string> keys = cloud::SplitPath(path);
        if (keys.size() < 4 || keys[0] != "chat" || (keys[2] != "members" && keys[2] != "messages"))
            continue;
        const bool joins = keys[2] == "members" && keys.size() == 5 && !value.is_null();
        if (joins || (keys[2] == "messages" && keys.size() == 4 && value.is_null()))
            m_leavers.Forget(cloud::JoinPath("chat/" + keys[1] + "/members", keys[3]));
    }
}

void TreeService::Forget(const std::string& p_uid)
{
    Edits edits = {{cloud::JoinPath("users", p_uid), Json()}, {cloud::JoinPath("stats", p_uid), Json()}};
    for (const std::string& name : m_store.tree.ChildrenHolding("usernames", p_uid))
        edits[cloud::JoinPath("usernames", name)] = Json();
    // Or the rooms would count a member that nobody can be, and never empty.
    for (std::string& place : m_holdings.Memberships(p_uid))
        edits[std::move(place)] = Json();
    Commit(std::move(edits));
}

void TreeService::CheckOwnNodes(const Edits& p_edits)
{
    std::set<std::string> nodes;
    for (const auto& [path, value] : p_edits)
        // A deletion is always allowed: the node may have grown before its bound was lowered.
        if (const auto node = OwnNode(path); node && !value.is_null())
            nodes.insert(*node);
    for (const std::string& node : nodes)
        if (m_store.tree.Bytes(node) > m_maxOwnNodeBytes)
            throw Error(Code::TooLarge, "The account may store no more here");
}

void TreeService::Commit(Edits p_edits, const std::function<void()>& p_check)
{
    m_store.database.Transact([&] {
        for (const auto& [path, value] : p_edits)
            m_store.tree.Write(path, value);
        if (p_check)
            p_check();
        for (const auto& [path, count] : MemberCounts(m_store.tree, p_edits))
            m_store.tree.Write(path, p_edits[path] = count);
        // A write that is part of a larger transaction is told once all of it has been committed.
        m_store.database.AfterCommit([this, edits = std::move(p_edits)] { m_listeners.Notify(edits); });
    });
}

// Removal on disconnection

Json TreeService::OnDisconnect(Peer& p_peer, const Json& p_args)
{
    const std::string path = CheckedPath(p_args.at("path"));
    const std::vector<TreeStore::Removal> removals = m_store.tree.Removals(p_peer.id());
    if (const auto found = std::ranges::find(removals, path, &TreeStore::Removal::path); found != removals.end())
    {
        m_store.tree.CancelRemoval(p_peer.id(), path);
        CountRemoval(p_peer.Address(), found->uid, -1);
    }
    if (!p_args.at("remove").get<bool>())
        return {};
    RequirePermission(MayWrite(m_store, p_peer.uid(), {{path, Json()}}, Now(), m_leavers));
    const auto waiting = [](const std::map<std::string, std::size_t>& p_counts, const std::string& p_key) {
        const auto counted = p_counts.find(p_key);
        return counted == p_counts.end() ? 0 : counted->second;
    };
    if (removals.size() >= MAX_REMOVALS_PER_PEER ||
        waiting(m_removalsByAccount, p_peer.uid()) >= m_removalsPerAccount ||
        waiting(m_removalsByAddress, p_peer.Address()) >= m_removalsPerAddress)
        throw Error(Code::TooManyRequests, "Too many nodes to remove");
    // The removal is a write that happens later, when nobody is left to charge: it is counted now.
    TakeFromBoth(m_writesByAccount, p_peer.uid(), m_writesByAddress, p_peer.Address());
    m_store.tree.AddRemoval(p_peer.id(), {path, p_peer.uid()});
    CountRemoval(p_peer.Address(), p_peer.uid(), 1);
    return {};
}

void TreeService::CountRemoval(const std::string& p_address, const std::string& p_uid, int p_step)
{
    for (auto [counts, key] : {std::pair(&m_removalsByAddress, &p_address), std::pair(&m_removalsByAccount, &p_uid)})
        if (key->empty())
            continue;
        else if (p_step > 0)
            ++(*counts)[*key];
        else if (const auto found = counts->find(*key); found != counts->end() && --found->second == 0)
            counts->erase(found);
}

void TreeService::Disconnect(Peer& p_peer)
{
    m_listeners.RemoveIf(p_peer, [](const std::string&) { return true; });
    RunRemovals(p_peer.id(), p_peer.Address());
}

void TreeService::RunRemovals(std::int64_t p_peer, const std::string& p_address)
{
    for (const auto& [path, uid] : m_store.tree.Removals(p_peer))
    {
        // Asked again: a name that was the user's own may be another's by now.
        if (const Edits removal = {{path, Json()}}; MayWrite(m_store, uid, removal, Now(), m_leavers))
            Commit(removal);
        m_store.tree.CancelRemoval(p_peer, path);
        CountRemoval(p_address, uid, -1);
    }
}

} // namespace tg::server
