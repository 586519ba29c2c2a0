#include "server/support/Workers.h"

#include "server/transport/Gateway.h"

namespace tg::server
{

Workers::Workers(Gateway& p_gateway, int p_threads) : m_gateway(p_gateway)
{
    for (int i = 0; i < p_threads; ++i)
        m_threads.emplace_back([this](std::stop_token p_stop) { Serve(p_stop); });
}

void Workers::Enqueue(const std::string& p_queue, Job p_job)
{
    const std::scoped_lock lock(m_mutex);
    auto& queue = m_queues[p_queue];
    if (queue.empty())
        m_turns.push_back(p_queue);
    queue.push_back(std::move(p_job));
    m_wake.notify_one();
}

void Workers::Serve(std::stop_token p_stop)
{
    std::unique_lock lock(m_mutex);
    while (m_wake.wait(lock, p_stop, [this] { return !m_turns.empty(); }) && !p_stop.stop_requested())
    {
        // The queue served goes to the back of the turns if it has more.
        const auto queue = m_queues.find(m_turns.front());
        m_turns.pop_front();
        Job job = std::move(queue->second.front());
        queue->second.pop_front();
        if (queue->second.empty())
            m_queues.erase(queue);
        else
            m_turns.push_back(queue->first);
        lock.unlock();
        job.work();
        // Moved, so that what the continuation holds is let go of on the network thread.
        m_gateway.Post(std::move(job.then));
        lock.lock();
    }
}

} // namespace tg::server
