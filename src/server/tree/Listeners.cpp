#include "server/tree/Listeners.h"

namespace tg::server
{

std::size_t Listeners::Add(Peer& p_peer, std::int64_t p_id, const std::string& p_path, const cloud::Query& p_query)
{
    Remove(p_peer, p_id);
    Json value = m_tree.Read(p_path, p_query, m_maxReadBytes);
    auto& own = m_byPeer[p_peer.id()];
    if (own.size() >= MAX_PER_PEER)
        throw Error(Code::TooManyRequests, "Too many listeners");
    m_byPath[p_path].insert(&(own[p_id] = {&p_peer, p_id, p_path, p_query}));
    const std::size_t bytes = value.dump().size();
    p_peer.Notify(cloud::notice::Changed, {{"listener", p_id}, {"value", std::move(value)}});
    return bytes;
}

void Listeners::Remove(const Peer& p_peer, std::int64_t p_id)
{
    auto& own = m_byPeer[p_peer.id()];
    if (const auto found = own.find(p_id); found != own.end())
    {
        auto& others = m_byPath[found->second.path];
        others.erase(&found->second);
        if (others.empty())
            m_byPath.erase(found->second.path);
        own.erase(found);
    }
    if (own.empty())
        m_byPeer.erase(p_peer.id());
}

void Listeners::RemoveIf(const Peer& p_peer, const std::function<bool(const std::string&)>& p_condition)
{
    if (!m_byPeer.contains(p_peer.id()))
        return;
    for (const auto& [id, listener] : std::map(m_byPeer.at(p_peer.id())))
        if (p_condition(listener.path))
            Remove(p_peer, id);
}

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
        for (auto below = m_byPath.lower_bound(prefix); below != m_byPath.end() && below->first.starts_with(prefix);
             ++below)
            for (const Listener* listener : below->second)
                concerned[listener].reset();
    }
    return concerned;
}

void Listeners::Notify(const Edits& p_edits)
{
    // A room's thousand members cost one read.
    std::map<std::string, Json> known;
    const auto read = [&](const std::string& p_path) -> const Json& {
        if (!known.contains(p_path))
            known.emplace(p_path, m_tree.Read(p_path, {}, m_maxReadBytes));
        return known.at(p_path);
    };

    for (const auto& [listener, change] : Concerned(p_edits))
    {
        Json news = {{"listener", listener->id}};
        try
        {
            if (!change && listener->query == cloud::Query())
                news["value"] = read(listener->path);
            else if (!change)
                news["value"] = m_tree.Read(listener->path, listener->query, m_maxReadBytes);
            else
                for (const std::string& key : *change)
                {
                    const Json& child = read(cloud::JoinPath(listener->path, key));
                    news["children"][key] = listener->query.IsInRange(key, child) ? child : Json();
                }
        }
        catch (const Error&)
        {
            // The node has outgrown what may be read, which is no fault of the writer's.
            continue;
        }
        listener->peer->Notify(cloud::notice::Changed, std::move(news));
    }
}

} // namespace tg::server
