#pragma once

#include "server/store/TreeStore.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace tg::server
{

class Gateway;

/// Threads that read the tree, each job on a connection of its own, so that a large read holds up neither the network
/// thread nor the other players. A read sees the tree as it stood when it started, at once on the network thread when
/// it is asked for (or, in `ReadInTurn`, when its turn came): a write that is made after is not in it, even when the
/// read runs later.
class Readers
{
public:
    /// What a read gives: the answer's text or what the work threw, and the milliseconds of a thread's time it took.
    struct Outcome
    {
        std::string text;
        std::exception_ptr error;
        double milliseconds = 0;
    };
    using Work = std::function<std::string(TreeStore&)>;
    /// Runs on the network thread.
    using Then = std::function<void(Outcome&)>;

    /// Connections beyond the threads hold the reads that wait for one.
    static constexpr int SPARE_CONNECTIONS = 16;
    /// The last connections go only to a read whose peer has no other under way, so that a few busy addresses cannot
    /// take them all from everybody else.
    static constexpr int KEPT_FOR_NEWCOMERS = SPARE_CONNECTIONS / 2;

    Readers(Gateway& p_gateway, std::filesystem::path p_file, int p_threads);
    ~Readers();

    /// The most connections to the file that the readers may hold open.
    int MaxConnections() const { return m_maxConnections; }
    /// Call it on the network thread. Throws `TooManyRequests` when every connection is taken, or when only those
    /// kept for newcomers are left and the read is not `p_alone` (see `ReadSlot`).
    void Read(Work p_work, Then p_then, bool p_alone);
    /// The same, but where `Read` would refuse it waits for a connection, behind the reads that wait, and those that
    /// are `p_alone` before the others. `p_started` runs on the network thread when the snapshot has been taken: at
    /// once or later. A failure to start goes to `p_then`.
    void ReadInTurn(Work p_work, Then p_then, bool p_alone, std::function<void()> p_started);
    /// Closes the connections that no read is using.
    void CloseIdle();

private:
    struct Reader
    {
        explicit Reader(const std::filesystem::path& p_file) : database(p_file), tree(database) {}

        Sqlite database;
        TreeStore tree;
    };

    struct Job
    {
        std::unique_ptr<Reader> reader;
        Work work;
        Then then;
    };

    struct Waiting
    {
        Work work;
        Then then;
        std::function<void()> started;
    };

    /// None when `Read` would be refused.
    std::unique_ptr<Reader> TryTake(bool p_alone);
    void Begin(std::unique_ptr<Reader> p_reader, Work p_work, Then p_then);
    void StartWaiting();
    void Serve(std::stop_token p_stop);

    Gateway& m_gateway;
    std::filesystem::path m_file;
    int m_maxConnections;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    std::vector<std::unique_ptr<Reader>> m_idle;
    int m_open = 0;
    /// On the network thread: those that are alone, then the others.
    std::array<std::deque<Waiting>, 2> m_waiting;
    std::vector<std::jthread> m_threads;
};

} // namespace tg::server
