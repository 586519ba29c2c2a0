/*
 * On the chosen state event, reads one parameter from the animator and writes its value to the
 * child animators that have a parameter of the same name and type.
 */
#include "ui/panels/SendParameterChildren.h"

#include "platform/engine/scene/Node.h"
#include "ui/panels/AnimatorExtension.h"

namespace tg
{

void SendParameterChildren::Handle(StateMachineEvent p_event, const Animator& p_animator)
{
    if (p_event != m_triggerEvent)
        return;
    // Collected on the first matching event and then kept, so animators added later are not picked
    // up once any has been found.
    if (m_children.empty())
        for (const Node* child : p_animator.node().Children())
            if (Animator* animator = child->Get<Animator>())
                m_children.emplace_back(animator);

    const auto type = p_animator.Parameters().TypeOf(m_parameterId);
    if (!type || type == AnimatorParameterType::Trigger)
        return;
    // Children inactive at this moment are skipped and do not receive the value later unless the
    // event occurs again.
    for (Animator* child : m_children)
        if (AnimatorExtension::HasParameterOfType(child, m_parameterId, *type) && child->node().IsActiveInHierarchy())
            child->Parameters().Set(m_parameterId, *type, p_animator.Parameters().Value(m_parameterId));
}

} // namespace tg
