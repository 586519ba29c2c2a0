/*
 * Holds the table that ties the game's types of step to the display work they ask for.
 */
#include "match/steps/StepActions.h"

namespace tg
{

// Only the type and its kinds are filled in; index, state and waiting views keep their defaults
// until GameStepController queues a copy.
std::vector<StepActions> StepActions::Templates()
{
    using enum ActionView;
    using Step = GameStepType;

    // Shared by COMPUTE_MONUMENT_POWERS and COMPUTE_CARD_POWERS, so a kind added here is raised
    // for both. SHOW_TABLE_IF_ACTION has to stay last, as it may open a panel.
    const std::vector afterPowers = {
        GOLD_UPDATE,      SHIELDS_UPDATE,        DEBTS_UPDATE,        DIPLOMACY_TOKEN_UPDATE,
        UPDATE_WAR_TOKEN, UPDATE_SPECIAL_POWERS, SHOW_TABLE_IF_ACTION};

    // A step opens at most one full-screen panel, and last: a second one would close the first before it had reported.
    return {
        {Step::INIT, {GOLD_UPDATE, UPDATE_BOARD, UPDATE_SPECIAL_POWERS}},
        {Step::START_AGE, {UPDATE_SPECIAL_POWERS, AGE_UPDATE}},
        {Step::STARTTURN, {UPDATE_SPECIAL_POWERS}},
        {Step::PICK, {SHOW_TABLE_IF_ACTION}},
        {Step::SELECT_CARD_ACTION, {SHOW_TABLE_IF_ACTION}},
        {Step::PAY_ACTION, {GOLD_UPDATE}},
        {Step::COMPUTE_ACTION, {UPDATE_LAST_ACTION, UPDATE_BOARD, DISCARD_UPDATE}},
        {Step::DISCARD_HAND, {DISCARD_UPDATE}},
        {Step::COMPUTE_MONUMENT_POWERS, afterPowers},
        {Step::COMPUTE_CARD_POWERS, afterPowers},
        {Step::DETTES, {SHOW_TABLE_IF_PAYABLEDEBTS}},
        {Step::END_TURN, {GOLD_UPDATE, DEBTS_UPDATE}},
        {Step::WAR, {UPDATE_WAR_TOKEN, DIPLOMACY_TOKEN_UPDATE, GOLD_UPDATE, WAR}},
        {Step::END_GAME, {GOLD_UPDATE, SHOW_TABLE_IF_ACTION}},
        {Step::GAME_OVER, {GAME_OVER}},
    };
}

} // namespace tg
