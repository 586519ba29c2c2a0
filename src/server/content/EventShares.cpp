/*
 * Keeps a running total of bytes for each source beside the list of events, so that `Add` sees at
 * once whether a share is exceeded and walks the events only then. Both ways an event goes,
 * through `Add` or `ForgetBefore`, must lower the total and zero the event's bytes together.
 */
#include "server/content/EventShares.h"

#include <algorithm>
#include <functional>

namespace tg::server
{

std::vector<EventShares::Source>::iterator EventShares::Find(std::size_t p_source)
{
    // The first source not below the hash, which may be another's or the end: callers must compare
    // before using it.
    return std::ranges::lower_bound(m_sources, p_source, {}, &Source::source);
}

void EventShares::Release(Event& p_event)
{
    if (p_event.bytes <= 0)
        return;
    if (const auto found = Find(p_event.source); found != m_sources.end() && found->source == p_event.source)
        if ((found->bytes -= std::exchange(p_event.bytes, 0)) <= 0)
            m_sources.erase(found);
}

std::vector<std::int64_t> EventShares::Add(std::string_view p_address, std::int64_t p_id, std::int64_t p_bytes)
{
    const std::size_t source = std::hash<std::string_view>{}(p_address);
    m_events.push_back({p_id, source, p_bytes});
    auto found = Find(source);
    if (found == m_sources.end() || found->source != source)
        found = m_sources.insert(found, {source, 0});
    if ((found->bytes += p_bytes) <= m_share)
        return {};

    // A tenth below the share, so that the next event does not come back here at once.
    const std::int64_t kept = m_share - m_share / 10;
    std::vector<std::int64_t> gone;
    // With a share of 1000, a total of 1050 drops oldest events until at most 900 remain. The new
    // event can be among them.
    for (std::size_t i = m_first; i < m_events.size() && found->bytes > kept; ++i)
        if (Event& event = m_events[i]; event.source == source && event.bytes > 0)
        {
            gone.push_back(event.id);
            found->bytes -= std::exchange(event.bytes, 0);
        }
    if (found->bytes <= 0)
        m_sources.erase(found);
    return gone;
}

void EventShares::ForgetBefore(std::int64_t p_id)
{
    for (; m_first < m_events.size() && (m_events[m_first].id < p_id || m_events[m_first].bytes <= 0); ++m_first)
        Release(m_events[m_first]);
    // Moving the rest down only once over half is dead keeps the cost per event small: with 3 of 5
    // dead, 2 move.
    if (m_first * 2 > m_events.size())
    {
        m_events.erase(m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(m_first));
        m_first = 0;
    }
}

} // namespace tg::server
