#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tg::server
{

/// Which address sent each analytics event stored since the start, so that an address that holds more than its share
/// of the pool loses its own oldest events, and not everyone's. The events of an earlier run are nobody's. Addresses
/// are kept as hashes, and all of it in two blocks: it outlives the players who sent it, and must not lie strewn
/// among what they held.
class EventShares
{
public:
    explicit EventShares(std::int64_t p_share) : m_share(p_share) {}

    /// Notes an event just stored, which counts for that many bytes. Answers the ids of the address's oldest events
    /// that must go to bring it back within its share, with some room to spare, and forgets them.
    std::vector<std::int64_t> Add(std::string_view p_address, std::int64_t p_id, std::int64_t p_bytes);
    /// The events older than that id have gone.
    void ForgetBefore(std::int64_t p_id);

private:
    struct Event
    {
        std::int64_t id;
        std::size_t source;
        /// None once it has gone.
        std::int64_t bytes;
    };

    struct Source
    {
        std::size_t source;
        std::int64_t bytes;
    };

    std::vector<Source>::iterator Find(std::size_t p_source);
    void Release(Event& p_event);

    std::int64_t m_share;
    /// Oldest first, from `m_first` on.
    std::vector<Event> m_events;
    std::size_t m_first = 0;
    /// By the hash of the address, in its order; only those that hold something.
    std::vector<Source> m_sources;
};

} // namespace tg::server
