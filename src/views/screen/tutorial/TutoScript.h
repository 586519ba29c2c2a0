#pragma once

#include "rules/model/CardAction.h"
#include "rules/model/GameStep.h"
#include "views/screen/tutorial/TutoAction.h"

#include <span>

namespace tg
{

TG_ENUM(TutoWaitingEvent, NONE, END_WAR_ANIMATION, HELP_SHOW, SMARTBAR_SWAP, ON_OPPONENT_BOARD_OPEN,
        ON_OPPONENT_BOARD_CLOSE, ON_BEGIN_DRAG, SMARTBAR_SWAP_MONUMENT, SMARTBAR_SWAP_MILITARY_TOKEN,
        SMARTBAR_SWAP_INFOS, SMARTBAR_SWAP_SPECIAL);

TG_ENUM(DatasTypeBubble, SPRITE_TUTO, SCORE_SPRITE, CARDS, SPRITE_ELEMENT);

TG_ENUM(TutoPosition, Middle, Top, Bottom, Score);

struct TutoPlayerAction
{
    CardActionType Type = CardActionType::NONE;
    int CardID = 0;
};

struct TutoPlayerConfig
{
    int MonumentID = 0;
    char MonumentFace = 'A';
    /// For the first seat, what the learner is asked to do.
    std::vector<TutoPlayerAction> Actions;
};

struct TutoBubble
{
    std::string TextIDToShow;
    bool HideClickToContinue = false;
    /// 0 for none.
    int CardInHandToEnlight = 0;
    DatasTypeBubble DatasTypeToShow = DatasTypeBubble::SPRITE_TUTO;
    /// A sprite's name, an element's number, or card ids separated by ';'.
    std::string DatasToShow;
    std::vector<TutoAction> StartActions;
    std::vector<TutoAction> EndActions;
};

/// A run of bubbles in one place, during one game step.
struct TutoBubbles
{
    int StepIndex = 0;
    std::string PlayerActionMessage;
    /// What starts the run.
    TutoWaitingEvent WaitingEvent = TutoWaitingEvent::NONE;
    TutoPosition Position = TutoPosition::Middle;
    /// Each is taken out as it is shown.
    std::vector<TutoBubble> Bubbles;
    /// What lets the lesson go on from the last bubble: anything when absent, nothing when empty.
    std::optional<std::vector<TutoWaitingEvent>> EventToClose;
};

/// A whole lesson, as written in data/tutorials/.
struct TutoScript
{
    /// A script names its steps by age, turn and type; they become indexes into `p_steps`, the match's own list.
    /// Throws when the text is malformed, or names a step, action or event that does not exist.
    static TutoScript Parse(std::string_view p_json, std::span<const GameStepType> p_steps);

    std::vector<TutoPlayerConfig> players;
    std::vector<TutoBubbles> tablet;
    std::vector<TutoBubbles> smartphone;
};

} // namespace tg
