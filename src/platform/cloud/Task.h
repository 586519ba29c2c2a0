#pragma once

#include "platform/cloud/protocol/Error.h"
#include "platform/engine/core/Delegate.h"

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tg::cloud
{

/// The outcome, still to come, of a request. It ends on the main thread at the start of a frame, and never inside the
/// call that began it. Copies share one outcome; dropping them all does not stop the request.
template <class T = std::monostate> class Task
{
public:
    using Continuation = Delegate<const Task&>;

    /// Well or badly.
    bool IsCompleted() const { return Succeeded() || m_state->error; }
    bool Succeeded() const { return m_state->result.has_value(); }
    bool FailedWith(Code p_code) const { return m_state->error && m_state->error->code() == p_code; }
    const std::optional<Error>& error() const { return m_state->error; }
    /// Throws unless the task succeeded.
    const T& Result() const { return m_state->result.value(); }

    /// Runs when the task ends, or at once if it has, unless its owner is gone by then.
    template <class Owner, class Callable> void Then(Owner* p_owner, Callable p_callable) const
    {
        Then(Continuation(p_owner, std::move(p_callable)));
    }

    void Then(Continuation p_continuation) const
    {
        if (IsCompleted())
            p_continuation(*this);
        else
            m_state->continuations.push_back(std::move(p_continuation));
    }

    /// For whoever carries the request out.
    void Complete(T p_result = {}) const
    {
        m_state->result.emplace(std::move(p_result));
        Continue();
    }

    void Fail(Error p_error) const
    {
        m_state->error = std::move(p_error);
        Continue();
    }

private:
    struct State
    {
        std::optional<T> result;
        std::optional<Error> error;
        std::vector<Continuation> continuations;
    };

    void Continue() const
    {
        for (const Continuation& continuation : std::exchange(m_state->continuations, {}))
            continuation(*this);
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace tg::cloud
