/*
 * Turns the pointer stream into taps, swipes and long presses. `Gestures` hands each input and
 * tick to the registered recognisers; the base class follows one finger and calls the touch hooks,
 * in which the subclasses pick the next state. `SetState` may hold back an end while another
 * recogniser is busy. `Announce` then raises the event, starts afresh after an end or failure, and
 * settles the recognisers that were waiting for this one.
 */
#include "platform/engine/input/Gestures.h"

#include "platform/engine/Engine.h"

namespace tg
{
namespace
{

/// A finger that stays longer is holding, not tapping.
constexpr double MAX_TAP_SECONDS = 0.45;

PerEngine<std::vector<Ref<GestureRecognizer>>> s_recognizers;

/// A listener may add, remove or destroy recognisers meanwhile.
void ForEachRecognizer(const auto& p_action)
{
    // The loop runs over a copy, so a changed list cannot invalidate it. `Contains` skips what was
    // removed during this pass; what was added is first served in the next one.
    for (const Ref<GestureRecognizer>& recognizer : std::vector(*s_recognizers))
        if (recognizer && Gestures::Contains(*recognizer))
            p_action(*recognizer);
}

} // namespace

void GestureRecognizer::Reset()
{
    m_state = GestureState::Possible;
    m_touch.reset();
    m_busy = false;
    m_bySecondary = false;
}

void GestureRecognizer::SetState(GestureState p_state)
{
    if (p_state == GestureState::Ended && m_mustFail && m_mustFail->m_busy)
    {
        // Without its touch it ignores further moves, but it stays busy, which is how `Announce`
        // of the other one finds it again.
        m_touch.reset();
        p_state = GestureState::EndPending;
    }
    Announce(p_state);
}

void GestureRecognizer::Announce(GestureState p_state)
{
    // A listener may destroy this recogniser. The reference then turns null, and no member may be
    // touched after the event.
    const Ref<GestureRecognizer> self = this;
    m_state = p_state;
    OnStateUpdated.Raise(*this);
    if (!self || (p_state != GestureState::Ended && p_state != GestureState::Failed))
        return;
    // `Reset` puts `m_state` back to `Possible`, so from here on only `p_state` tells how the
    // gesture went.
    Reset();
    ForEachRecognizer([&](GestureRecognizer& p_other) {
        if (p_other.m_mustFail != self.Get() || !p_other.m_busy)
            return;
        // An end fails each busy recogniser that waits on this one, even one still in progress. A
        // failure only releases those that are pending: a single tap waiting for a double tap ends
        // once the double tap fails.
        if (p_state == GestureState::Ended)
            p_other.Announce(GestureState::Failed);
        else if (p_other.m_state == GestureState::EndPending)
            p_other.Announce(GestureState::Ended);
    });
}

double GestureRecognizer::Elapsed() const { return Time::RealTime() - m_since; }

void GestureRecognizer::Process(const PointerInput& p_input)
{
    using Phase = PointerInput::Phase;
    if (m_bySecondary && p_input.phase == Phase::Down)
    {
        m_touch.reset();
        OnTouchEnded();
        // A right-click that ends what the last one began does nothing more, as a finger lifted would not.
        if (p_input.secondary)
            return;
    }
    if (p_input.secondary)
    {
        // The gesture begins without a holding time. The button's release returns below and does
        // not end it.
        if (p_input.phase == Phase::Down && TakesSecondaryPress() && !m_busy)
        {
            m_touch = p_input.id;
            m_startFocus = m_focus = p_input.position;
            m_since = Time::RealTime();
            m_busy = m_bySecondary = true;
            SetState(GestureState::Began);
        }
        return;
    }
    // A pending gesture must not be started again by the very press that may decide the one it
    // waits for.
    if (p_input.phase == Phase::Down && m_state != GestureState::EndPending)
    {
        // `Input` has already listed this press, so with `m_maxTouches` at 1 a second finger makes
        // 2 and stops the gesture.
        if (std::ssize(Input::Touches()) > m_maxTouches)
        {
            if (m_busy)
                SetState(IsUnderWay() ? GestureState::Ended : GestureState::Failed);
        }
        else if (!m_touch)
        {
            m_touch = p_input.id;
            m_focus = p_input.position;
            m_since = Time::RealTime();
            // Only the first touch of a gesture sets the start. The later taps of a series are
            // thus measured from the first one.
            if (!std::exchange(m_busy, true))
                m_startFocus = m_focus;
        }
        return;
    }
    if (m_touch == p_input.id && std::exchange(m_focus, p_input.position) != p_input.position)
        OnTouchMoved();
    // `m_touch` is read again because `OnTouchMoved` may have ended the gesture and cleared it.
    if (m_touch == p_input.id && p_input.phase != Phase::Move)
    {
        m_touch.reset();
        OnTouchEnded();
        // Restarted after the hook, which still needs the time since the press. From now on it
        // measures the pause between taps.
        m_since = Time::RealTime();
    }
}

void TapGestureRecognizer::Reset()
{
    GestureRecognizer::Reset();
    m_taps = 0;
}

void TapGestureRecognizer::OnTouchMoved()
{
    if (Travel().Length() > SLOP)
        SetState(GestureState::Failed);
}

void TapGestureRecognizer::OnTouchEnded()
{
    // With two taps required, the first release leaves the state at `Possible` and `OnTick`
    // watches the pause.
    if (Elapsed() > MAX_TAP_SECONDS || Travel().Length() > SLOP)
        SetState(GestureState::Failed);
    else if (++m_taps >= m_tapsRequired)
        SetState(GestureState::Ended);
}

void TapGestureRecognizer::OnTick()
{
    // The state check spares a tap that is pending: it has its taps and must not time out.
    if (m_taps > 0 && !IsTracking() && state() == GestureState::Possible && Elapsed() > m_thresholdSeconds)
        SetState(GestureState::Failed);
}

void SwipeGestureRecognizer::OnTouchMoved()
{
    const Vec2 travel = Travel();
    const auto [shorter, longer] = std::minmax({std::abs(travel.x), std::abs(travel.y)});
    // With the defaults, 60 units suffice up to 0.4 s; after 1 s it takes 150. A movement of 90 by
    // 60 just meets the ratio of 1.5.
    if (travel.Length() >= std::max<double>(m_minimumDistance, m_minimumSpeed * Elapsed()) &&
        longer >= shorter * m_directionThreshold)
        SetState(GestureState::Ended);
}

void LongPressGestureRecognizer::OnTouchMoved()
{
    if (IsUnderWay())
        SetState(GestureState::Executing);
    else if (Travel().Length() > SLOP)
        SetState(GestureState::Failed);
}

void LongPressGestureRecognizer::OnTouchEnded() { SetState(IsUnderWay() ? GestureState::Ended : GestureState::Failed); }

void LongPressGestureRecognizer::OnTick()
{
    // It begins while the finger still rests; a release before that fails it.
    if (IsTracking() && !IsUnderWay() && Time::HasReached(Elapsed(), m_minimumDuration))
        SetState(GestureState::Began);
}

void Gestures::Add(GestureRecognizer& p_recognizer)
{
    if (!Contains(p_recognizer))
        s_recognizers->emplace_back(p_recognizer);
}

void Gestures::Remove(GestureRecognizer& p_recognizer)
{
    // Entries whose recogniser has been destroyed are swept out as well.
    std::erase_if(*s_recognizers,
                  [&](const GestureRecognizer* p_other) { return !p_other || p_other == &p_recognizer; });
    p_recognizer.Reset();
}

bool Gestures::Contains(const GestureRecognizer& p_recognizer)
{
    return std::ranges::count(*s_recognizers, &p_recognizer, &Ref<GestureRecognizer>::Get) > 0;
}

// Calls the overrides too, so tap counts are cleared. No event is raised.
void Gestures::Reset() { ForEachRecognizer(std::mem_fn(&GestureRecognizer::Reset)); }

void Gestures::Process(const PointerInput& p_input)
{
    ForEachRecognizer([&](GestureRecognizer& p_recognizer) { p_recognizer.Process(p_input); });
}

void Gestures::Tick() { ForEachRecognizer(std::mem_fn(&GestureRecognizer::OnTick)); }

} // namespace tg
