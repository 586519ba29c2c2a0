/*
 * Animates a line's height as it opens and closes. SetState sets the starting time and Update
 * moves it each frame until the end is reached, then goes idle. DynamicStepView makes such lines
 * and closes them together.
 */
#include "views/screen/gold/StepView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"

namespace tg
{

void StepView::OnEnable()
{
    if (m_autoShow)
        ShowStep();
}

void StepView::SetState(StepViewState p_state)
{
    m_state = p_state;
    if (p_state == StepViewState::IDLE)
        return;
    const bool opening = p_state == StepViewState::SHOW;
    // Closing counts down, so progress runs from 1 to 0: with 0.5 seconds to close, 0.25 remaining
    // gives 0.5.
    m_tweenTime = opening ? 0 : m_timeToClose;
    if (Animator* animator = node().Get<Animator>())
        animator->SetBool("Open", opening);
}

void StepView::Update()
{
    if (m_state == StepViewState::IDLE)
        return;
    const bool opening = m_state == StepViewState::SHOW;
    m_tweenTime += opening ? Time::DeltaTime() : -Time::DeltaTime();
    ApplyHeight(m_tweenTime / (opening ? m_timeToShow : m_timeToClose));
    if (opening ? m_tweenTime > m_timeToShow : m_tweenTime < 0)
        m_state = StepViewState::IDLE;
}

void StepView::ApplyHeight(float p_progress)
{
    // The inner clamp absorbs the last frame's overshoot, the outer one a curve that leaves the
    // range 0 to 1.
    const float factor = std::clamp(Eased(m_curve, std::clamp(p_progress, 0.f, 1.f)), 0.f, 1.f);
    node().SetSizeDelta({node().SizeDelta().x, factor * m_height});
}

void DynamicStepView::Awake()
{
    BaseSortingLayer::Awake();
    m_arrow->SetActive(false);
}

void DynamicStepView::AddStep()
{
    m_steps.emplace_back(Instantiate<StepView>(m_stepGO, *m_stepsParent));
    m_arrow->SetActive(true);
}

void DynamicStepView::CloseAll()
{
    for (StepView* step : m_steps)
        if (step)
            step->CloseStep();
}

} // namespace tg
