/*
 * Opens the peace panel through an animator flag and reports when the open state is reached;
 * closing just clears the flag and raises no event.
 */
#include "views/screen/transitions/PeaceView.h"

#include "platform/engine/animation/Animator.h"
#include "ui/panels/AnimatorExtension.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

void PeaceView::Show()
{
    m_animator->SetBool(ScreenManager::k_OpenTransitionName, true);
    StartRoutine(AnimatorExtension::CallWhenStateReached(m_animator, {this, [this] { OnPeaceViewShowed.Raise(); }},
                                                         ScreenManager::HashOpenState));
}

void PeaceView::Hide() { m_animator->SetBool(ScreenManager::k_OpenTransitionName, false); }

} // namespace tg
