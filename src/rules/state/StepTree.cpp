/*
 * Builds the whole course of a match as a tree of steps: waiting and setup, a hero draft, three
 * ages, then the scores. Small helpers make a group from its children, tie a step to one extension
 * or repeat it, and the draft and the age are composed from them. Steps are passed and stored by
 * value, so a subtree used in several places is copied into each.
 */
#include "rules/state/StepTree.h"

namespace tg
{
namespace
{

using enum GameStepType;

// A group belongs to the Standard extension until Only says otherwise.
GameStep Group(GameStepType p_type, std::vector<GameStep> p_children)
{
    return {p_type, GameExtension::Standard, std::move(p_children)};
}

// Works on its own copy, so tying turnAndPass to Harbors leaves the five repeated ones as they
// were. The children keep their own extension.
GameStep Only(GameExtension p_extension, GameStep p_step)
{
    p_step.m_gameExtension = p_extension;
    return p_step;
}

// The wrapper takes the type of what it repeats: Repeat(3, Age()) is one AGE that holds three AGE
// steps.
GameStep Repeat(std::size_t p_times, const GameStep& p_step)
{
    return Group(p_step.m_gameStateType, std::vector(p_times, p_step));
}

GameStep Draft()
{
    const GameStep pick = Group(TURN, {{STARTTURN}, {PICK}, {COMPUTE_ACTION}, {SHIFT}});
    return Group(DRAFT_HEROES, {{START_AGE}, {DISTRIBUTE_CARDS}, Repeat(4, pick)});
}

GameStep Age()
{
    const GameStep play =
        Group(TURN, {{STARTTURN}, {COMPUTE_RSC}, {SELECT_CARD_ACTION}, {PAY_ACTION}, {COMPUTE_ACTION}});
    const GameStep settle = Group(TURN, {{COMPUTE_MONUMENT_POWERS}, {COMPUTE_CARD_POWERS}, {DETTES}, {END_TURN}});
    const GameStep turn = Group(TURN, {play, settle});
    const GameStep turnAndPass = Group(TURN, {turn, {SHIFT}});

    return Group(AGE, {
                          {START_AGE},
                          Only(GameExtension::Chieftains, Group(TURN, {{ADD_HEROES_TO_HAND}, turn})),
                          {DISTRIBUTE_CARDS},
                          Repeat(5, turnAndPass),
                          Only(GameExtension::Harbors, turnAndPass),
                          // The leftovers are discarded before the powers act, so that a power can still fetch one.
                          Group(TURN, {play, {DISCARD_HAND}, settle}),
                          // Only those who may play their last card still have a hand.
                          turn,
                          {WAR},
                      });
}

} // namespace

std::vector<GameStep> MatchStepTree()
{
    return {
        {WAIT_FOR_START}, {INIT},      Only(GameExtension::Chieftains, Draft()), Repeat(3, Age()), {END_GAME},
        {FINAL_SCORE},    {GAME_OVER},
    };
}

} // namespace tg
