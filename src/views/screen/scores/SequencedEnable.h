#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

/// A view that a `SequencedEnableController` with the same flag reveals in its turn.
class SequencedEnable : public BasePlayerView
{
public:
    virtual void Show(bool p_shown) { node().SetActive(p_shown); }

    int m_flag = 0;
};

/// Each time it is enabled, reveals the views on and below its node one after another; hides them when disabled.
class SequencedEnableController final : public Component
{
public:
    int m_flagToEnable = 0;
    float m_timeBetweenEachShow = 0.05f;

private:
    void OnEnable() override { m_reveal = StartRoutine(Reveal()); }
    void OnDisable() override;
    Routine Reveal();

    RoutineHandle m_reveal;
    std::vector<Ref<SequencedEnable>> m_objectsToDisable;
};

} // namespace tg
