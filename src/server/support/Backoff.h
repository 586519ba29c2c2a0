#pragma once

#include <chrono>
#include <map>
#include <string>

namespace tg::server
{

/// Slows failures down rather than forbid them. A key has so many failures free in a period that starts at its first;
/// past them, its next try must wait for a delay after its last failure, which doubles with each failure, up to the
/// longest.
class Backoff
{
public:
    using Clock = std::chrono::steady_clock;

    Backoff(int p_freeFailures, std::chrono::seconds p_firstDelay, std::chrono::seconds p_longestDelay,
            std::chrono::seconds p_period);

    /// Zero when the key may try now.
    Clock::duration Wait(const std::string& p_key, Clock::time_point p_now = Clock::now()) const;
    void Fail(const std::string& p_key, Clock::time_point p_now = Clock::now());
    /// Withdraws one failure, of a try that succeeded after all.
    void Withdraw(const std::string& p_key);

private:
    struct Record
    {
        Clock::time_point start;
        Clock::time_point last;
        int failures = 0;
    };

    bool IsStale(const Record& p_record, Clock::time_point p_now) const;

    int m_freeFailures;
    std::chrono::seconds m_firstDelay;
    std::chrono::seconds m_longestDelay;
    std::chrono::seconds m_period;
    std::map<std::string, Record> m_records;
    Clock::time_point m_nextSweep;
};

} // namespace tg::server
