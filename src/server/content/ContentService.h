#pragma once

#include "server/Context.h"
#include "server/content/EventShares.h"
#include "server/support/RateLimiter.h"

#include <set>

namespace tg::server
{

/// Files, remote configuration, analytics and push topics. None needs a sign-in, but only an administrator uploads.
class ContentService
{
public:
    /// Old events deleted in one pass.
    static constexpr int EVENTS_PER_PASS = 2000;

    explicit ContentService(const Context& p_context);

private:
    Json Download(Peer&, const Json& p_args);
    Json Upload(Peer& p_peer, const Json& p_args);
    Json LogEvent(Peer& p_peer, const Json& p_args);
    Json Subscribe(Peer& p_peer, const Json& p_args);
    void DeliverPushes();
    void KeepLatestEvents(Gateway& p_gateway, int p_kept);

    Store& m_store;
    std::map<Peer*, std::set<std::string>> m_topics;
    std::int64_t m_eventBytes;
    std::int64_t m_maxEventBytes;
    int m_eventsKept;
    /// What an event counts for at least in its address's share: the pool's bytes over the events it keeps, so that
    /// the share bounds what the address holds of both.
    std::int64_t m_leastEventBytes;
    EventShares m_shares;
    RateLimiter m_eventsByAccount;
    RateLimiter m_eventsByAddress;
};

} // namespace tg::server
