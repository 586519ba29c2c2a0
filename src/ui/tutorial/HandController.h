#pragma once

#include "platform/engine/animation/Animator.h"
#include "ui/tutorial/GestureTuto.h"

namespace tg
{

/// The tutorial's pointing hand: it presses, glides, releases and pauses, over and over until it is stopped.
class HandController final : public Component
{
public:
    static constexpr int HashFingerDownState = Animator::StringToHash("Base Layer.FingerDown");

    /// Replaces the gesture being played. The hand stops by itself when either of the gesture's nodes is destroyed.
    void LaunchGesture(std::shared_ptr<GestureTuto> p_gestureTuto);
    void Stop();
    bool FingerDown() { return animator().GetBool(FINGER_DOWN); }

    /// Made with `Layer().Flag("FingerDown", ...)`. The one on this node by default.
    Ref<Animator> m_animator;
    /// The visible hand, below this node.
    Ref<Node> m_handandClickGO;
    float m_pauseBetweenGesture = 1;

private:
    static constexpr NameHash FINGER_DOWN = "FingerDown";

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }

    Animator& animator();
    void AdvanceState(GestureTuto& p_gesture);
    void Move(GestureTuto& p_gesture);
    /// Enters that state, and leaves it when the finger has done its part.
    void AnimateFinger(AnimGestureTuto p_finger, GestureTuto::State p_state);
    void HandleFingerDone();

    std::shared_ptr<GestureTuto> m_currentGestureTuto;
    float m_elapsedTime = 0;
    RoutineHandle m_fingerWait;
};

} // namespace tg
