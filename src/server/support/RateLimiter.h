#pragma once

#include <chrono>
#include <map>
#include <string>

namespace tg::server
{

/// Allows each key so many tries in a period, which starts at its first.
class RateLimiter
{
public:
    RateLimiter(int p_tries, std::chrono::seconds p_period) : m_tries(p_tries), m_period(p_period) {}

    /// Takes all those tries or none: throws `cloud::Code::TooManyRequests` when fewer are left.
    void Take(const std::string& p_key, int p_count = 1);
    void GiveBack(const std::string& p_key, int p_count = 1);

private:
    using Clock = std::chrono::steady_clock;

    struct Window
    {
        Clock::time_point end;
        int used = 0;
    };

    int m_tries;
    std::chrono::seconds m_period;
    std::map<std::string, Window> m_windows;
    Clock::time_point m_nextSweep;
};

/// Takes a unit from both or from neither: when the second refuses, the first gets its unit back. So an account
/// behind a crowded address does not lose its own allowance to refusals it did not cause.
void TakeFromBoth(RateLimiter& p_first, const std::string& p_firstKey, RateLimiter& p_second,
                  const std::string& p_secondKey, int p_count = 1);

} // namespace tg::server
