#include "server/support/Workers.h"

#include "server/transport/Gateway.h"

namespace tg::server
{

Workers::Workers(Gateway& p_gateway, int p_threads) : m_gateway(p_gateway)
{
    for (int i = 0; i < p_threads; ++i)
        m_threads.emplace_back([this](std::stop_token p_stop) { Serve(p_stop); });
}

void Workers::Enqueue(Job p_job)
{
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(p_job));
    m_wake.notify_one();
}

void Workers::Serve(std::stop_token p_stop)
{
    std::unique_lock lock(m_mutex);
    while (m_wake.wait(lock, p_stop, [this] { return !m_jobs.empty(); }) && !p_stop.stop_requested())
    {
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job.work();
        // Moved, so that what the continuation holds is let go of on the network thread.
        m_gateway.Post(std::move(job.then));
        lock.lock();
    }
}

} // namespace tg::server
