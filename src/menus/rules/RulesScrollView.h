#pragma once

#include "framework/Framework.h"

namespace tg
{

class Animator;
class ScrollRect;

/// The scrolling column of a rules page. A position is how far the column has risen: 0 shows its top.
class RulesScrollView final : public Component
{
public:
    /// Of the column, which goes up as one reads on.
    TG_NESTED_ENUM(Direction, None, Up, Down);

    Direction CurrentDirection() const { return m_CurrentDirection; }
    bool IsLerping() const { return m_isLerping; }
    float Position() const { return Container->AnchoredPosition().y; }

    void LerpTo(float p_yDestination, float p_time);
    void StopLerp();

    Ref<Node> Container;

private:
    void Awake() override;
    void OnEnable() override { m_freeze = StartRoutine(HoldWhileOpening()); }
    void OnDisable() override { m_freeze.Stop(); }
    void Update() override;

    Routine HoldWhileOpening();
    bool HasOpened() const;
    void MoveTo(float p_y) { Container->SetAnchoredPosition({Container->AnchoredPosition().x, p_y}); }

    Ref<ScrollRect> m_scrollRect;
    Ref<Animator> m_parentAnimator;
    Direction m_CurrentDirection = Direction::None;
    float m_lastContainerPosY = 0;
    bool m_isLerping = false;
    float m_timeToLerp = 0;
    float m_elapsedLerpTime = 0;
    float m_lerpOrigin = 0;
    float m_lerpDestination = 0;
    RoutineHandle m_freeze;
};

} // namespace tg
