#pragma once

#include "framework/Framework.h"
#include "platform/engine/input/Gestures.h"
#include "platform/engine/input/HitArea.h"

namespace tg
{

TG_ENUM(GestureDirection, None, Left, Right, Down, DownLeft, DownRight, Up, UpLeft, UpRight);

using FingerGestureDelegate = Delegate<const GestureRecognizer&>;
/// Also learns whether a collider's listener took the gesture.
using FingerGlobalGestureDelegate = Delegate<const GestureRecognizer&, bool>;

namespace Brightfall::Tactile
{

/// The gesture hub. A gesture goes to the listener of the topmost collider that has one, then to the global listeners.
/// A tap is reported when it ends; a swipe or long press as it begins, goes on and ends. A collider keeps its first
/// listener of a kind.
class Tactile final : public Singleton<Tactile>
{
public:
    using Collider = Ref<HitArea>;
    using Listener = FingerGestureDelegate;
    using GlobalListener = FingerGlobalGestureDelegate;

    Tactile();

    void AddTapListener(const Collider& p_collider, Listener p_delegate) { m_tap.Add(p_collider, p_delegate); }
    void RemoveTapListener(const Collider& p_collider) { m_tap.Remove(p_collider); }
    void AddGlobalTapListener(GlobalListener p_delegate) { m_tap.AddGlobal(p_delegate); }
    void RemoveGlobalTapListener(const GlobalListener& p_delegate) { m_tap.RemoveGlobal(p_delegate); }

    void AddDoubleTapListener(const Collider& p_collider, Listener p_delegate)
    {
        m_doubleTap.Add(p_collider, p_delegate);
    }
    void RemoveDoubleTapListener(const Collider& p_collider) { m_doubleTap.Remove(p_collider); }
    void AddGlobalDoubleTapListener(GlobalListener p_delegate) { m_doubleTap.AddGlobal(p_delegate); }
    void RemoveGlobalDoubleTapListener(const GlobalListener& p_delegate) { m_doubleTap.RemoveGlobal(p_delegate); }

    void AddTripleTapListener(const Collider& p_collider, Listener p_delegate)
    {
        m_tripleTap.Add(p_collider, p_delegate);
    }
    void RemoveTripleTapListener(const Collider& p_collider) { m_tripleTap.Remove(p_collider); }
    void AddGlobalTripleTapListener(GlobalListener p_delegate) { m_tripleTap.AddGlobal(p_delegate); }
    void RemoveGlobalTripleTapListener(const GlobalListener& p_delegate) { m_tripleTap.RemoveGlobal(p_delegate); }

    void AddSwipeListener(const Collider& p_collider, Listener p_delegate) { m_swipe.Add(p_collider, p_delegate); }
    void RemoveSwipListener(const Collider& p_collider) { m_swipe.Remove(p_collider); }
    void AddGlobalSwipeListener(GlobalListener p_delegate) { m_swipe.AddGlobal(p_delegate); }
    void RemoveGlobalSwipeListener(const GlobalListener& p_delegate) { m_swipe.RemoveGlobal(p_delegate); }

    void AddLongPressListener(const Collider& p_collider, Listener p_delegate)
    {
        m_longPress.Add(p_collider, p_delegate);
    }
    void RemoveLongPressListener(const Collider& p_collider) { m_longPress.Remove(p_collider); }
    void AddGlobalLongPressListener(GlobalListener p_delegate) { m_longPress.AddGlobal(p_delegate); }
    void RemoveGlobalLongPressListener(const GlobalListener& p_delegate) { m_longPress.RemoveGlobal(p_delegate); }

    std::span<const Touch> Touches() const { return Input::Touches(); }
    LongPressGestureRecognizer& GetLongPressGesture() { return m_globalLongPressGesture; }
    static void ResetState() { Gestures::Reset(); }
    /// From where the gesture started to where it is.
    static GestureDirection GetGestureDirection(const GestureRecognizer& p_gesture);
    static GestureDirection GetGestureDirection(Vec2 p_travel);

    /// When false, the listeners of all colliders under the finger are called.
    bool m_callOnlyFirstCollider = true;

private:
    void OrderTaps();

    /// The listeners of one kind of gesture. Its recogniser runs only while there are any.
    class Channel : public Object
    {
    public:
        enum class Kind
        {
            Tap,
            Swipe,
            LongPress
        };

        Channel(Tactile& p_hub, GestureRecognizer& p_gesture, Kind p_kind);

        void Add(const Collider& p_collider, const Listener& p_delegate);
        void Remove(const Collider& p_collider);
        void AddGlobal(const GlobalListener& p_delegate);
        void RemoveGlobal(const GlobalListener& p_delegate);

    private:
        struct Entry
        {
            Collider collider;
            Listener listener;
        };

        const Entry* Find(const HitArea* p_collider) const;
        void UpdateRegistration();
        void HandleStateUpdated();
        bool CallColliderListeners(Vec2 p_point) const;

        Tactile& m_hub;
        GestureRecognizer& m_gesture;
        Kind m_kind;
        std::vector<Entry> m_listeners;
        Event<const GestureRecognizer&, bool> m_globalListeners;
    };

    TapGestureRecognizer m_globalTapGesture;
    TapGestureRecognizer m_globalDoubleTapGesture;
    TapGestureRecognizer m_globalTripleTapGesture;
    SwipeGestureRecognizer m_globalSwipeGesture;
    LongPressGestureRecognizer m_globalLongPressGesture;

    Channel m_tap{*this, m_globalTapGesture, Channel::Kind::Tap};
    Channel m_doubleTap{*this, m_globalDoubleTapGesture, Channel::Kind::Tap};
    Channel m_tripleTap{*this, m_globalTripleTapGesture, Channel::Kind::Tap};
    Channel m_swipe{*this, m_globalSwipeGesture, Channel::Kind::Swipe};
    Channel m_longPress{*this, m_globalLongPressGesture, Channel::Kind::LongPress};
};

} // namespace Brightfall::Tactile

using Brightfall::Tactile::Tactile;

} // namespace tg
