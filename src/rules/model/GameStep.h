#pragma once

#include "rules/model/Enums.h"

namespace tg
{

TG_ENUM(GameStepType, WAIT_FOR_START, DRAFT_HEROES, AGE, END_GAME, PICK, SHIFT, TURN, WAR, START_AGE,
        SELECT_CARD_ACTION, PAY_ACTION, COMPUTE_ACTION, COMPUTE_MONUMENT_POWERS, COMPUTE_CARD_POWERS, DETTES,
        DISTRIBUTE_CARDS, STARTTURN, ADD_HEROES_TO_HAND, COMPUTE_RSC, DISCARD_HAND, END_TURN, GAME_OVER, FINAL_SCORE,
        INIT);

/// A node of the tree that lays out a match. Only leaves become steps; an inner node groups and filters.
struct GameStep
{
    /// The leaves, in order, that apply under these `GameExtension` flags.
    std::vector<GameStepType> ComputeSubStep(int p_flags) const;

    GameStepType m_gameStateType = GameStepType::WAIT_FOR_START;
    /// The node applies when any of these is in play.
    GameExtension m_gameExtension = GameExtension::Standard;
    std::vector<GameStep> m_gameSubStep{};
};

} // namespace tg
