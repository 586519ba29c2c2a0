/*
 * Plays one gesture in a loop, advanced frame by frame. `LaunchGesture` puts the gesture at INIT
 * and activates the node; `Update` then takes it through START, MOVE, END and DONE, and DONE leads
 * back to `LaunchGesture` after the pause. START and END last until `HandleFingerDone` is called,
 * either at once or by a routine that waits for the press animation. The state lives in the shared
 * gesture object, while the elapsed time and the wait belong to the hand.
 */
#include "ui/tutorial/HandController.h"

#include "platform/engine/Engine.h"
#include "ui/panels/AnimatorExtension.h"

namespace tg
{

using enum GestureTuto::State;

Animator& HandController::animator()
{
    if (!m_animator)
        m_animator = node().Get<Animator>();
    return *m_animator;
}

void HandController::Awake()
{
    // A gesture may have been launched before the node first woke, and stopping here would discard
    // it.
    if (!m_currentGestureTuto)
        Stop();
}

void HandController::LaunchGesture(std::shared_ptr<GestureTuto> p_gestureTuto)
{
    if (!p_gestureTuto || !p_gestureTuto->StartTransform)
        return;
    // A wait left over from the previous gesture would otherwise advance the state of the new one
    // too early.
    m_fingerWait.Stop();
    m_currentGestureTuto = std::move(p_gestureTuto);
    m_currentGestureTuto->CurrentState = INIT;
    m_elapsedTime = 0;
    node().SetWorldPosition(m_currentGestureTuto->StartTransform->WorldPosition()).SetActive(true);
}

void HandController::Stop()
{
    // Ended before the gesture is dropped, since `HandleFingerDone` dereferences the gesture
    // without a check.
    m_fingerWait.Stop();
    m_currentGestureTuto.reset();
    animator().SetBool(FINGER_DOWN, false);
    m_handandClickGO->SetActive(false);
}

void HandController::Update()
{
    const std::shared_ptr<GestureTuto> gesture = m_currentGestureTuto;
    if (!gesture)
        return;
    if (!gesture->StartTransform || !gesture->EndTransform)
        return Stop();
    AdvanceState(*gesture);
    Move(*gesture);
}

void HandController::AdvanceState(GestureTuto& p_gesture)
{
    if (p_gesture.CurrentState == INIT)
    {
        m_handandClickGO->SetActive(true);
        AnimateFinger(p_gesture.StartGesture, START);
    }
    else if (p_gesture.CurrentState == DONE)
    {
        m_elapsedTime += Time::DeltaTime();
        // The count goes on from the glide instead of starting at zero, hence the sum: with a
        // `Time` of 2 and a pause of 1, it resumes at about 2 and the gesture restarts once past
        // 3.
        if (m_elapsedTime > p_gesture.Time + m_pauseBetweenGesture)
            LaunchGesture(m_currentGestureTuto);
    }
}

void HandController::Move(GestureTuto& p_gesture)
{
    const Vec2 start = p_gesture.StartTransform->WorldPosition();
    const Vec2 end = p_gesture.EndTransform->WorldPosition();
    if (p_gesture.CurrentState == MOVE)
    {
        m_elapsedTime += Time::DeltaTime();
        // A `Time` of zero fails this test, so the division is not reached.
        if (m_elapsedTime < p_gesture.Time)
            node().SetWorldPosition(Lerp(start, end, m_elapsedTime / p_gesture.Time));
        else
            AnimateFinger(p_gesture.EndGesture, END);
    }
    // Not an `else` of the block above: that block may just have entered END or DONE, and the hand
    // must then land exactly on the end point in the same frame.
    if (p_gesture.CurrentState == START)
        node().SetWorldPosition(start);
    else if (p_gesture.CurrentState == END || p_gesture.CurrentState == DONE)
        node().SetWorldPosition(end);
}

void HandController::AnimateFinger(AnimGestureTuto p_finger, GestureTuto::State p_state)
{
    // Set first: when the finger is still drawn pressed, the wait below ends before it returns.
    m_currentGestureTuto->CurrentState = p_state;
    // Read before the flag is written below, because `FingerDown` reads that same flag. Only a
    // fresh press has an animation to wait for; a release, NONE or a finger already down completes
    // at once.
    const bool presses = p_finger == AnimGestureTuto::MOUSE_DOWN && !FingerDown();
    if (p_finger != AnimGestureTuto::NONE)
        animator().SetBool(FINGER_DOWN, p_finger == AnimGestureTuto::MOUSE_DOWN);
    if (presses)
        m_fingerWait = StartRoutine(AnimatorExtension::CallWhenStateReached(
            animator(), {this, &HandController::HandleFingerDone}, HashFingerDownState));
    else
        HandleFingerDone();
}

void HandController::HandleFingerDone()
{
    GestureTuto::State& state = m_currentGestureTuto->CurrentState;
    if (state == START)
        state = MOVE;
    else if (state == END)
        state = DONE;
}

} // namespace tg
