/*
 * Runs one state machine: authoring methods fill the lists of states and transitions, and
 * `Advance` steps through them once per animator update. An update either takes the first open
 * transition or moves the current clip on, then calls the events that have fallen due. Hooks and
 * events may switch the node off in the middle of this, which resets the layer, so `m_begun` is
 * checked again after they run.
 */
#include "platform/engine/animation/AnimatorLayer.h"

#include "platform/engine/animation/Animator.h"

#include <algorithm>

namespace tg
{
namespace
{

// Below 0, because `CallsBetween` leaves out its lower bound: an event at time 0 would otherwise
// never be called.
constexpr float BEFORE_START = -1;
constexpr std::string_view IDLE_STATE = "Idle";

bool AwaitsTrigger(const When& p_condition) { return p_condition.type == AnimatorParameterType::Trigger; }

} // namespace

AnimatorLayer& AnimatorLayer::State(std::string_view p_name, AnimationClip p_clip)
{
    const std::string path = m_name + "." + std::string(p_name);
    m_states.push_back({NameHash(p_name).value, NameHash(path).value, std::move(p_clip), {}});
    return *this;
}

AnimatorLayer& AnimatorLayer::Transition(std::string_view p_from, std::string_view p_to, std::vector<When> p_conditions)
{
    // Declaring makes the parameter exist, at 0, before anyone sets it. An ended-clip condition
    // has no parameter to declare.
    for (const When& condition : p_conditions)
        if (condition.test != When::Test::ClipEnded)
            m_animator.Parameters().Declare(condition.parameter, condition.type);
    const auto from = p_from == ANY_STATE ? std::nullopt : std::optional(IndexOf(p_from));
    m_transitions.push_back({from, IndexOf(p_to), std::move(p_conditions)});
    return *this;
}

AnimatorLayer& AnimatorLayer::Transition(std::string_view p_from, std::string_view p_to, When p_condition)
{
    return Transition(p_from, p_to, std::vector{p_condition});
}

AnimatorLayer& AnimatorLayer::Behaviour(std::string_view p_state, std::shared_ptr<StateMachineBehaviour> p_behaviour)
{
    m_states[IndexOf(p_state)].behaviours.push_back(std::move(p_behaviour));
    return *this;
}

AnimatorLayer& AnimatorLayer::BeginAtEnd()
{
    m_beginAtEnd = true;
    return *this;
}

AnimatorLayer& AnimatorLayer::Flag(std::string_view p_flag, AnimationClip p_on, AnimationClip p_off,
                                   std::string_view p_offState)
{
    // The off state is added first because a layer begins in its first state.
    return State(p_offState, std::move(p_off))
        .State(p_flag, std::move(p_on))
        .Transition(p_offState, p_flag, When::Is(p_flag))
        .Transition(p_flag, p_offState, When::Not(p_flag))
        .BeginAtEnd();
}

AnimatorLayer& AnimatorLayer::OnTrigger(std::string_view p_trigger, AnimationClip p_clip)
{
    if (m_states.empty())
        State(IDLE_STATE);
    State(p_trigger, std::move(p_clip)).Transition(ANY_STATE, p_trigger, When::Trigger(p_trigger));
    // The state just added is the last one, and index 0 is the first state whatever its name. This
    // way back comes after the trigger's own transition, so a trigger set again as the clip ends
    // replays it.
    m_transitions.push_back({m_states.size() - 1, 0, {When::Ended()}});
    return *this;
}

AnimatorStateInfo AnimatorLayer::CurrentState() const
{
    if (m_states.empty())
        return {};
    const StateData& state = m_states[m_current];
    const float length = state.clip.Length();
    // Spares a division by zero, and before the start reports the pose in which `Begin` will put
    // the layer.
    const bool atEnd = length == 0 || (!m_begun && m_beginAtEnd);
    return {state.fullPathHash, state.shortNameHash, length, atEnd ? 1 : m_time / length};
}

void AnimatorLayer::Begin()
{
    // An empty layer stays unbegun, so it can still begin once it has states. The flag is set
    // before `Enter`, so that a reset from an enter hook is not overwritten.
    if (m_states.empty() || std::exchange(m_begun, true))
        return;
    // Entering at the end also counts the events up to there as called: a first clip of 0.15 s
    // starts at 0.15 and stays silent.
    Enter(0, m_beginAtEnd ? m_states.front().clip.Length() : 0);
}

void AnimatorLayer::Advance(float p_seconds)
{
    Begin();
    if (!m_begun)
        return;

    // Taking a transition uses up the update: the new state stays at time 0 until the next one,
    // though its events at 0 are called below.
    const auto open = std::ranges::find_if(m_transitions, [this](const auto& p_each) { return IsOpen(p_each); });
    if (open != m_transitions.end())
        Take(*open);
    else
    {
        // A finished clip lets go of its targets, so that it costs nothing and other code may move them.
        AnimationClip& clip = m_states[m_current].clip;
        // Judged before the time moves on, so the update that crosses the end still writes the
        // last pose: with a length of 0.2, a step from 0.19 to 0.21 is sampled, and the next is
        // not.
        const bool moving = clip.IsLooping() || m_time < clip.Length();
        m_time += p_seconds;
        if (moving)
            clip.Sample(m_time, false);
        Notify(&StateMachineBehaviour::OnStateUpdate);
    }

    // Any hook or event may switch the node off, which resets the layer.
    if (!m_begun)
        return;
    // `m_calledUntil` moves up before the calls run, and the next span starts just after it, so no
    // event is called twice in one stay.
    for (const Delegate<>& call : m_states[m_current].clip.CallsBetween(std::exchange(m_calledUntil, m_time), m_time))
        if (m_begun)
            call();
}

// Leaves poses as they are and calls no exit hook. `m_calledUntil` can stay, as `Enter` sets it
// anew.
void AnimatorLayer::Reset()
{
    m_begun = false;
    m_current = 0;
    m_time = 0;
}

std::size_t AnimatorLayer::IndexOf(std::string_view p_state) const
{
    // Of states that share a name, the first is found.
    const auto found = std::ranges::find(m_states, NameHash(p_state).value, &StateData::shortNameHash);
    if (found == m_states.end())
        throw std::invalid_argument("The layer " + m_name + " has no state " + std::string(p_state));
    return static_cast<std::size_t>(found - m_states.begin());
}

bool AnimatorLayer::Holds(const When& p_condition) const
{
    const double value = m_animator.Parameters().Value(p_condition.parameter);
    switch (p_condition.test)
    {
    case When::Test::Equal: return value == p_condition.operand;
    case When::Test::NotEqual: return value != p_condition.operand;
    case When::Test::Greater: return value > p_condition.operand;
    case When::Test::Less: return value < p_condition.operand;
    case When::Test::ClipEnded: break;
    }
    // Time in a looping clip is not wrapped, so this holds from the end of the first lap on: 0.6 s
    // in a 0.5 s loop gives 1.2.
    return CurrentState().HasEnded();
}

bool AnimatorLayer::IsOpen(const TransitionData& p_transition) const
{
    // A transition from any state may re-enter its own target only on a trigger, which `Take` uses
    // up. A flag that stays true would restart the state at each update.
    const bool leavesHere =
        p_transition.from ? *p_transition.from == m_current
                          : p_transition.to != m_current || std::ranges::any_of(p_transition.conditions, AwaitsTrigger);
    return leavesHere &&
           std::ranges::all_of(p_transition.conditions, [this](const When& p_each) { return Holds(p_each); });
}

void AnimatorLayer::Take(const TransitionData& p_transition)
{
    // Cleared before the hooks run, so that a trigger set by one of them survives for the next
    // update.
    for (const When& condition : p_transition.conditions)
        if (AwaitsTrigger(condition))
            m_animator.ResetTrigger(condition.parameter);
    Notify(&StateMachineBehaviour::OnStateExit);
    if (m_begun)
        Enter(p_transition.to, 0);
}

void AnimatorLayer::Enter(std::size_t p_state, float p_time)
{
    m_current = p_state;
    m_time = p_time;
    m_calledUntil = p_time > 0 ? p_time : BEFORE_START;
    // The tracks note their origins and write the first pose before the enter hooks see the node.
    m_states[m_current].clip.Sample(m_time, true);
    Notify(&StateMachineBehaviour::OnStateEnter);
}

void AnimatorLayer::Notify(void (StateMachineBehaviour::*p_hook)(Animator&))
{
    // The list is chosen once, so the state's remaining behaviours are still told after one of
    // them resets the layer.
    for (const auto& behaviour : m_states[m_current].behaviours)
        (*behaviour.*p_hook)(m_animator);
}

} // namespace tg
