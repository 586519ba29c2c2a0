#pragma once

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorParameters.h"

#include <string>

namespace tg
{

class Animator;

struct AnimatorStateInfo
{
    /// By its own name, "Open", or by its full path, "Base Layer.Open".
    bool IsName(NameHash p_name) const { return p_name.value == shortNameHash || p_name.value == fullPathHash; }
    bool HasEnded() const { return normalizedTime >= 1; }

    int fullPathHash = 0;
    int shortNameHash = 0;
    /// Of the state's clip, in seconds.
    float length = 0;
    /// The time spent in the state over `length`; 1 for a clip of no length.
    float normalizedTime = 0;
};

/// Code attached to a state.
class StateMachineBehaviour
{
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// One state machine of an animator. It begins in the state added first, and takes at most one transition a frame:
/// the first whose conditions all hold. The authoring methods answer the layer, so that calls chain.
class AnimatorLayer
{
public:
    /// As the source of a transition: every state but its target, and that one too when a trigger is awaited.
    static constexpr std::string_view ANY_STATE = "*";

    AnimatorLayer(Animator& p_animator, std::string p_name) : m_animator(p_animator), m_name(std::move(p_name)) {}

    AnimatorLayer& State(std::string_view p_name, AnimationClip p_clip = {});
    /// Both states must have been added.
    AnimatorLayer& Transition(std::string_view p_from, std::string_view p_to, std::vector<When> p_conditions);
    AnimatorLayer& Transition(std::string_view p_from, std::string_view p_to, When p_condition);
    AnimatorLayer& Behaviour(std::string_view p_state, std::shared_ptr<StateMachineBehaviour> p_behaviour);
    /// The layer begins in the last pose of its first state instead of playing it.
    AnimatorLayer& BeginAtEnd();

    /// Two states that follow a flag. The one for true bears the flag's name; the layer begins at the end of the other.
    AnimatorLayer& Flag(std::string_view p_flag, AnimationClip p_on, AnimationClip p_off = {},
                        std::string_view p_offState = "Off");
    /// A state that bears a trigger's name, plays each time it is set, and then gives way to the first state.
    AnimatorLayer& OnTrigger(std::string_view p_trigger, AnimationClip p_clip);

    const std::string& name() const { return m_name; }
    AnimatorStateInfo CurrentState() const;
    /// Of that state's clip, in seconds.
    float Length(std::string_view p_state) const { return m_states[IndexOf(p_state)].clip.Length(); }

private:
    friend class Animator;

    struct StateData
    {
        int shortNameHash;
        int fullPathHash;
        AnimationClip clip;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };

    struct TransitionData
    {
        std::optional<std::size_t> from;
        std::size_t to;
        std::vector<When> conditions;
    };

    /// Takes the first pose, unless the layer is already under way.
    void Begin();
    void Advance(float p_seconds);
    void Reset();

    std::size_t IndexOf(std::string_view p_state) const;
    bool Holds(const When& p_condition) const;
    bool IsOpen(const TransitionData& p_transition) const;
    void Take(const TransitionData& p_transition);
    void Enter(std::size_t p_state, float p_time);
    void Notify(void (StateMachineBehaviour::*p_hook)(Animator&));

    Animator& m_animator;
    std::string m_name;
    std::vector<StateData> m_states;
    std::vector<TransitionData> m_transitions;
    bool m_beginAtEnd = false;

    bool m_begun = false;
    std::size_t m_current = 0;
    float m_time = 0;
    /// Events up to this time have been called.
    float m_calledUntil = 0;
};

} // namespace tg
