/*
 * Moves the column of a rules page. While the page opens, a routine holds the column still;
 * afterwards Update carries out any glide asked for and derives the direction of travel from the
 * change in position since the last frame.
 */
#include "menus/rules/RulesScrollView.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/controls/ScrollRect.h"

namespace tg
{

void RulesScrollView::Awake()
{
    m_scrollRect = node().Get<ScrollRect>();
    m_parentAnimator = node().Parent()->GetInParent<Animator>();
}

Routine RulesScrollView::HoldWhileOpening()
{
    // A glide left over from the last time the page was shown must not resume.
    m_isLerping = false;
    m_timeToLerp = m_elapsedLerpTime = m_lastContainerPosY = 0;
    MoveTo(0);
    do
    {
        m_scrollRect->StopMovement();
        // Undoes whatever moved the column since Update last measured it.
        MoveTo(m_lastContainerPosY);
        co_await EndOfFrame{};
    } while (!HasOpened());
}

bool RulesScrollView::HasOpened() const
{
    if (!m_parentAnimator)
        return true;
    const AnimatorStateInfo state = m_parentAnimator->CurrentState();
    return state.IsName("Open") || state.normalizedTime >= state.length;
}

void RulesScrollView::Update()
{
    if (m_isLerping)
    {
        m_elapsedLerpTime += Time::DeltaTime();
        // Ending the glide first makes the line below land exactly on the destination. From 0 to
        // 100 in 0.2 s, 0.05 s gives 25, and 0.21 s gives 100 rather than 105. A duration of 0
        // arrives at once, without a division by zero.
        if (m_elapsedLerpTime >= m_timeToLerp)
            StopLerp();
        MoveTo(m_isLerping ? std::lerp(m_lerpOrigin, m_lerpDestination, m_elapsedLerpTime / m_timeToLerp)
                           : m_lerpDestination);
    }

    // Measured after the glide step, so glides have a direction too. From 40 to 40.005 counts as
    // None, from 40 to 42 as Up.
    const float travelled = Position() - m_lastContainerPosY;
    m_lastContainerPosY = Position();
    m_CurrentDirection = std::abs(travelled) < 0.01f ? Direction::None
                         : travelled > 0             ? Direction::Up
                                                     : Direction::Down;
}

// A call during a glide replaces it, starting from where the column is now.
void RulesScrollView::LerpTo(float p_yDestination, float p_time)
{
    m_lerpOrigin = Position();
    m_lerpDestination = p_yDestination;
    m_elapsedLerpTime = 0;
    m_timeToLerp = p_time;
    m_isLerping = true;
}

void RulesScrollView::StopLerp()
{
    m_scrollRect->StopMovement();
    m_isLerping = false;
}

} // namespace tg
