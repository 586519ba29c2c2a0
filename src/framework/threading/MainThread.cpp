/*
 * Queues routines under a mutex and starts them in Update. Plain functions are first wrapped in a
 * coroutine that waits and then calls them, while a delay given with a routine is waited out
 * before that routine starts. Either way the delay counts from Update, not from the call.
 */
#include "framework/threading/MainThread.h"

namespace tg
{
namespace
{

// Takes its arguments by value, so that the coroutine keeps its own while it waits.
Routine RunAfter(std::function<void()> p_action, float p_delay)
{
    if (p_delay > 0)
        co_await RealSeconds{p_delay};
    p_action();
}

} // namespace

void MainThread::Execute(std::function<void()> p_action, float p_delay)
{
    Execute(RunAfter(std::move(p_action), p_delay));
}

void MainThread::Execute(Routine p_action, float p_delay)
{
    if (Instancied())
        Instance()->Enqueue(std::move(p_action), p_delay);
}

void MainThread::Enqueue(std::function<void()> p_action, float p_delay)
{
    Enqueue(RunAfter(std::move(p_action), p_delay));
}

void MainThread::Enqueue(Routine p_action, float p_delay)
{
    const auto routine = std::make_shared<Routine>(std::move(p_action));
    const std::scoped_lock lock(m_mutex);
    _executionQueue.push_back({[this, routine] { StartRoutine(std::move(*routine)); }, p_delay});
}

void MainThread::Update()
{
    // Held while routines start, so the mutex must be recursive: an action that runs at once may
    // enqueue more.
    const std::scoped_lock lock(m_mutex);
    while (!_executionQueue.empty())
    {
        DelayedAction next = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        StartRoutine(RunAfter(std::move(next.action), next.delay));
    }
}

} // namespace tg
