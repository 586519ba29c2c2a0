#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace tg::server
{

class Gateway;

/// Threads for work that would hold the network thread up. Work still waiting when they end is dropped.
class Workers
{
public:
    Workers(Gateway& p_gateway, int p_threads);

    /// `p_then` runs on the network thread with the work's future, whose `get` gives its result or its exception.
    template <class Work, class Then> void Run(Work p_work, Then p_then)
    {
        const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(p_work));
        Enqueue({[task] { (*task)(); }, [=] { p_then(task->get_future().share()); }});
    }

private:
    struct Job
    {
        std::function<void()> work;
        std::function<void()> then;
    };

    void Enqueue(Job p_job);
    void Serve(std::stop_token p_stop);

    Gateway& m_gateway;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    std::vector<std::jthread> m_threads;
};

} // namespace tg::server
