#pragma once

#include "platform/engine/animation/Ease.h"
#include "platform/engine/scene/Node.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

/// A line of a list, which opens and closes by its height.
class StepView : public BaseSortingLayer
{
public:
    TG_NESTED_ENUM(StepViewState, SHOW, IDLE, CLOSE);

    void ShowStep() { SetState(StepViewState::SHOW); }
    void CloseStep() { SetState(StepViewState::CLOSE); }
    void SetState(StepViewState p_state);
    void SetHeight(int p_height) { m_height = float(p_height); }

    Ease m_curve = Ease::Out;
    float m_timeToShow = 0.2f;
    float m_timeToClose = 0.15f;
    /// When fully open.
    float m_height = 0;
    bool m_autoShow = true;

private:
    void OnEnable() override;
    void Update() override;
    void ApplyHeight(float p_progress);

    StepViewState m_state = StepViewState::SHOW;
    float m_tweenTime = 0;
};

/// A list of plain lines.
class DynamicStepView final : public BaseSortingLayer
{
public:
    void AddStep();
    void CloseAll();

    Template m_stepGO;
    Ref<Node> m_stepsParent;
    /// Shown once there are lines.
    Ref<Node> m_arrow;

private:
    void Awake() override;

    std::vector<Ref<StepView>> m_steps;
};

} // namespace tg
