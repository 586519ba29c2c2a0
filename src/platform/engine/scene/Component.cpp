/*
 * Drives a component's life hooks from a few flags and the state of its node. Whoever changes one
 * of these calls SyncRunning, which compares the wanted state with m_running and runs a hook only
 * when they differ. Wake must come before it, and Retire ends the cycle for good. Routines and
 * delayed calls go to the engine's scheduler.
 */
#include "platform/engine/scene/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Diagnostics.h"

namespace tg
{
namespace
{

Scheduler& TheScheduler() { return Engine::Current().scheduler(); }

} // namespace

const std::string& Component::name() const { return m_node->name(); }

void Component::SetEnabled(bool p_enabled)
{
    m_enabled = p_enabled;
    SyncRunning();
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && !m_retired && m_node && m_node->IsActiveInHierarchy();
}

void Component::DestroyComponent() { Scenes().m_doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine p_routine)
{
    if (m_retired || !m_node->IsActiveInHierarchy())
    {
        Diagnostics::Warning("Engine", "A routine cannot start on the inactive node " + name());
        return {};
    }
    // Drops handles that have become empty, so the list doesn't grow with every routine ever
    // started.
    std::erase_if(m_routines, [](const RoutineHandle& p_handle) { return !p_handle; });
    return TheScheduler().StartRoutine(std::move(p_routine), m_routines);
}

void Component::StopAllRoutines()
{
    // The member list is emptied before the first Stop, so the loop walks a list that nothing else
    // can reach.
    for (RoutineHandle& handle : std::exchange(m_routines, {}))
        handle.Stop();
}

void Component::CancelInvoke() { TheScheduler().CancelInvokes(*this); }

void Component::Schedule(Delegate<> p_call, float p_delay, float p_period)
{
    TheScheduler().Invoke(std::move(p_call), p_delay, p_period);
}

bool Component::IsScheduled(const Delegate<>& p_call) const { return TheScheduler().IsInvoking(p_call); }

void Component::Unschedule(const Delegate<>& p_call) { TheScheduler().CancelInvoke(p_call); }

void Component::Wake()
{
    if (m_awake || m_retired || !m_node->IsActiveInHierarchy())
        return;
    // While m_waking is set, a SetEnabled call inside Awake only records the flag. The caller runs
    // SyncRunning afterwards, which keeps OnEnable from starting before Awake has finished.
    m_awake = m_waking = true;
    Diagnostics::Guard([this] { Awake(); });
    m_waking = false;
}

void Component::SyncRunning()
{
    const bool running = m_awake && !m_waking && IsActiveAndEnabled();
    // The new state is stored before the hook runs, so a nested call from the hook sees it and
    // doesn't run the same hook twice.
    if (running == std::exchange(m_running, running))
        return;
    if (running)
    {
        TheScheduler().Enlist(*this);
        Diagnostics::Guard([this] { OnEnable(); });
    }
    else
    {
        TheScheduler().Delist(*this);
        Diagnostics::Guard([this] { OnDisable(); });
    }
}

void Component::Retire()
{
    if (std::exchange(m_retired, true))
        return;
    // With m_retired set the wanted state is false, so a running component gets OnDisable here,
    // ahead of OnDestroy.
    SyncRunning();
    StopAllRoutines();
    if (m_awake)
        Diagnostics::Guard([this] { OnDestroy(); });
}

} // namespace tg
