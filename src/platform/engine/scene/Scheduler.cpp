/*
 * Decides when routines, hooks and delayed calls run. A `co_await` in a routine goes through
 * await_transform, which notes the wait on the shared RoutineRun; ResumeRoutines later asks IsDue
 * and resumes the innermost coroutine. The passes over hooks, routines and calls go by index up to
 * a count taken at the start, so what is added meanwhile waits for a later pass. What ends during
 * a pass is only emptied or marked, and Tidy removes it between passes.
 */
#include "platform/engine/scene/Scheduler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Diagnostics.h"

namespace tg
{

/// A started routine, with the routines it is waiting inside.
struct RoutineRun
{
    enum class Wait
    {
        Nothing,
        NextFrame,
        EndOfFrame,
        GameTime,
        RealTime,
        OtherRoutine
    };

    void Push(Routine&& p_routine)
    {
        // Must be set before the first resume, because each await_transform reaches the run
        // through it.
        p_routine.m_coroutine.promise().run = this;
        stack.push_back(std::move(p_routine));
    }

    std::suspend_always WaitFor(Wait p_wait, double p_dueTime = 0)
    {
        wait = p_wait;
        dueTime = p_dueTime;
        // Remembered so that IsDue can hold the routine until a later frame.
        frame = Time::FrameCount();
        return {};
    }

    bool IsDue(bool p_endOfFrame) const
    {
        // End-of-frame waits answer only to the end-of-frame pass, and the other waits only to the
        // ordinary one.
        if (ended || p_endOfFrame != (wait == Wait::EndOfFrame))
            return false;
        // A wait of 0 seconds begun in frame 10 has reached its time at once, yet resumes in frame
        // 11 at the earliest.
        const bool laterFrame = Time::FrameCount() > frame;
        switch (wait)
        {
        case Wait::NextFrame: return laterFrame;
        case Wait::GameTime: return laterFrame && Time::HasReached(Time::GameTime(), dueTime);
        case Wait::RealTime: return laterFrame && Time::HasReached(Time::RealTime(), dueTime);
        case Wait::OtherRoutine: return !other;
        default: return true;
        }
    }

    // Goes on until a wait is noted or the run ends. Awaiting an inner routine, or finishing one,
    // leaves the wait at Nothing, so the loop carries on with the new top of the stack in the same
    // frame.
    void Resume()
    {
        running = true;
        wait = Wait::Nothing;
        while (!ended && wait == Wait::Nothing)
        {
            // Copied out, since the body may push an inner routine and so move the stack's
            // elements.
            const auto coroutine = stack.back().m_coroutine;
            coroutine.resume();
            if (!coroutine.done())
                continue;
            // Taken before the pop, which destroys the coroutine and its promise with it.
            const std::exception_ptr exception = coroutine.promise().exception;
            stack.pop_back();
            // An exception ends the whole run: the outer routines are not resumed and cannot catch
            // it.
            ended = ended || stack.empty() || exception;
            if (exception)
                Diagnostics::Guard([&] { std::rethrow_exception(exception); });
        }
        running = false;
        // Now that nothing is running, this destroys the coroutines that a stop from inside had to
        // leave.
        if (ended)
            Stop();
    }

    // While the run is being resumed this only marks it, as a coroutine must not be destroyed
    // while it executes. Otherwise the innermost routine goes first.
    void Stop()
    {
        ended = true;
        while (!running && !stack.empty())
            stack.pop_back();
    }

