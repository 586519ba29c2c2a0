#pragma once

#include "views/BasePlayerView.h"

namespace tg
{

class Animator;
class ElementCountView;
class PeaceView;
class ScreenManager;
class WarOpponentView;

/// Plays the local player's two conflicts at the end of an age, the left one first, then waits for a tap.
class WarTransitionView final : public BasePlayerView
{
public:
    /// These two are events of the panel's opening and closing clips.
    void ShowConflict();
    void HideConflict();
    /// Ends the transition, if everything has been shown and the match can go on.
    void OnClick();

    // Each is made on first use.
    WarOpponentView& leftOpponentView();
    WarOpponentView& rightOpponentView();
    PeaceView& peaceView();
    ElementCountView& playerShieldCountView();

    Event<bool /*ended*/> OnWarAnimationStateChange;
    Event<> OnWarTransitionDone;

    Template m_leftOpponentTemplate;
    Ref<Node> m_leftOpponentTransform;
    Template m_rightOpponentTemplate;
    Ref<Node> m_rightOpponentTransform;
    Template m_peaceViewTemplate;
    Ref<Node> m_peaceViewTransform;
    Template m_playerShieldTemplate;
    Ref<Node> m_playerShieldsTransform;
    /// Shown when the local player passes a defeat on.
    Ref<Node> m_imageReflectToken;

    // The footers, one at a time.
    Ref<Animator> m_clickToContinueAnimator;
    Ref<Animator> m_waitingGMAnimator;
    Ref<Animator> m_waitingEndAnimationAnimator;
    Ref<ScreenManager> m_screenManagerWaitingState;

private:
    static constexpr float AUTO_CLOSE_SECONDS = 5;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RegisterView() override;

    WarOpponentView& LazyOpponent(Ref<WarOpponentView>& p_view, const Template& p_template, Node& p_holder);
    void HandleOpponentSet(WarOpponentView& p_view);
    void HandleResultShown(WarOpponentView& p_view);
    void GoOnAfter(WarOpponentView& p_view);
    void ReachEnd();
    void EndTransition();
    void SetAnimationEnded(bool p_ended);

    bool m_animationEnded = false;
    Ref<WarOpponentView> m_leftOpponent;
    Ref<WarOpponentView> m_rightOpponent;
    Ref<PeaceView> m_peace;
    Ref<ElementCountView> m_playerShieldsUI;
};

} // namespace tg
