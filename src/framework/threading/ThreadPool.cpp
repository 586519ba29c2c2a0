/*
 * Runs queued work on threads that are added on demand and kept until the pool is destroyed. One
 * mutex guards the queue and the idle count, and is released while work runs.
 */
#include "framework/threading/ThreadPool.h"

#include "platform/engine/core/Diagnostics.h"

#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>

namespace tg::ThreadPool
{
namespace
{

class Pool
{
public:
    void Queue(std::function<void()> p_work)
    {
        const std::scoped_lock lock(m_mutex);
        m_work.push_back(std::move(p_work));
        // With 2 idle threads and 3 pieces waiting, a thread is added.
        if (m_work.size() > m_idle)
            m_threads.emplace_back([this](std::stop_token p_stop) { Serve(p_stop); });
        m_wake.notify_one();
    }

private:
    void Serve(std::stop_token p_stop)
    {
        std::unique_lock lock(m_mutex);
        // After a stop request the wait still answers true while work is left, so the queue is
        // emptied before the thread ends.
        for (++m_idle; m_wake.wait(lock, p_stop, [this] { return !m_work.empty(); }); ++m_idle)
        {
            --m_idle;
            auto work = std::move(m_work.front());
            m_work.pop_front();
            lock.unlock();
            // Passed as a temporary, so that what the work captured can be destroyed before the
            // mutex is taken again.
            Diagnostics::Guard(std::exchange(work, {}));
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_work;
    std::size_t m_idle = 0;
    // Declared last, so destroyed first: the threads are joined while the members they use still
    // exist.
    std::vector<std::jthread> m_threads;
};

} // namespace

void Queue(std::function<void()> p_work)
{
    static Pool pool;
    pool.Queue(std::move(p_work));
}

} // namespace tg::ThreadPool
