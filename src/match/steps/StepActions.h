#pragma once

#include "platform/engine/core/Object.h"
#include "rules/model/GameStep.h"

#include <map>

namespace tg
{

TG_ENUM(StepActionState, WAITING, WAITING_MASTER, EXECUTING_STEP, STEP_EXECUTED, EXECUTING_UI_ACTIONS, WAITING_UI,
        DONE);

/// The kinds of display work that a step asks of the views. The two `SHOW_TABLE_IF_` kinds are raised as `SHOW_TABLE`,
/// when a human has a decision to take or debts to pay.
TG_ENUM(ActionView, GOLD_UPDATE, SHIELDS_UPDATE, DISCARD_UPDATE, DIPLOMACY_TOKEN_UPDATE, DEBTS_UPDATE, UPDATE_WAR_TOKEN,
        AGE_UPDATE, UPDATE_BOARD, WAR, GAME_OVER, SHOW_TABLE, UPDATE_LAST_ACTION, SHOW_TABLE_IF_ACTION, CHECK_TUTO_STEP,
        UPDATE_SPECIAL_POWERS, SHOW_TABLE_IF_PAYABLEDEBTS);

/// The display work of a type of step and, once such a step is queued, how far it has got.
struct StepActions
{
    /// Those of the game's own steps.
    static std::vector<StepActions> Templates();

    GameStepType m_gameStep{};
    /// In the order they are raised.
    std::vector<ActionView> m_actionsView{};
    int m_gameStepIndex = 0;
    StepActionState CurrentState = StepActionState::WAITING;
    /// The views still at work.
    std::map<ActionView, std::vector<Ref<Object>>> m_actionsLeft{};
};

} // namespace tg
