/*
 * Keeps a record of failures for each key and derives from it how long the next try must wait.
 * Callers ask for the wait before a try and report a failure after it; asking changes nothing.
 * Stale records count as absent, whether or not a sweep has erased them yet.
 */
#include "server/support/Backoff.h"

#include <algorithm>

namespace tg::server
{

Backoff::Backoff(int p_freeFailures, std::chrono::seconds p_firstDelay, std::chrono::seconds p_longestDelay,
                 std::chrono::seconds p_period)
    : m_freeFailures(p_freeFailures), m_firstDelay(p_firstDelay), m_longestDelay(p_longestDelay), m_period(p_period)
{
}

// A key that failed within the longest delay is remembered beyond the period, so that waiting is all it gains.
bool Backoff::IsStale(const Record& p_record, Clock::time_point p_now) const
{
    return p_record.start + m_period <= p_now && p_record.last + m_longestDelay <= p_now;
}

Backoff::Clock::duration Backoff::Wait(const std::string& p_key, Clock::time_point p_now) const
{
    const auto found = m_records.find(p_key);
    if (found == m_records.end() || found->second.failures < m_freeFailures || IsStale(found->second, p_now))
        return {};

    std::chrono::seconds delay = m_firstDelay;
    // With 3 free failures, a first delay of 1 s and a longest of 10 s, the third failure gives 1
    // s, the fifth 4 s, and the seventh 16 s, cut to 10 s.
    for (int doubling = m_freeFailures; doubling < found->second.failures && delay < m_longestDelay; ++doubling)
        delay *= 2;
    return std::max<Clock::duration>(found->second.last + std::min(delay, m_longestDelay) - p_now, {});
}

void Backoff::Fail(const std::string& p_key, Clock::time_point p_now)
{
    if (p_now >= m_nextSweep)
    {
        std::erase_if(m_records, [&](const auto& p_entry) { return IsStale(p_entry.second, p_now); });
        m_nextSweep = p_now + m_period;
    }

    Record& record = m_records[p_key];
    // A new or stale record starts its period here, with its count back at 0.
    if (record.failures == 0 || IsStale(record, p_now))
        record = {p_now};
    record.last = p_now;
    ++record.failures;
}

void Backoff::Withdraw(const std::string& p_key)
{
    if (const auto found = m_records.find(p_key); found != m_records.end() && --found->second.failures <= 0)
        m_records.erase(found);
}

} // namespace tg::server
