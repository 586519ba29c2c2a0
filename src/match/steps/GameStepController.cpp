/*
 * Runs the match's steps one at a time on each peer: steps arrive from the game in a queue, and
 * LateUpdate moves the one in progress through its states. The host runs a step's rules and then
 * marks its index in the game; the other peers normally hold in WAITING_MASTER until that index is
 * marked, then run the same step. After the rules, the step's display work is raised to the
 * registered views, and m_actionsLeft keeps those that have yet to report. Awake must fill the
 * table of step types before a step is queued.
 */
#include "match/steps/GameStepController.h"

#include "framework/Framework.h"
#include "framework/utilities/IListExtensions.h"
#include "match/controller/NetworkGameController.h"
#include "match/setup/GameManager.h"
#include "match/steps/TimerStep.h"

namespace tg
{
namespace
{

PerEngine<Ref<GameStepController>> s_instance;

// Players with isIA() set do not count, so a decision that only they face does not raise
// SHOW_TABLE.
template <class Predicate> bool AnyHuman(Predicate p_predicate)
{
    return std::ranges::any_of(Game::Players(),
                               [&](const auto& p_player) { return !p_player->isIA() && p_predicate(*p_player); });
}

} // namespace

GameStepController* GameStepController::Instance() { return *s_instance; }

void GameStepController::Awake()
{
    *s_instance = this;
    m_timer = node().Get<TimerStep>();
    // Each type gets an entry, if only an empty one, and the configured list then replaces those
    // it names. A type it leaves out therefore runs its rules with no display work.
    for (const GameStepType type : EnumValues<GameStepType>())
        m_actionsViewByGameStep[type] = {type};
    for (const StepActions& step : m_gameStepActionList)
        m_actionsViewByGameStep[step.m_gameStep] = step;
    // Comes after the list is laid over the defaults, which would otherwise wipe the added kind.
    // Types with no display work then have this one to raise.
    if (GameManager::Instance()->GameMode() == GameMode::Tutorial)
        for (auto& [type, step] : m_actionsViewByGameStep)
            IListExtensions::AddUnique(step.m_actionsView, ActionView::CHECK_TUTO_STEP);
}

void GameStepController::OnEnable()
{
    m_networkGameController->OnGameDatasReady.Add(this, &GameStepController::HandleGameDatasReady);
    if (!m_timer)
        return;
    m_timer->OnTimerEnd.Add(this, &GameStepController::HandleTimerEnd);
    m_timer->OnTimerStop.Add(this, &GameStepController::HandleTimerStop);
    m_timer->OnTimeAlert.Add(this, &GameStepController::HandleTimeAlert);
}

void GameStepController::OnDisable()
{
    if (m_networkGameController)
        m_networkGameController->OnGameDatasReady.RemoveAll(this);
    if (m_timer)
    {
        m_timer->OnTimerEnd.RemoveAll(this);
        m_timer->OnTimerStop.RemoveAll(this);
        m_timer->OnTimeAlert.RemoveAll(this);
    }
    if (m_game)
        m_game->OnGameStepNeedExecute.RemoveAll(this);
    for (TG_Player* player : Game::Players())
        if (player)
            player->OnPlayerActionDone.RemoveAll(this);
}

void GameStepController::HandleGameDatasReady(tg::Game& p_game)
{
    // Unsubscribes first, so that a second signal cannot queue the current step twice.
    m_networkGameController->OnGameDatasReady.RemoveAll(this);
    m_game = p_game;
    // The step already under way is queued by hand, since the event subscribed to next only brings
    // those that follow.
    QueueStep(p_game.CurrentGameStep(), p_game.CurrentGameStepIndex());
    p_game.OnGameStepNeedExecute.Add(this, &GameStepController::QueueStep);
    for (TG_Player* player : Game::Players())
        player->OnPlayerActionDone.Add(this, &GameStepController::HandlePlayerActionDone);
}

GameStepType GameStepController::CurrentGameStep() const
{
    return m_currentStepActions ? m_currentStepActions->m_gameStep : GameStepType::WAIT_FOR_START;
}

const StepActions* GameStepController::CurrentGameStepActionView() const
{
    return m_currentStepActions ? &*m_currentStepActions : nullptr;
}

// The host looks at its own queue, the other peers at the host's marks: a client at step 4 asks
// whether 5 is marked, and before its first step, at -1, whether 0 is.
bool GameStepController::NextStepReady() const
{
    if (!m_game)
        return false;
    return IsHost() ? !m_gameStepActions.empty() : MayExecute(CurrentGameStepIndex() + 1);
}

// Steps

void GameStepController::QueueStep(GameStepType p_type, int p_index)
{
    // A copy of the type's entry, so that the state and the waiting views belong to this step
    // alone and the table stays as Awake left it.
    StepActions& step = m_gameStepActions.emplace_back(m_actionsViewByGameStep[p_type]);
    step.m_gameStepIndex = p_index;
    const bool idle = !m_currentStepActions || m_currentStepActions->CurrentState == StepActionState::DONE;
    if (idle && m_gameStepActions.size() == 1)
        BeginNextStep();
}

void GameStepController::BeginNextStep()
{
    // The finished step stays current with state DONE, which is how QueueStep knows that it may
    // begin the next one itself.
    if (m_gameStepActions.empty())
        return;
    m_currentStepActions = std::move(m_gameStepActions.front());
    m_gameStepActions.pop_front();
    if (UsesTimer())
        m_timer->Stop();
    m_currentStepActions->CurrentState = IsHost() ? StepActionState::EXECUTING_STEP : StepActionState::WAITING_MASTER;
}

// Needs m_game, which both callers have tested.
bool GameStepController::MayExecute(int p_index) const
{
    // A host that leaves once the game is over may not have marked the last steps.
    const bool leftAtTheEnd = !m_game->isClient() && m_game->CurrentGameStep() == GameStepType::GAME_OVER;
    return IsHost() || leftAtTheEnd || IListExtensions::Contains(m_game->ExecutedStepIndex(), p_index);
}

// One change of state a frame, save that WAITING_UI passes through DONE and begins the next step
// in the same frame. On the host, a step whose views report at once takes four frames: rules,
// mark, views, end.
void GameStepController::LateUpdate()
{
    using enum StepActionState;
    if (!m_currentStepActions || !m_game)
        return;

    // The state moves first, so that work which throws is not done again every frame.
    StepActionState& state = m_currentStepActions->CurrentState;
    const StepActionState before = state;
    switch (state)
    {
    case WAITING: break;
    case WAITING_MASTER:
        if (MayExecute(CurrentGameStepIndex()))
            state = EXECUTING_STEP;
        break;
    case EXECUTING_STEP:
        state = STEP_EXECUTED;
        ExecuteStep();
        break;
    case STEP_EXECUTED:
        state = EXECUTING_UI_ACTIONS;
        MarkExecuted();
        break;
    case EXECUTING_UI_ACTIONS:
        state = WAITING_UI;
        RaiseViewActions();
        break;
    case WAITING_UI:
        if (!AreViewsDone())
            break;
        state = DONE;
        [[fallthrough]];
    case DONE: BeginNextStep(); break;
    }
    // Nothing may show the next state, which is due at the next frame all the same.
    if (!m_currentStepActions || m_currentStepActions->CurrentState != before)
        Engine::Current().KeepAwake();
}

void GameStepController::ExecuteStep()
{
    m_networkGameController->GameStepProcessing(CurrentGameStep(), CurrentGameStepIndex());
    bool someoneDecides = false;
    // `|=` does not short-circuit: each player's check runs even after one has a decision to take.
    // With `||` the rest would be skipped.
    for (TG_Player* player : Game::Players())
        someoneDecides |= player->CheckForActionsOnCurrentStep();
    if (someoneDecides && UsesTimer())
        m_timer->StartTimer(m_timeByAction, m_timeAlert);
}

void GameStepController::MarkExecuted()
{
    // A host that has taken over goes through steps which the previous one marked.
    if (IsHost() && !IListExtensions::Contains(m_game->ExecutedStepIndex(), CurrentGameStepIndex()))
        m_game->AddExecutedStep(CurrentGameStepIndex());
}

Routine GameStepController::AddDelayedStepExecuted()
{
    Engine::Current().KeepAwake();
    co_await NextFrame{};
    Engine::Current().KeepAwake();
    co_await NextFrame{};
    MarkExecuted();
}

// Views

void GameStepController::RegisterDelegate(ActionView p_kind, OnUpdateViewDelegate p_callback)
{
    m_actionsViewDelegates[p_kind].Add(std::move(p_callback));
}

void GameStepController::UnregisterDelegate(ActionView p_kind, const OnUpdateViewDelegate& p_callback)
{
    m_actionsViewDelegates[p_kind].Remove(p_callback);
    // A view that leaves also counts as done, or the current step would wait for a report that
    // never comes.
    OnStepActionDone(p_kind, p_callback.Owner());
}

void GameStepController::OnStepActionDone(ActionView p_kind, const Object* p_subscriber)
{
    if (!m_currentStepActions)
        return;
    auto& left = m_currentStepActions->m_actionsLeft;
    // The kind stays in the map with an empty list, which WaitingStringViewObjects prints as DONE.
    if (const auto found = left.find(p_kind); found != left.end())
        std::erase(found->second, p_subscriber);
}

void GameStepController::RaiseViewActions()
{
    // Walks a copy, because a view may act on the controller while it is called, and
    // SetCurrentGameStep would replace the list being read.
    for (const ActionView kind : std::vector(m_currentStepActions->m_actionsView))
    {
        // The conditional kinds are raised under SHOW_TABLE, so views register for that kind and
        // report it.
        if (kind == ActionView::SHOW_TABLE_IF_ACTION)
        {
            if (AnyHuman([](const TG_Player& p_player) { return p_player.HasCurrentActionToResolve(); }))
                Raise(ActionView::SHOW_TABLE);
        }
        else if (kind == ActionView::SHOW_TABLE_IF_PAYABLEDEBTS)
        {
            if (AnyHuman([](const TG_Player& p_player) { return p_player.PayableDebts() > 0; }))
                Raise(ActionView::SHOW_TABLE);
        }
        else
            Raise(kind);
    }
}

void GameStepController::Raise(ActionView p_kind)
{
    const auto found = m_actionsViewDelegates.find(p_kind);
    // A kind without subscribers adds nothing to wait for.
    if (found == m_actionsViewDelegates.end() || !m_currentStepActions)
        return;
    // Listed before it is called, so that a view may report at once.
    for (Object* subscriber : found->second.Owners())
        IListExtensions::AddUnique(m_currentStepActions->m_actionsLeft[p_kind], subscriber);
    found->second.Raise(p_kind);
}

bool GameStepController::AreViewsDone() const
{
    // A step with no display work of its own does not wait, even for views called by
    // HandlePlayerActionDone.
    if (m_currentStepActions->m_actionsView.empty())
        return true;
    // A list of destroyed views holds only null references and no longer keeps the step waiting.
    for (const auto& [kind, subscribers] : m_currentStepActions->m_actionsLeft)
        if (std::ranges::any_of(subscribers, &Ref<Object>::Get))
            return false;
    return true;
}

void GameStepController::HandlePlayerActionDone(const PlayerAction& p_action)
{
    using enum ActionView;
    using Decision = PlayerActionEvent;
    const Decision decision = p_action.PlayerActionEvent;
    // These are carried out on the spot, with no later step to show them.
    if (decision != Decision::PlayFromDiscard && decision != Decision::PlayHero && decision != Decision::Clone)
        return;
    for (const ActionView kind : {UPDATE_LAST_ACTION, DISCARD_UPDATE, UPDATE_BOARD, GOLD_UPDATE, SHIELDS_UPDATE,
                                  DIPLOMACY_TOKEN_UPDATE, UPDATE_SPECIAL_POWERS})
        Raise(kind);
}

std::string GameStepController::WaitingStringViewObjects() const
{
    std::string text;
    if (!m_currentStepActions)
        return text;
    for (const auto& [kind, subscribers] : m_currentStepActions->m_actionsLeft)
    {
        text += Format(subscribers.empty() ? "<color=#009900><b>{0}</b> (DONE)</color>\n" : "<b>{0}</b>\n", kind);
        for (const Object* subscriber : subscribers)
            if (subscriber)
                text += Format("\t - {0}\n", Strings::TypeName(typeid(*subscriber)));
        text += "\n\n";
    }
    return text;
}

// The turn timer

bool GameStepController::IsHost() const { return m_game && m_game->isServer(); }

bool GameStepController::UsesTimer() const { return m_timer && Game::TimerActivated(); }

void GameStepController::HandleTimerEnd()
{
    // The timer starts on the clients as well, but the forced play must happen once, so only the
    // host does it.
    if (!IsHost())
        return;
    for (TG_Player* player : Game::Players())
        if (player->HasCurrentActionToResolve())
            player->ForcePlay();
}

void GameStepController::HandleTimerStop()
{
    if (IsHost())
        for (TG_Player* player : Game::Players())
            player->CallRpcTimerStop();
}

void GameStepController::HandleTimeAlert(float p_secondsLeft)
{
    if (IsHost())
        for (TG_Player* player : Game::Players())
            player->CallRpcTimeAlert(p_secondsLeft);
}

} // namespace tg
