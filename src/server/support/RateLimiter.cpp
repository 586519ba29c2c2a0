/*
 * Counts tries by key in windows of fixed length. Ended windows are swept at most once a period,
 * during a call to take.
 */
#include "server/support/RateLimiter.h"

#include "platform/cloud/protocol/Error.h"

namespace tg::server
{

void RateLimiter::Take(const std::string& p_key, int p_count)
{
    const auto now = Clock::now();
    if (now >= m_nextSweep)
    {
        std::erase_if(m_windows, [&](const auto& p_entry) { return p_entry.second.end <= now; });
        m_nextSweep = now + m_period;
    }

    Window& window = m_windows[p_key];
    if (window.end <= now)
        window = {now + m_period};
    // A refusal uses up nothing: with 4 of 5 tries used, a request for 2 is refused, but one for 1
    // still passes.
    if (window.used + p_count > m_tries)
        throw cloud::Error(cloud::Code::TooManyRequests,
                           std::string("Too many attempts; ") + cloud::refusal::TRY_LATER);
    window.used += p_count;
}

void RateLimiter::GiveBack(const std::string& p_key, int p_count)
{
    // A window with no tries left in use is dropped, so the key's next try starts a new period.
    if (const auto found = m_windows.find(p_key); found != m_windows.end() && (found->second.used -= p_count) <= 0)
        m_windows.erase(found);
}

void TakeFromBoth(RateLimiter& p_first, const std::string& p_firstKey, RateLimiter& p_second,
                  const std::string& p_secondKey, int p_count)
{
    p_first.Take(p_firstKey, p_count);
    try
    {
        p_second.Take(p_secondKey, p_count);
    }
    catch (const cloud::Error&)
    {
        // The second limiter threw before counting, so only the first has tries to return.
        p_first.GiveBack(p_firstKey, p_count);
        throw;
    }
}

} // namespace tg::server
