#pragma once

#include <any>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <thread>

namespace tg::Brightfall::Threading
{

/// A thread that hands callbacks to the thread pool when their time has come. Its clock runs from construction.
class Timer
{
public:
    using Callback = std::function<void(const std::any& p_data)>;

    /// The clock runs from construction and never stops, so there is nothing left to start.
    void InitializeTimer() {}

    /// Starts the thread if need be. Throws `std::invalid_argument` without a callback.
    void AddTimer(std::int64_t p_durationInMs, Callback p_callback, std::any p_data = {});

    /// Each throws `std::logic_error` when there is nothing for it to do. Pending timers outlast a stop.
    void StartProcessing();
    void StopProcessing();
    bool IsProcessing() const;

private:
    using Instant = std::chrono::steady_clock::time_point;

    struct TimerData
    {
        Callback action;
        std::any data;
    };

    void Process(std::stop_token p_stop);

    std::mutex _timerQueueLock;
    std::multimap<Instant, TimerData> m_timerQueue;
    std::condition_variable_any m_wake;
    mutable std::recursive_mutex _threadLock;
    std::jthread m_thread;
};

} // namespace tg::Brightfall::Threading
