#pragma once

#include "platform/engine/animation/Animator.h"

namespace tg
{

/// Copies one parameter of an animator to the animators of its direct children. Triggers are not copied.
class SendParameterChildren final : public StateMachineBehaviour
{
public:
    /// Animators here move no skeleton, so the last two never occur.
    enum class StateMachineEvent
    {
        OnStateEnter,
        OnStateExit,
        OnStateUpdate,
        OnStateMove,
        OnStateIK
    };

    explicit SendParameterChildren(std::string_view p_parameterName,
                                   StateMachineEvent p_triggerEvent = StateMachineEvent::OnStateExit)
        : m_parameterId(p_parameterName), m_triggerEvent(p_triggerEvent)
    {
    }

private:
    void OnStateEnter(Animator& p_animator) override { Handle(StateMachineEvent::OnStateEnter, p_animator); }
    void OnStateUpdate(Animator& p_animator) override { Handle(StateMachineEvent::OnStateUpdate, p_animator); }
    void OnStateExit(Animator& p_animator) override { Handle(StateMachineEvent::OnStateExit, p_animator); }
    void Handle(StateMachineEvent p_event, const Animator& p_animator);

    NameHash m_parameterId;
    StateMachineEvent m_triggerEvent;
    std::vector<Ref<Animator>> m_children;
};

} // namespace tg
