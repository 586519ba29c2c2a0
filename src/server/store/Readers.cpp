/*
 * Runs reads of the tree on a pool of threads, each inside a transaction that the network thread
 * has opened beforehand. `TryTake` finds or opens a connection, `Begin` fixes the snapshot and
 * queues the job, and `Serve` runs it and posts the outcome to the gateway, where the reads that
 * wait get their next chance. The mutex guards the jobs, the idle connections and the count of
 * open ones; the waiting queues have no lock and belong to the network thread.
 */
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
    // All are asked to stop before the first is joined, so that their last jobs finish side by
    // side.
    for (std::jthread& thread : m_threads)
        thread.request_stop();
    m_threads.clear();
}

std::unique_ptr<Readers::Reader> Readers::TryTake(bool p_alone)
{
    {
        const std::scoped_lock lock(m_mutex);
        // Idle connections count as open but are free to take. With 4 threads the most is 20: if
        // 15 are open and 3 of them idle, 12 are in use and 8 are free, which only a read that is
        // alone may have.
        const int free = m_maxConnections - (m_open - int(m_idle.size()));
        if (free <= 0 || (free <= KEPT_FOR_NEWCOMERS && !p_alone))
            return nullptr;
        if (!m_idle.empty())
        {
            auto reader = std::move(m_idle.back());
            m_idle.pop_back();
            return reader;
        }
        // Counted before it is opened, since opening happens outside the lock; a failure takes the
        // count back.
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
    // Declared before the lock, so destroyed after it: the connections close without holding up
    // the threads.
    std::vector<std::unique_ptr<Reader>> idle;
    const std::scoped_lock lock(m_mutex);
    m_open -= int(m_idle.size());
    idle.swap(m_idle);
}

void Readers::Read(Work p_work, Then p_then, bool p_alone)
{
    auto reader = TryTake(p_alone);
    if (!reader)
        throw cloud::Error(cloud::Code::TooManyRequests, "The server is busy; try again later");
    Begin(std::move(reader), std::move(p_work), std::move(p_then));
}

void Readers::ReadInTurn(Work p_work, Then p_then, bool p_alone, std::function<void()> p_started)
{
    m_waiting[p_alone ? 0 : 1].push_back({std::move(p_work), std::move(p_then), std::move(p_started)});
    StartWaiting();
}

void Readers::StartWaiting()
{
    for (std::deque<Waiting>& waiting : m_waiting)
        while (!waiting.empty())
        {
            Waiting& next = waiting.front();
            std::unique_ptr<Reader> reader;
            try
            {
                reader = TryTake(&waiting == &m_waiting[0]);
                if (!reader)
                    break;
                // `then` is copied, not moved, because the handler below still needs it if this
                // throws.
                Begin(std::move(reader), std::move(next.work), next.then);
            }
            catch (...)
            {
                Outcome outcome{.error = std::current_exception()};
                // Taken off the queue before the callback runs, as that may ask for another read
                // and come back into this function.
                Waiting failed = std::move(next);
                waiting.pop_front();
                failed.then(outcome);
                continue;
            }
            Waiting started = std::move(next);
            waiting.pop_front();
            started.started();
        }
}

void Readers::Begin(std::unique_ptr<Reader> p_reader, Work p_work, Then p_then)
{
    try
    {
        // The snapshot is taken here, on the network thread, before any later write of the peer's is committed.
        p_reader->database.Execute("BEGIN");
        // A plain BEGIN takes no snapshot in SQLite; the first read does.
        p_reader->database.Query("SELECT 1 FROM leaves LIMIT 1").Next();
    }
    catch (...)
    {
        const std::scoped_lock lock(m_mutex);
        --m_open;
        throw;
    }
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back({std::move(p_reader), std::move(p_work), std::move(p_then)});
    m_wake.notify_one();
}

void Readers::Serve(std::stop_token p_stop)
{
    std::unique_lock lock(m_mutex);
    // The wait also answers true when a stop is requested with jobs still queued, hence the second
    // test: those jobs are not begun.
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
            // Ends the snapshot. A connection put back with its transaction open would fail at the
            // next BEGIN, so one that cannot commit is closed instead.
            job.reader->database.Execute("COMMIT");
        }
        catch (...)
        {
            usable = false;
        }
        lock.lock();
        if (usable)
            m_idle.push_back(std::move(job.reader));
        else
        {
            --m_open;
            job.reader.reset();
        }
        lock.unlock();
        // What the continuation holds is let go of on the network thread, where the connection just freed may start
        // a read that waits for one.
        m_gateway.Post([this, then = std::move(job.then), outcome] {
            then(*outcome);
            StartWaiting();
        });
        lock.lock();
    }
}

} // namespace tg::server
