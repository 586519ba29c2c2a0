#pragma once

#include "platform/engine/animation/Ease.h"
#include "platform/engine/core/Color.h"
#include "platform/engine/core/Delegate.h"
#include "platform/engine/core/Geometry.h"

#include <vector>

namespace tg
{

class Node;
class Renderer;

template <class T> struct Keyframe
{
    float time;
    T value;
    /// Of the way from the previous key to this one.
    Ease ease = Ease::Out;
};

/// In order of time. A track whose first key comes after 0 sets out from the value it finds, so a movement that
/// interrupts another does not jump.
template <class T> using Keys = std::vector<Keyframe<T>>;

/// Tracks and events along a line of time, in seconds. Every method answers the clip, so that calls chain:
///
///     AnimationClip().Opacity(panel, {{0.2f, 1}}).Scale(panel, {{0, 0.9f}, {0.25f, 1, Ease::OutBack}})
class AnimationClip
{
public:
    AnimationClip& Scale(Node& p_node, Keys<float> p_keys);
    AnimationClip& ScaleXY(Node& p_node, Keys<Vec2> p_keys);
    /// The anchored position.
    AnimationClip& Move(Node& p_node, Keys<Vec2> p_keys);
    /// Shifts both anchors from where they are now, in fractions of the parent: {-1, 0} is one parent to the left.
    AnimationClip& Slide(Node& p_node, Keys<Vec2> p_keys);
    AnimationClip& Rotate(Node& p_node, Keys<float> p_keys);
    /// Of the node and everything below it.
    AnimationClip& Opacity(Node& p_node, Keys<float> p_keys);
    AnimationClip& Tint(Renderer& p_renderer, Keys<Color> p_keys);
    /// Not for the animator's own node.
    AnimationClip& Active(Node& p_node, Keys<bool> p_keys);

    /// Any other value of `p_target`, through `T p_read(const Target&)` and `p_write(Target&, T)`.
    template <class T, class Target, class Read, class Write>
    AnimationClip& Track(Target& p_target, Read p_read, Write p_write, Keys<T> p_keys)
    {
        Lasting(p_keys.at(p_keys.size() - 1).time);
        m_tracks.push_back([=, target = Ref<Target>(p_target), origin = T{}](float p_time, bool p_first) mutable {
            if (!target)
                return;
            if (p_first)
                origin = std::invoke(p_read, *target);
            std::invoke(p_write, *target, ValueAt(p_keys, origin, p_time));
        });
        return *this;
    }

    /// An event: `Call(0.5f, {&view, &WarView::ShowConflict})`.
    AnimationClip& Call(float p_time, Delegate<> p_call);
    /// Makes the clip at least this long.
    AnimationClip& Lasting(float p_seconds);
    AnimationClip& Looping();

    float Length() const { return m_length; }
    bool IsLooping() const { return m_looping && m_length > 0; }

private:
    friend class AnimatorLayer;

    struct TimedCall
    {
        float time;
        Delegate<> call;
    };

    template <class T> static T ValueAt(const Keys<T>& p_keys, T p_origin, float p_time)
    {
        Keyframe<T> from{0, p_origin};
        for (const Keyframe<T>& to : p_keys)
        {
            if (p_time < to.time)
            {
                if constexpr (!std::same_as<T, bool>)
                    return Lerp(from.value, to.value, Eased(to.ease, (p_time - from.time) / (to.time - from.time)));
                break;
            }
            from = to;
        }
        return from.value;
    }

    /// `p_first` tells the tracks that the clip has just begun. Times past the end wrap round or hold the last pose.
    void Sample(float p_time, bool p_first);
    /// The events later than `p_after`, up to and including `p_until`.
    std::vector<Delegate<>> CallsBetween(float p_after, float p_until) const;

    std::vector<std::function<void(float p_time, bool p_first)>> m_tracks;
    std::vector<TimedCall> m_calls;
    float m_length = 0;
    bool m_looping = false;
};

} // namespace tg
