#pragma once

#include "platform/engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace tg
{

class Component;
struct RoutineRun;

/// What a routine can `co_await`, besides another `Routine` or a `RoutineHandle`.
struct NextFrame
{
};

/// After this frame's drawing.
struct EndOfFrame
{
};

/// Game time, which follows the time scale. Lasts until the next frame at least.
struct Seconds
{
    float seconds;
};

struct RealSeconds
{
    float seconds;
};

/// Names a started routine. True until the routine has finished or been stopped.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> p_run) : m_run(std::move(p_run)) {}

    explicit operator bool() const;

    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// The result type of a coroutine that runs across frames; see `Component::StartRoutine`.
/// Take arguments by value, and never make a capturing lambda a routine: both would dangle at the first wait.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds p_wait);
        std::suspend_always await_transform(RealSeconds p_wait);
        std::suspend_always await_transform(const RoutineHandle& p_other);
        /// Runs the inner routine as a part of this one: they stop together.
        std::suspend_always await_transform(Routine&& p_inner);

        RoutineRun* run = nullptr;
        std::exception_ptr exception;
    };

    Routine(Routine&& p_other) noexcept : m_coroutine(std::exchange(p_other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;

    ~Routine()
    {
        if (m_coroutine)
            m_coroutine.destroy();
    }

private:
    friend struct RoutineRun;

    explicit Routine(std::coroutine_handle<promise_type> p_coroutine) : m_coroutine(p_coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

} // namespace tg
