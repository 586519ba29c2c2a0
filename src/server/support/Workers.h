#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace tg::server
{

class Gateway;

/// Threads for work that would hold the network thread up. Work waits in queues, which the threads take from in turn,
/// one job at a time, so that work in a newcomer's queue waits behind at most one job of each other queue. Work still
/// waiting when they end is dropped.
class Workers
{
public:
    Workers(Gateway& p_gateway, int p_threads);

    /// `p_then` runs on the network thread with the work's future, whose `get` gives its result or its exception.
    template <class Work, class Then> void Run(Work p_work, Then p_then)
    {
        Run(std::string(), std::move(p_work), std::move(p_then));
    }

    /// The same, with the work waiting in the named queue.
    template <class Work, class Then> void Run(const std::string& p_queue, Work p_work, Then p_then)
    {
        const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(p_work));
        Enqueue(p_queue, {[task] { (*task)(); }, [=] { p_then(task->get_future().share()); }});
    }

private:
    struct Job
    {
        std::function<void()> work;
        std::function<void()> then;
    };

    void Enqueue(const std::string& p_queue, Job p_job);
    void Serve(std::stop_token p_stop);

    Gateway& m_gateway;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    /// Only queues with work in them, named in `m_turns` in the order that they are served.
    std::map<std::string, std::deque<Job>> m_queues;
    std::deque<std::string> m_turns;
    std::vector<std::jthread> m_threads;
};

} // namespace tg::server
