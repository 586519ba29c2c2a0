/*
 * Carries recogniser states to listeners through one channel for each kind of gesture. A channel
 * subscribes to its recogniser once, on construction, and filters the states before it calls the
 * collider listeners and then the global ones. Adding or removing a listener ends in
 * UpdateRegistration, which also has the hub order the taps again, because that order depends on
 * whether the double tap is registered.
 */
#include "ui/input/Tactile.h"

namespace tg::Brightfall::Tactile
{

Tactile::Tactile()
{
    m_globalTapGesture.m_maxTouches = 2;
    m_globalDoubleTapGesture.m_tapsRequired = 2;
    m_globalDoubleTapGesture.m_thresholdSeconds = 0.1f;
    m_globalTripleTapGesture.m_tapsRequired = 3;
    m_globalTripleTapGesture.m_thresholdSeconds = 0.15f;
    m_globalSwipeGesture.m_directionThreshold = 1;
    m_globalLongPressGesture.m_maxTouches = 1;
    m_globalLongPressGesture.m_minimumDuration = 0.5f;
}

// Each count of taps waits for the next higher one that is listened to.
void Tactile::OrderTaps()
{
    const bool doubleTapRuns = Gestures::Contains(m_globalDoubleTapGesture);
    // With no double tap registered, a single tap waits on the triple tap directly, so a lone
    // triple-tap listener still holds it back.
    m_globalTapGesture.RequireToFail(doubleTapRuns ? &m_globalDoubleTapGesture : &m_globalTripleTapGesture);
    m_globalDoubleTapGesture.RequireToFail(&m_globalTripleTapGesture);
}

GestureDirection Tactile::GetGestureDirection(const GestureRecognizer& p_gesture)
{
    return GetGestureDirection(p_gesture.Focus() - p_gesture.StartFocus());
}

// Diagonals need equal travel on both axes: (3, 3) gives UpRight, whereas (3, 2) gives Right.
GestureDirection Tactile::GetGestureDirection(Vec2 p_travel)
{
    using enum GestureDirection;
    const auto [dx, dy] = p_travel;
    if (dx == 0 && dy == 0)
        return None;
    if (std::abs(dx) > std::abs(dy))
        return dx > 0 ? Right : Left;
    if (std::abs(dx) < std::abs(dy))
        return dy > 0 ? Up : Down;
    if (dx > 0)
        return dy > 0 ? UpRight : DownRight;
    return dy > 0 ? UpLeft : DownLeft;
}

Tactile::Channel::Channel(Tactile& p_hub, GestureRecognizer& p_gesture, Kind p_kind)
    : m_hub(p_hub), m_gesture(p_gesture), m_kind(p_kind)
{
    m_gesture.OnStateUpdated.Add(this, &Channel::HandleStateUpdated);
}

void Tactile::Channel::Add(const Collider& p_collider, const Listener& p_delegate)
{
    // To replace a collider's listener, call Remove before Add.
    if (!Find(p_collider))
        m_listeners.push_back({p_collider, p_delegate});
    UpdateRegistration();
}

void Tactile::Channel::Remove(const Collider& p_collider)
{
    std::erase_if(m_listeners, [&](const Entry& p_entry) { return p_entry.collider == p_collider; });
    UpdateRegistration();
}

void Tactile::Channel::AddGlobal(const GlobalListener& p_delegate)
{
    m_globalListeners.Add(p_delegate);
    UpdateRegistration();
}

void Tactile::Channel::RemoveGlobal(const GlobalListener& p_delegate)
{
    m_globalListeners.Remove(p_delegate);
    UpdateRegistration();
}

const Tactile::Channel::Entry* Tactile::Channel::Find(const HitArea* p_collider) const
{
    for (const Entry& entry : m_listeners)
        if (entry.collider == p_collider && entry.listener)
            return &entry;
    return nullptr;
}

void Tactile::Channel::UpdateRegistration()
{
    // Dead entries are swept first, since one left in the list would keep the recogniser
    // registered for nobody.
    std::erase_if(m_listeners, [](const Entry& p_entry) { return !p_entry.collider || !p_entry.listener; });
    if (!m_listeners.empty() || m_globalListeners.HasListeners())
        Gestures::Add(m_gesture);
    else
        Gestures::Remove(m_gesture);
    m_hub.OrderTaps();
}

void Tactile::Channel::HandleStateUpdated()
{
    const GestureState state = m_gesture.state();
    const bool underWay = state == GestureState::Began || state == GestureState::Executing;
    if (state != GestureState::Ended && (!underWay || m_kind == Kind::Tap))
        return;
    // A swipe belongs to the collider where it started, even once the finger has left it; a long
    // press is looked up anew at its current focus on each report, so its listener can change
    // under way.
    const bool taken = CallColliderListeners(m_kind == Kind::LongPress ? m_gesture.Focus() : m_gesture.StartFocus());
    m_globalListeners.Raise(m_gesture, taken);
}

bool Tactile::Channel::CallColliderListeners(Vec2 p_point) const
{
    // Gathered first, because a listener may add or remove others.
    std::vector<Listener> listeners;
    // Colliders with no listener in this channel are passed over and do not block later ones. With
    // m_callOnlyFirstCollider set, the list stops growing at one.
    for (const HitArea* collider : HitArea::AllAt(p_point))
        if (const Entry* entry = Find(collider); entry && (listeners.empty() || !m_hub.m_callOnlyFirstCollider))
            listeners.push_back(entry->listener);
    for (const Listener& listener : listeners)
        listener(m_gesture);
    return !listeners.empty();
}

} // namespace tg::Brightfall::Tactile
