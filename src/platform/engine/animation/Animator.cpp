/*
 * Ties the layers to the frame loop and to the life of the node. While enabled, the animator
 * advances its layers in the Animators stage, in the order they were added, so a later layer has
 * the last word on a value both write.
 */
#include "platform/engine/animation/Animator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Diagnostics.h"

namespace tg
{

AnimatorLayer& Animator::Layer(std::string_view p_name)
{
    const int index = GetLayerIndex(p_name);
    // Adding at the back of a deque leaves references to the earlier layers valid.
    return index < 0 ? m_layers.emplace_back(*this, std::string(p_name)) : m_layers[index];
}

Animator& Animator::OpenClose(AnimationClip p_open, AnimationClip p_close)
{
    Layer().Flag("Open", std::move(p_open), std::move(p_close), "Closed");
    return *this;
}

int Animator::GetLayerIndex(std::string_view p_name) const
{
    const auto found = std::ranges::find(m_layers, p_name, &AnimatorLayer::name);
    return found == m_layers.end() ? -1 : static_cast<int>(found - m_layers.begin());
}

AnimatorStateInfo Animator::CurrentState(int p_layerIndex) const
{
    const bool exists = p_layerIndex >= 0 && p_layerIndex < std::ssize(m_layers);
    return exists ? m_layers[p_layerIndex].CurrentState() : AnimatorStateInfo{};
}

void Animator::OnEnable()
{
    m_initialized = true;
    Engine::Current().On(FrameStage::Animators).Add(this, &Animator::Advance);
    // Layers that were only held are still under way, and `Begin` leaves them where they stopped.
    for (AnimatorLayer& layer : m_layers)
        layer.Begin();
}

void Animator::OnDisable()
{
    Engine::Current().On(FrameStage::Animators).Remove(this, &Animator::Advance);
    if (node().IsActiveInHierarchy())
        return;
    m_initialized = false;
    m_parameters.Reset();
    for (AnimatorLayer& layer : m_layers)
        layer.Reset();
}

void Animator::Advance()
{
    // Asked before each layer, as a hook or event of an earlier one may disable the animator.
    for (AnimatorLayer& layer : m_layers)
        if (IsActiveAndEnabled())
            Diagnostics::Guard([&] { layer.Advance(Time::DeltaTime()); });
}

} // namespace tg
