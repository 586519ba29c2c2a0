#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/input/Input.h"

#include <optional>
#include <vector>

namespace tg
{

enum class GestureState
{
    Possible,
    Began,
    Executing,
    /// Recognised, but waiting for another recogniser to fail.
    EndPending,
    Ended,
    Failed
};

/// Watches every touch, whatever lies under it, once it is given to `Gestures::Add`. Positions are world coordinates.
class GestureRecognizer : public Object
{
public:
    GestureState state() const { return m_state; }
    Vec2 StartFocus() const { return m_startFocus; }
    Vec2 Focus() const { return m_focus; }
    /// Replaces the earlier one. It counts only while it is registered.
    void RequireToFail(GestureRecognizer* p_other) { m_mustFail = p_other; }
    virtual void Reset();

    Event<GestureRecognizer&> OnStateUpdated;
    /// One finger more makes the gesture fail.
    int m_maxTouches = 1;

protected:
    /// How far a finger may stray and still count as resting.
    static constexpr float SLOP = 24;

    /// Whether the mouse's other button starts this gesture at once. It then follows the mouse until its next press.
    virtual bool TakesSecondaryPress() const { return false; }
    /// These follow the first finger.
    virtual void OnTouchMoved() {}
    virtual void OnTouchEnded() {}
    virtual void OnTick() {}

    /// After `Ended` and `Failed` the recogniser starts afresh with the next touch.
    void SetState(GestureState p_state);
    bool IsTracking() const { return m_touch.has_value(); }
    bool IsUnderWay() const { return m_state == GestureState::Began || m_state == GestureState::Executing; }
    Vec2 Travel() const { return m_focus - m_startFocus; }
    /// Since the followed finger last came down or went up.
    double Elapsed() const;

private:
    friend class Gestures;

    void Process(const PointerInput& p_input);
    void Announce(GestureState p_state);

    GestureState m_state = GestureState::Possible;
    std::optional<int> m_touch;
    Vec2 m_startFocus;
    Vec2 m_focus;
    double m_since = 0;
    /// From the first touch until it ends or fails.
    bool m_busy = false;
    bool m_bySecondary = false;
    Ref<GestureRecognizer> m_mustFail;
};

class TapGestureRecognizer : public GestureRecognizer
{
public:
    void Reset() override;

    int m_tapsRequired = 1;
    /// The longest pause between two taps.
    float m_thresholdSeconds = 0.4f;

private:
    void OnTouchMoved() override;
    void OnTouchEnded() override;
    void OnTick() override;

    int m_taps = 0;
};

/// Ends as soon as it is recognised, in any direction.
class SwipeGestureRecognizer : public GestureRecognizer
{
public:
    float m_minimumDistance = 60;
    /// Canvas units a second.
    float m_minimumSpeed = 150;
    /// How many times longer the movement must be along one axis than along the other.
    float m_directionThreshold = 1.5f;

private:
    void OnTouchMoved() override;
    void OnTouchEnded() override { SetState(GestureState::Failed); }
};

class LongPressGestureRecognizer : public GestureRecognizer
{
public:
    float m_minimumDuration = 0.6f;

private:
    bool TakesSecondaryPress() const override { return true; }
    void OnTouchMoved() override;
    void OnTouchEnded() override;
    void OnTick() override;
};

/// The registered recognisers. It does not own them.
class Gestures
{
public:
    /// Adding one twice changes nothing.
    static void Add(GestureRecognizer& p_recognizer);
    static void Remove(GestureRecognizer& p_recognizer);
    static bool Contains(const GestureRecognizer& p_recognizer);
    /// Forgets the gestures in progress.
    static void Reset();

    static void Process(const PointerInput& p_input);
    static void Tick();
};

} // namespace tg
