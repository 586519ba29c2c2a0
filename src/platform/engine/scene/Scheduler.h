#pragma once

#include "platform/engine/core/Delegate.h"
#include "platform/engine/scene/Routine.h"

#include <vector>

namespace tg
{

/// The engine's book of who runs when: enabled components, routines and delayed calls.
/// Game code reaches it through `Component`.
class Scheduler
{
public:
    void Enlist(Component& p_component);
    void Delist(Component& p_component);
    void RunStarts();
    /// Calls a hook on every enabled component that has started, in the order they were enabled.
    void RunHook(void (Component::*p_hook)());

    RoutineHandle StartRoutine(Routine p_routine, std::vector<RoutineHandle>& p_ownersList);
    void ResumeRoutines(bool p_endOfFrame);

    /// `p_period` of 0 or less calls once.
    void Invoke(Delegate<> p_call, float p_delay, float p_period);
    bool IsInvoking(const Delegate<>& p_call) const;
    void CancelInvoke(const Delegate<>& p_call);
    void CancelInvokes(const Object& p_owner);
    void RunDelayedCalls();

    /// Drops what has ended. Not to be called from inside a hook.
    void Tidy();

private:
    struct DelayedCall
    {
        Delegate<> call;
        double dueTime;
        float period;
    };

    /// A delisted component leaves a null behind until `Tidy`, so that a pass under way keeps its place.
    std::vector<Component*> m_enabled;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<std::shared_ptr<RoutineRun>> m_routines;
    std::vector<DelayedCall> m_calls;
};

} // namespace tg
