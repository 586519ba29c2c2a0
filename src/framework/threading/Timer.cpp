/*
 * Lets one thread wait for the earliest timer and hand its callback to ThreadPool, so that a slow
 * callback does not hold up the waiting. Adding a timer starts that thread if none runs.
 * _threadLock guards the thread and _timerQueueLock the queue; _threadLock must be recursive,
 * because AddTimer holds it while calling methods that take it again.
 */
#include "framework/threading/Timer.h"

#include "framework/threading/ThreadPool.h"

#include <algorithm>

namespace tg::Brightfall::Threading
{

void Timer::AddTimer(std::int64_t p_durationInMs, Callback p_callback, std::any p_data)
{
    if (!p_callback)
        throw std::invalid_argument("p_callback");

    // A duration beyond what the clock can hold from now would wrap round into the past.
    const Instant now = std::chrono::steady_clock::now();
    const std::int64_t room = std::chrono::duration_cast<std::chrono::milliseconds>(Instant::max() - now).count() - 1;
    // A negative duration becomes 0 and is due at once.
    const std::chrono::milliseconds duration(std::clamp<std::int64_t>(p_durationInMs, 0, room));

    const std::scoped_lock lock(_threadLock, _timerQueueLock);
    m_timerQueue.emplace(now + duration, TimerData{std::move(p_callback), std::move(p_data)});
    if (!IsProcessing())
        StartProcessing();
    m_wake.notify_one();
}

void Timer::StartProcessing()
{
    const std::scoped_lock lock(_threadLock);
    if (IsProcessing())
        throw std::logic_error("Process already running.");
    m_thread = std::jthread([this](std::stop_token p_stop) { Process(p_stop); });
}

void Timer::StopProcessing()
{
    const std::scoped_lock lock(_threadLock);
    if (!IsProcessing())
        throw std::logic_error("The process is not running.");
    // Assigning an empty thread requests a stop and joins, which can finish because Process does
    // not take _threadLock. Timers still queued stay for the next start.
    m_thread = {};
}

bool Timer::IsProcessing() const
{
    const std::scoped_lock lock(_threadLock);
    return m_thread.joinable();
}

void Timer::Process(std::stop_token p_stop)
{
    std::unique_lock lock(_timerQueueLock);
    // The wait answers true on a stop request too if timers are left, hence the second test.
    while (m_wake.wait(lock, p_stop, [this] { return !m_timerQueue.empty(); }) && !p_stop.stop_requested())
    {
        const Instant due = m_timerQueue.begin()->first;
        // The wait ends early when a sooner timer is added: while waiting for one due in 500 ms,
        // the loop turns to a new one due in 100 ms.
        if (due > std::chrono::steady_clock::now())
            m_wake.wait_until(lock, p_stop, due, [&] { return m_timerQueue.begin()->first < due; });
        else
            ThreadPool::Queue(
                [timer = std::move(m_timerQueue.extract(m_timerQueue.begin()).mapped())] { timer.action(timer.data); });
    }
}

} // namespace tg::Brightfall::Threading
