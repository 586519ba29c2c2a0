/*
 * Threads leave work in shared queues, and the engine's update callbacks drain them on the main
 * thread. Each callback passes one sync point: first the queued actions that are due, then the
 * registered runners. Update also signals the background loops, which run on ThreadPool threads.
 * The shared lists are guarded by s_mutex; a ThreadRunner's own mutex may be taken while it is
 * held, but not the other way round.
 */
#include "framework/threading/BFThread.h"

#include <thread>

namespace tg
{
namespace
{

using namespace std::chrono_literals;
using Action = BFThread::Action;

struct DelayedAction
{
    Action action;
    float remaining;
};

struct RunnerInfos
{
    Action action;
    bool persistSceneUnloaded;
    EngineSyncPoint syncPoint;
};

// Kept outside the component, which the main thread may destroy while another thread is posting.
// The mutex is never held while an action runs.
std::mutex s_mutex;
// One queue for each sync point, indexed by its enum value.
std::array<std::deque<DelayedAction>, 3> s_queues;
std::vector<RunnerInfos> s_mainThreadRunners;
std::vector<std::shared_ptr<BFThread::ThreadRunner>> s_threads;
// Taken during static initialisation, so that must happen on the main thread.
const std::thread::id s_mainThread = std::this_thread::get_id();

/// Counts down the entries from `p_index` on, until one is due.
std::optional<Action> TakeDueAction(EngineSyncPoint p_syncPoint, std::size_t& p_index)
{
    const std::scoped_lock lock(s_mutex);
    for (auto& queue = s_queues[ToInt(p_syncPoint)]; p_index < queue.size(); ++p_index)
    {
        // The delay shrinks by one delta a pass: with 0.05 left and deltas of 0.02, the action
        // runs in the third pass.
        if ((queue[p_index].remaining -= Time::DeltaTime()) > 0)
            continue;
        Action action = std::move(queue[p_index].action);
        // The index stays put, as the next entry moves into its place. The caller passes it back
        // in, so no entry is counted down twice in a pass, and one that a running action posts is
        // still reached.
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(p_index));
        return action;
    }
    return std::nullopt;
}

// The caller must hold s_mutex.
bool HasRunner(const Action& p_action)
{
    return std::ranges::find(s_mainThreadRunners, p_action, &RunnerInfos::action) != s_mainThreadRunners.end();
}

} // namespace

BFThread::ThreadRunner::ThreadRunner(Action p_action, std::string p_name, bool p_paced)
    : m_action(std::move(p_action)), m_name(p_name.empty() ? "No Name" : std::move(p_name)), m_paced(p_paced)
{
}

void BFThread::ThreadRunner::Stop()
{
    m_running = false;
    // Wakes a paced loop that is waiting, which could otherwise notice the flag up to a second
    // later.
    Signal();
}

void BFThread::ThreadRunner::Run()
{
    while (m_running)
    {
        m_action();
        std::unique_lock lock(m_mutex);
        // A signal that comes during the action stays set and ends the wait at once; several count
        // as one. An unpaced loop ignores signals and sleeps out its millisecond.
        m_syncEvent.wait_for(lock, m_paced ? 1000ms : 1ms, [this] { return m_paced && m_signalled; });
        m_signalled = false;
    }
}

void BFThread::ThreadRunner::Signal()
{
    const std::scoped_lock lock(m_mutex);
    m_signalled = true;
    m_syncEvent.notify_one();
}

void BFThread::ExecuteOnMainThread(Action p_action, float p_delay)
{
    ExecuteOnMainThread(std::move(p_action), EngineSyncPoint::PerFrame, p_delay);
}

void BFThread::ExecuteOnMainThread(Action p_action, EngineSyncPoint p_syncPoint, float p_delay)
{
    if (!Initialize() || !IsSupported(p_syncPoint))
        return;
    const std::scoped_lock lock(s_mutex);
    s_queues[ToInt(p_syncPoint)].push_back({std::move(p_action), p_delay});
}

void BFThread::ExecuteOnMainThread(Routine p_action, float p_delay)
{
    // Shared, so that copies of the action refer to one routine, which is moved out when it
    // starts.
    const auto routine = std::make_shared<Routine>(std::move(p_action));
    ExecuteOnMainThread([routine] { Instance()->StartRoutine(std::move(*routine)); }, p_delay);
}

