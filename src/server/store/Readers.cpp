#include "server/store/Readers.h"

#include "platform/cloud/protocol/Error.h"
#include "server/support/Time.h"
#include "server/transport/Gateway.h"

namespace tg::server
{

Readers::Readers(Gateway& p_gateway, std::filesystem::path p_file, int p_threads)
    : m_gateway(p_gateway), m_file(std::move(p_file)), m_maxConnections(p_threads + SPARE_CONNECTIONS)
{
    for (int i = 0; i < p_threads; ++i)
        m_threads.emplace_back([this](std::stop_token p_stop) { Serve(p_stop); });
}

Readers::~Readers()
{
    for (std::jthread& thread : m_threads)
        thread.request_stop();
    m_threads.clear();
}

std::unique_ptr<Readers::Reader> Readers::Take(bool p_alone)
{
    {
        const std::scoped_lock lock(m_mutex);
        const int free = m_maxConnections - (m_open - int(m_idle.size()));
        if (free <= 0 || (free <= KEPT_FOR_NEWCOMERS && !p_alone))
            throw cloud::Error(cloud::Code::TooManyRequests, "The server is busy; try again later");
        if (!m_idle.empty())
        {
            auto reader = std::move(m_idle.back());
            m_idle.pop_back();
            return reader;
        }
        ++m_open;
    }
    try
    {
        return std::make_unique<Reader>(m_file);
    }
    catch (...)
    {
        const std::scoped_lock lock(m_mutex);
        --m_open;
        throw;
    }
}

void Readers::CloseIdle()
{
    std::vector<std::unique_ptr<Reader>> idle;
    const std::scoped_lock lock(m_mutex);
    m_open -= int(m_idle.size());
    idle.swap(m_idle);
}

void Readers::Read(Work p_work, Then p_then, bool p_alone)
{
    auto reader = Take(p_alone);
    try
    {
        // The snapshot is taken here, on the network thread, before any later write of the peer's is committed.
        reader->database.Execute("BEGIN");
        reader->database.Query("SELECT 1 FROM leaves LIMIT 1").Next();
    }
    catch (...)
    {
        const std::scoped_lock lock(m_mutex);
        --m_open;
        throw;
    }
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back({std::move(reader), std::move(p_work), std::move(p_then)});
    m_wake.notify_one();
}

void Readers::Serve(std::stop_token p_stop)
{
    std::unique_lock lock(m_mutex);
    while (m_wake.wait(lock, p_stop, [this] { return !m_jobs.empty(); }) && !p_stop.stop_requested())
    {
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();

        auto outcome = std::make_shared<Outcome>();
        const double before = WorkMilliseconds();
        try
        {
            outcome->text = job.work(job.reader->tree);
        }
        catch (...)
        {
            outcome->error = std::current_exception();
        }
        outcome->milliseconds = WorkMilliseconds() - before;
        bool usable = true;
        try
        {
            job.reader->database.Execute("COMMIT");
        }
        catch (...)
        {
            usable = false;
        }
        // What the continuation holds is let go of on the network thread.
        m_gateway.Post([then = std::move(job.then), outcome] { then(*outcome); });

        lock.lock();
        if (usable)
            m_idle.push_back(std::move(job.reader));
        else
        {
            --m_open;
            job.reader.reset();
        }
    }
}

} // namespace tg::server
