#pragma once

#include "platform/engine/animation/AnimatorLayer.h"
#include "platform/engine/scene/Component.h"

#include <deque>

namespace tg
{

/// Layers of states that play clips, steered by parameters. A parameter takes effect at the next animator update.
/// Deactivating the node resets states and parameters; disabling the component only holds them.
///
///     animator.OpenClose(AnimationClip().Opacity(panel, {{0.2f, 1}}), AnimationClip().Opacity(panel, {{0.15f, 0}}));
///     animator.Layer("Result").Flag("ShowResult", AnimationClip().Scale(token, {{0, 3}, {0.3f, 1}}));
class Animator final : public Component
{
public:
    static constexpr std::string_view BASE_LAYER = "Base Layer";

    static constexpr int StringToHash(std::string_view p_name) { return NameHash(p_name).value; }

    Animator() { Layer(); }

    /// The layer of that name, added if need be. Later layers play over earlier ones.
    AnimatorLayer& Layer(std::string_view p_name = BASE_LAYER);
    /// Makes this a panel: on the base layer, the flag "Open" leads between the states "Closed" and "Open".
    Animator& OpenClose(AnimationClip p_open = {}, AnimationClip p_close = {});

    void SetBool(NameHash p_name, bool p_value) { m_parameters.Set(p_name, AnimatorParameterType::Bool, p_value); }
    void SetInteger(NameHash p_name, int p_value) { m_parameters.Set(p_name, AnimatorParameterType::Int, p_value); }
    void SetFloat(NameHash p_name, float p_value) { m_parameters.Set(p_name, AnimatorParameterType::Float, p_value); }
    void SetTrigger(NameHash p_name) { m_parameters.Set(p_name, AnimatorParameterType::Trigger, 1); }
    void ResetTrigger(NameHash p_name) { m_parameters.Set(p_name, AnimatorParameterType::Trigger, 0); }
    bool GetBool(NameHash p_name) const { return m_parameters.Value(p_name) != 0; }
    int GetInteger(NameHash p_name) const { return static_cast<int>(m_parameters.Value(p_name)); }
    float GetFloat(NameHash p_name) const { return static_cast<float>(m_parameters.Value(p_name)); }
    AnimatorParameters& Parameters() { return m_parameters; }
    const AnimatorParameters& Parameters() const { return m_parameters; }

    /// -1 when there is no such layer.
    int GetLayerIndex(std::string_view p_name) const;
    /// Names no state when there is no such layer.
    AnimatorStateInfo CurrentState(int p_layerIndex = 0) const;
    /// It has been enabled since its node last became active.
    bool IsInitialized() const { return m_initialized; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    AnimatorParameters m_parameters;
    std::deque<AnimatorLayer> m_layers;
    bool m_initialized = false;
};

} // namespace tg