void BFThread::ExecuteInBackground(std::function<void()> p_action)
{
    if (Initialize())
        ThreadPool::Queue(std::move(p_action));
}

void BFThread::StartMainThreadRunner(const Action& p_action, EngineSyncPoint p_syncPoint, bool p_keepOnSceneUnloaded)
{
    if (!Initialize())
        return;
    const std::scoped_lock lock(s_mutex);
    // Check and insertion share one lock, so two threads cannot both add the same action.
    if (HasRunner(p_action))
        Trace::TLogError(k_tag, "Ce runner existe deja.");
    else if (IsSupported(p_syncPoint))
        s_mainThreadRunners.push_back({p_action, p_keepOnSceneUnloaded, p_syncPoint});
}

bool BFThread::StopMainThreadRunner(const Action& p_action)
{
    if (!Initialize())
        return false;
    const std::scoped_lock lock(s_mutex);
    return std::erase_if(s_mainThreadRunners, [&](const auto& p_runner) { return p_runner.action == p_action; }) > 0;
}

bool BFThread::IsMainThreadRunner(const Action& p_action)
{
    if (!Initialize())
        return false;
    const std::scoped_lock lock(s_mutex);
    return HasRunner(p_action);
}

std::shared_ptr<BFThread::ThreadRunner> BFThread::BeginThread(Action p_action, std::string p_runnerName,
                                                              bool p_uptadeSync)
{
    if (!Initialize())
        return nullptr;
    auto runner = std::make_shared<ThreadRunner>(std::move(p_action), std::move(p_runnerName), p_uptadeSync);
    // The queued work holds the runner too, so it lives until its loop returns, even after
    // EndThread has dropped it.
    ThreadPool::Queue([runner] { runner->Run(); });
    const std::scoped_lock lock(s_mutex);
    return s_threads.emplace_back(std::move(runner));
}

// Does not wait for the loop: the action may still be in its last turn on return.
void BFThread::EndThread(const std::shared_ptr<ThreadRunner>& p_thread)
{
    if (!p_thread)
        return;
    p_thread->Stop();
    const std::scoped_lock lock(s_mutex);
    std::erase(s_threads, p_thread);
}

bool BFThread::IsMainThread() { return std::this_thread::get_id() == s_mainThread; }

void BFThread::OnInstanceCreated(Node& p_node)
{
    p_node.SetName(k_tag);
    Scenes().OnSceneUnloaded.Add(this, [] { Reset(true); });
}

void BFThread::Update()
{
    {
        const std::scoped_lock lock(s_mutex);
        for (const auto& thread : s_threads)
            thread->Signal();
    }
    Pass(EngineSyncPoint::PerFrame);
}

void BFThread::OnDestroy()
{
    Reset(false);
    Singleton::OnDestroy();
}

bool BFThread::IsSupported(EngineSyncPoint p_syncPoint)
{
    if (!IsDefined(p_syncPoint))
        Trace::TLogError(k_tag, "Point de synchronisation non supporté : {0}.", p_syncPoint);
    return IsDefined(p_syncPoint);
}

void BFThread::Pass(EngineSyncPoint p_syncPoint)
{
    std::size_t index = 0;
    while (const auto action = TakeDueAction(p_syncPoint, index))
        (*action)();

    std::unique_lock lock(s_mutex);
    // Runners are called from a copy, so they may start or stop runners themselves. One that is
    // stopped during the pass may still get its call in it.
    const std::vector<RunnerInfos> runners = s_mainThreadRunners;
    lock.unlock();
    for (const RunnerInfos& runner : runners)
        if (runner.syncPoint == p_syncPoint)
            runner.action();
}

// A scene change clears the queues and the runners not marked to persist, but leaves the
// background loops running. Otherwise the loops are told to stop and all runners go.
void BFThread::Reset(bool p_isSceneUnloaded)
{
    const std::scoped_lock lock(s_mutex);
    if (!p_isSceneUnloaded)
        for (const auto& thread : std::exchange(s_threads, {}))
            thread->Stop();
    s_queues = {};
    std::erase_if(s_mainThreadRunners,
                  [&](const auto& p_runner) { return !(p_isSceneUnloaded && p_runner.persistSceneUnloaded); });
}

} // namespace tg
