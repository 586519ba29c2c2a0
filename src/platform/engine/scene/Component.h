#pragma once

#include "platform/engine/core/Delegate.h"
#include "platform/engine/scene/Routine.h"

#include <string>
#include <vector>

namespace tg
{

class Node;

/// A behaviour attached to a node; see `Node::Add`. Its constructor runs before it has a node.
class Component : public Object
{
public:
    Node& node() const { return *m_node; }
    const std::string& name() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool p_enabled);
    bool IsActiveAndEnabled() const;

    /// Removes this component, not its node, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when the node goes inactive, not when the component is merely
    /// disabled. The handle is empty when the routine finished without waiting or the node is inactive.
    RoutineHandle StartRoutine(Routine p_routine);
    void StopAllRoutines();

    /// Calls a method of this component after a delay in game time, even if the node is inactive by then.
    template <class Self> void Invoke(void (Self::*p_method)(), float p_delay)
    {
        Schedule(Bound(p_method), p_delay, 0);
    }

    template <class Self> void InvokeRepeating(void (Self::*p_method)(), float p_delay, float p_period)
    {
        Schedule(Bound(p_method), p_delay, p_period);
    }

    template <class Self> bool IsInvoking(void (Self::*p_method)()) { return IsScheduled(Bound(p_method)); }
    template <class Self> void CancelInvoke(void (Self::*p_method)()) { Unschedule(Bound(p_method)); }
    void CancelInvoke();

protected:
    /// Once, when the node is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `Awake` ran. Other objects destroyed at the same time are disabled but still there.
    virtual void OnDestroy() {}

    /// The window was minimised or restored.
    virtual void OnApplicationPause(bool /*p_paused*/) {}
    virtual void OnApplicationFocus(bool /*p_focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scheduler;
    friend class SceneManager;

    template <class Self> Delegate<> Bound(void (Self::*p_method)()) { return {static_cast<Self*>(this), p_method}; }
    void Schedule(Delegate<> p_call, float p_delay, float p_period);
    bool IsScheduled(const Delegate<>& p_call) const;
    void Unschedule(const Delegate<>& p_call);

    void Wake();
    /// Runs `OnEnable` or `OnDisable` if the flags call for it.
    void SyncRunning();
    void Retire();

    Node* m_node = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::size_t m_slot = 0;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_waking = false;
    bool m_started = false;
    /// Between `OnEnable` and `OnDisable`.
    bool m_running = false;
    bool m_retired = false;
};

} // namespace tg
