/*
 * Dresses the age pop-up from its configuration and reports once per enabling that it is over.
 * OnEnable resets the guard and the clock, then waits for the animator's open state. Either that
 * wait or an accepted tap leads to TransitionDone, where the first call alone raises the event. A
 * second component replays the pop-up in a loop.
 */
#include "views/screen/transitions/AgeTransitionView.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/draw/Image.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/AnimatorExtension.h"
#include "ui/panels/ScreenManager.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/monument/BackgroundMonumentView.h"

namespace tg
{

void AgeTransitionView::PreparePanel(AgeType p_age)
{
    const PopUpConfigUI* config = FindPopUpConfigByAge(p_age);
    if (!config)
        return;

    using enum ImageProxy::AgeIllustrationType;
    // The right picture and its shadow take the same sprite, so they keep the same outline; an
    // image that is not set is skipped.
    for (const auto& [image, type] : {std::pair{m_illustrationLeft, Illustration},
                                      {m_illustrationRight, Picto},
                                      {m_illustrationRightShadow, Picto}})
        if (image)
            image->m_sprite = ImageProxy::Instance()->GetAgeIllustration(p_age, type);
    if (m_title)
        m_title->UpdateText(config->TextID);
    if (m_colorizeEffect)
        m_colorizeEffect->m_color = config->ColorEffect;
}

const PopUpConfigUI* AgeTransitionView::FindPopUpConfigByAge(AgeType p_age) const
{
    const auto found = std::ranges::find(m_popUpConfig, p_age, &PopUpConfigUI::AgeType);
    return found == m_popUpConfig.end() ? nullptr : &*found;
}

void AgeTransitionView::OnClickToClose()
{
    // With the default share of 0.2, a clip of 2 seconds ignores taps during its first 0.4
    // seconds.
    if (m_elapsedTime >= m_minimumTimeToClose)
        TransitionDone();
}

void AgeTransitionView::OnEnable()
{
    if (auto* background = BackgroundMonumentView::Instance())
        background->SetMonumentVisible(false);
    m_done = false;
    m_elapsedTime = 0;
    m_minimumTimeToClose = m_animator->Layer().Length(ScreenManager::k_OpenTransitionName) * m_minimumPercentToClose;
    StartRoutine(AnimatorExtension::CallWhenStateReached(m_animator, {this, &AgeTransitionView::TransitionDone},
                                                         ScreenManager::HashOpenState));
}

void AgeTransitionView::TransitionDone()
{
    // A tap in the frame in which the clip ends must not report twice.
    if (!std::exchange(m_done, true))
        OnTransitionDone.Raise(node());
}

Routine PopUpAgeTest::Replay()
{
    while (infiniteAnim)
    {
        m_popUp->PreparePanel(static_cast<AgeType>(Random::Range(0, 4)));
        // Switching the node off and on makes OnEnable run again, which resets the guard and the
        // clock for the next round.
        m_popUp->node().SetActive(false).SetActive(true);
        m_popUp->m_animator->SetBool(ScreenManager::k_OpenTransitionName, true);
        co_await RealSeconds{m_secBetweenAnimation};
    }
}

} // namespace tg
