/*
 * Builds the tracks of a clip and plays them back. Each property method pairs a way to read a
 * value with a way to write it and hands both to `Track`, which wraps them in a closure with the
 * keys; `Sample` then runs the closures. Events are kept apart, sorted by time, and `CallsBetween`
 * picks those that fall due in a span.
 */
#include "platform/engine/animation/AnimationClip.h"

#include "platform/engine/draw/Renderer.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

AnimationClip& AnimationClip::Scale(Node& p_node, Keys<float> p_keys)
{
    const auto read = [](const Node& p_target) { return p_target.Scale().x; };
    const auto write = [](Node& p_target, float p_scale) { p_target.SetScale(p_scale); };
    return Track(p_node, read, write, std::move(p_keys));
}

AnimationClip& AnimationClip::ScaleXY(Node& p_node, Keys<Vec2> p_keys)
{
    const auto write = [](Node& p_target, Vec2 p_scale) { p_target.SetScale(p_scale); };
    return Track(p_node, &Node::Scale, write, std::move(p_keys));
}

AnimationClip& AnimationClip::Move(Node& p_node, Keys<Vec2> p_keys)
{
    return Track(p_node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, std::move(p_keys));
}

AnimationClip& AnimationClip::Slide(Node& p_node, Keys<Vec2> p_keys)
{
    // The anchors at authoring time are the zero of the shift, so playing the clip again does not
    // add up. Reading back the distance from them lets an interrupted slide go on from where it
    // is: home.min.x 0 and a current 0.3 give an origin of 0.3.
    const Rect home{p_node.AnchorMin(), p_node.AnchorMax()};
    const auto read = [home](const Node& p_target) { return p_target.AnchorMin() - home.min; };
    const auto write = [home](Node& p_target, Vec2 p_shift) {
        p_target.SetAnchorMin(home.min + p_shift).SetAnchorMax(home.max + p_shift);
    };
    return Track(p_node, read, write, std::move(p_keys));
}

AnimationClip& AnimationClip::Rotate(Node& p_node, Keys<float> p_keys)
{
    return Track(p_node, &Node::Rotation, &Node::SetRotation, std::move(p_keys));
}

AnimationClip& AnimationClip::Opacity(Node& p_node, Keys<float> p_keys)
{
    // Keeps alpha in range when an ease overshoots its key.
    const auto write = [](CanvasGroup& p_group, float p_alpha) { p_group.m_alpha = std::clamp(p_alpha, 0.f, 1.f); };
    return Track(p_node.GetOrAdd<CanvasGroup>(), &CanvasGroup::m_alpha, write, std::move(p_keys));
}

AnimationClip& AnimationClip::Tint(Renderer& p_renderer, Keys<Color> p_keys)
{
    const auto write = [](Renderer& p_target, Color p_color) { p_target.m_color = p_color; };
    return Track(p_renderer, &Renderer::m_color, write, std::move(p_keys));
}

AnimationClip& AnimationClip::Active(Node& p_node, Keys<bool> p_keys)
{
    return Track(p_node, &Node::IsActiveSelf, &Node::SetActive, std::move(p_keys));
}

AnimationClip& AnimationClip::Call(float p_time, Delegate<> p_call)
{
    // Goes in after events of equal time, so those run in the order they were added.
    m_calls.insert(std::ranges::upper_bound(m_calls, p_time, {}, &TimedCall::time), {p_time, std::move(p_call)});
    return Lasting(p_time);
}

AnimationClip& AnimationClip::Lasting(float p_seconds)
{
    m_length = std::max(m_length, p_seconds);
    return *this;
}

AnimationClip& AnimationClip::Looping()
{
    m_looping = true;
    return *this;
}

void AnimationClip::Sample(float p_time, bool p_first)
{
    // The remainder finds the place within the lap: 1.2 s into a 0.5 s loop samples 0.2.
    // `IsLooping` is false at length 0, so that never divides.
    for (auto& track : m_tracks)
        track(IsLooping() ? std::fmod(p_time, m_length) : p_time, p_first);
}

std::vector<Delegate<>> AnimationClip::CallsBetween(float p_after, float p_until) const
{
    // Event times count from the start of a lap, so each lap the span touches is tried: with a
    // length of 1, the span from 0.9 to 1.3 covers laps 0 and 1, and an event at 0.25 falls due at
    // 1.25.
    const auto lapOf = [this](float p_time) { return IsLooping() && p_time > 0 ? int(p_time / m_length) : 0; };
    std::vector<Delegate<>> calls;
    for (int lap = lapOf(p_after); lap <= lapOf(p_until); ++lap)
        for (const auto& [time, call] : m_calls)
            if (const float due = float(lap) * m_length + time; due > p_after && due <= p_until)
                calls.push_back(call);
    return calls;
}

} // namespace tg
