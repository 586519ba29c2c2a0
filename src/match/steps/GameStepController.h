#pragma once

#include "match/steps/StepActions.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"

#include <deque>

namespace tg
{

class Game;
class NetworkGameController;
class TimerStep;
struct PlayerAction;

/// The step sequencer. On every peer it takes the game's steps in order, one change of state a frame: wait for the
/// host, run the step's rules, ask the views to show the outcome, wait until they all have.
class GameStepController final : public Component
{
public:
    using OnUpdateViewDelegate = Delegate<ActionView>;
    using SmartDelegate = Event<ActionView>;

    /// That of the active match scene, or null.
    static GameStepController* Instance();

    /// `RegisterDelegate(ActionView::WAR, {this, &View::HandleWar})`. Each time the view is called, the step waits
    /// until it reports through `OnStepActionDone`, unregisters or is destroyed.
    void RegisterDelegate(ActionView p_kind, OnUpdateViewDelegate p_callback);
    void UnregisterDelegate(ActionView p_kind, const OnUpdateViewDelegate& p_callback);
    void OnStepActionDone(ActionView p_kind, const Object* p_subscriber);

    /// Null until the match data are complete.
    tg::Game* Game() const { return m_game; }
    /// -1 before the first step.
    int CurrentGameStepIndex() const { return m_currentStepActions ? m_currentStepActions->m_gameStepIndex : -1; }
    GameStepType CurrentGameStep() const;
    /// Nothing but the views keeps the next step from running.
    bool NextStepReady() const;
    /// Null before the first step.
    const StepActions* CurrentGameStepActionView() const;
    /// The steps that wait their turn.
    const std::deque<StepActions>& GameStepActions() const { return m_gameStepActions; }
    /// Rich text: which views the current step waits for.
    std::string WaitingStringViewObjects() const;

    void SetCurrentGameStep(StepActions p_step) { m_currentStepActions = std::move(p_step); }
    /// Marks the current step as executed two frames from now.
    Routine AddDelayedStepExecuted();

    Ref<NetworkGameController> m_networkGameController;
    std::vector<StepActions> m_gameStepActionList;
    /// The turn timer of online matches, in seconds from its start.
    float m_timeByAction = 20;
    float m_timeAlert = 10;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void HandleGameDatasReady(tg::Game& p_game);
    void QueueStep(GameStepType p_type, int p_index);
    void BeginNextStep();
    bool MayExecute(int p_index) const;
    void ExecuteStep();
    void MarkExecuted();

    void RaiseViewActions();
    void Raise(ActionView p_kind);
    bool AreViewsDone() const;
    void HandlePlayerActionDone(const PlayerAction& p_action);

    bool IsHost() const;
    bool UsesTimer() const;
    void HandleTimerEnd();
    void HandleTimerStop();
    void HandleTimeAlert(float p_secondsLeft);

    Ref<tg::Game> m_game;
    Ref<TimerStep> m_timer;
    std::map<GameStepType, StepActions> m_actionsViewByGameStep;
    std::deque<StepActions> m_gameStepActions;
    std::optional<StepActions> m_currentStepActions;
    std::map<ActionView, SmartDelegate> m_actionsViewDelegates;
};

} // namespace tg