    std::vector<Routine> stack;
    Wait wait = Wait::Nothing;
    double dueTime = 0;
    std::int64_t frame = 0;
    RoutineHandle other;
    bool running = false;
    bool ended = false;
};

RoutineHandle::operator bool() const
{
    const auto run = m_run.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop()
{
    // The locked pointer keeps the run alive until its Stop returns, even if its last other owner
    // lets go meanwhile.
    if (const auto run = std::exchange(m_run, {}).lock())
        run->Stop();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    return run->WaitFor(RoutineRun::Wait::NextFrame);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame)
{
    return run->WaitFor(RoutineRun::Wait::EndOfFrame);
}

std::suspend_always Routine::promise_type::await_transform(Seconds p_wait)
{
    return run->WaitFor(RoutineRun::Wait::GameTime, Time::GameTime() + p_wait.seconds);
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds p_wait)
{
    return run->WaitFor(RoutineRun::Wait::RealTime, Time::RealTime() + p_wait.seconds);
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& p_other)
{
    run->other = p_other;
    // If the other routine has already ended, the wait is Nothing and this one goes on without
    // losing a frame.
    return run->WaitFor(p_other ? RoutineRun::Wait::OtherRoutine : RoutineRun::Wait::Nothing);
}

std::suspend_always Routine::promise_type::await_transform(Routine&& p_inner)
{
    run->Push(std::move(p_inner));
    return {};
}

void Scheduler::Enlist(Component& p_component)
{
    // The index lets Delist find the entry without a search; Tidy renumbers it when entries move.
    p_component.m_slot = m_enabled.size();
    m_enabled.push_back(&p_component);
    if (!p_component.m_started)
        m_unstarted.emplace_back(p_component);
}

void Scheduler::Delist(Component& p_component) { m_enabled[p_component.m_slot] = nullptr; }

void Scheduler::RunStarts()
{
    while (!m_unstarted.empty())
    {
        for (Component* component : std::exchange(m_unstarted, {}))
        {
            // A component switched off before its turn is skipped with m_started still false, so
            // Enlist lists it again later. The flag is set before Start runs, so a second entry
            // for the same component does nothing.
            if (component && component->m_running && !std::exchange(component->m_started, true))
                Diagnostics::Guard([&] { component->Start(); });
        }
    }
}

void Scheduler::RunHook(void (Component::*p_hook)())
{
    RunStarts();
    // A component enabled by one of these hooks may not have started yet, so it waits for a pass
    // that begins with RunStarts.
    for (std::size_t i = 0, count = m_enabled.size(); i < count; ++i)
    {
        if (Component* component = m_enabled[i])
            Diagnostics::Guard([&] { (component->*p_hook)(); });
    }
}

RoutineHandle Scheduler::StartRoutine(Routine p_routine, std::vector<RoutineHandle>& p_ownersList)
{
    const auto run = std::make_shared<RoutineRun>();
    run->Push(std::move(p_routine));
    // Listed before it runs, since its first stretch may already switch its owner off.
    m_routines.push_back(run);
    p_ownersList.emplace_back(run);
    run->Resume();
    // A routine that ended in its first stretch gives an empty handle.
    return run->ended ? RoutineHandle() : RoutineHandle(run);
}

void Scheduler::ResumeRoutines(bool p_endOfFrame)
{
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i)
    {
        if (RoutineRun* run = m_routines[i].get(); run->IsDue(p_endOfFrame))
            run->Resume();
    }
}

void Scheduler::Invoke(Delegate<> p_call, float p_delay, float p_period)
{
    m_calls.push_back({std::move(p_call), Time::GameTime() + p_delay, p_period});
}

bool Scheduler::IsInvoking(const Delegate<>& p_call) const
{
    return std::ranges::find(m_calls, p_call, &DelayedCall::call) != m_calls.end();
}

void Scheduler::CancelInvoke(const Delegate<>& p_call)
{
    // Emptied, not erased, because this may be called from within RunDelayedCalls, which goes by
    // index.
    for (DelayedCall& delayed : m_calls)
        if (delayed.call == p_call)
            delayed.call = {};
}

void Scheduler::CancelInvokes(const Object& p_owner)
{
    for (DelayedCall& delayed : m_calls)
        if (delayed.call.Owner() == &p_owner)
            delayed.call = {};
}

void Scheduler::RunDelayedCalls()
{
    for (std::size_t i = 0, count = m_calls.size(); i < count; ++i)
    {
        DelayedCall& delayed = m_calls[i];
        if (!Time::HasReached(Time::GameTime(), delayed.dueTime))
            continue;
        // Counted from the due time, not from now, so lateness does not add up: with a period of
        // 2, a call due at 10 but made at 10.3 is next due at 12.
        delayed.dueTime += delayed.period;
        // Either branch yields a separate delegate, so the call may add to m_calls and move its
        // elements. A single call is emptied before it is made and no longer counts as invoking.
        Diagnostics::Guard(delayed.period > 0 ? delayed.call : std::exchange(delayed.call, {}));
    }
}

void Scheduler::Tidy()
{
    if (std::erase(m_enabled, nullptr) > 0)
        for (std::size_t i = 0; i < m_enabled.size(); ++i)
            m_enabled[i]->m_slot = i;
    std::erase_if(m_routines, [](const auto& p_run) { return p_run->ended; });
    std::erase_if(m_calls, [](const DelayedCall& p_delayed) { return !p_delayed.call; });
}

} // namespace tg
