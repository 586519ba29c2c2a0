/*
 * Queues the decisions that a player owes in a sequencer step and hands each to whoever takes it
 * on this peer. The host puts an entry at the front of `m_playerActions`; `OnNewPlayerAction`
 * answers changes to that list by starting a check one frame later, which passes the newest
 * waiting entry to `ResolveAction`. There a computer seat executes the agent's choice, while a
 * human seat gets `OnWaitingForPlayerAction`. Marking an entry DONE is another change to the list,
 * so it brings up the next one. `m_waitingForPlayerAction` holds the last entry handed over, which
 * keeps it from being handed over twice.
 */
#include "platform/engine/Engine.h"
#include "rules/agent/TG_IA.h"
#include "rules/state/HostOnly.h"
#include "rules/state/MatchContext.h"
#include "rules/state/WireForms.h"

namespace tg
{

using enum PlayerActionEvent;
using enum PlayerActionStatus;

// Queueing

void TG_Player::PlayCardFromHand()
{
    if (RequireHost(*this))
        AddActionToResolve(SetCardAction);
}

void TG_Player::PickHero()
{
    if (RequireHost(*this))
        AddActionToResolve(PlayerActionEvent::PickHero);
}

void TG_Player::PlayHero()
{
    if (RequireHost(*this))
        AddActionToResolve(PlayerActionEvent::PlayHero);
}

void TG_Player::PlayCardFromDiscard()
{
    if (RequireHost(*this))
        AddActionToResolve(PlayFromDiscard);
}

void TG_Player::PayDebts()
{
    if (RequireHost(*this))
        AddActionToResolve(PlayerActionEvent::PayDebts);
}

void TG_Player::CloneElement(Element p_element, TG_Range p_range, Element p_srcElement, int p_srcID)
{
    if (!RequireHost(*this))
        return;
    // Stored before the entry is queued, because the entry does not carry the element and range:
    // the resolving methods read them from here. There is one slot, so a second request replaces
    // the first.
    m_currentClone = {
        .cloning = true, .range = p_range, .element = p_element, .srcElement = p_srcElement, .idSrc = p_srcID};
    AddActionToResolve(Clone);
}

void TG_Player::AddActionToResolve(PlayerActionEvent p_event)
{
    // `FindActionThisStep` relies on the newest entry being at index 0. Decisions of one step are
    // therefore settled last in, first out: after `PayDebts` and then `PlayHero`, the hero comes
    // first. Each insertion also moves the older entries up by one, so an index kept from before
    // it points elsewhere.
    m_playerActions.Insert(0, {p_event, MatchContext::Current().SequencerStepIndex()});
}

// Look-ups

std::optional<TG_Player::QueuedAction> TG_Player::FindActionThisStep(bool p_waitingOnly) const
{
    const int step = MatchContext::Current().SequencerStepIndex();
    // Steps fall along the list, so the search can stop at the first older one. With this peer at
    // step 7 and entries of steps 8, 7, 6, the first is passed over, the second examined, and the
    // third ends the loop.
    for (int index = 0; index < m_playerActions.Count() && m_playerActions[index].GameStepIndex >= step; ++index)
    {
        const PlayerAction& action = m_playerActions[index];
        if (action.GameStepIndex == step && (!p_waitingOnly || action.ActionStatus == WAITING))
            return QueuedAction{action, index};
    }
    return std::nullopt;
}

std::optional<TG_Player::QueuedAction> TG_Player::GetLastActionThisStep() const { return FindActionThisStep(false); }
std::optional<TG_Player::QueuedAction> TG_Player::GetNextActionToResolve() const { return FindActionThisStep(true); }

PlayerActionEvent TG_Player::GetNextPlayerActionEventToResolve() const
{
    const auto next = GetNextActionToResolve();
    return next ? next->action.PlayerActionEvent : None;
}

bool TG_Player::CanRealizeAction(PlayerActionEvent p_event) const
{
    // The agent answers with an action of type NONE when it finds nothing to choose.
    const auto exists = [](const CardAction& p_choice) { return p_choice.ActionType != CardActionType::NONE; };
    switch (p_event)
    {
    case SetCardAction:
    case PlayerActionEvent::PickHero: return exists(m_IA->ChooseBestAction());
    case PlayFromDiscard: return exists(m_IA->ChooseBestCardFromDiscard());
    case PlayerActionEvent::PlayHero: return exists(m_IA->ChooseBestCardFromHeros());
    case Clone: return !GetClonableCards().empty();
    case PlayerActionEvent::PayDebts:
    case None: return true;
    }
    return false;
}

// Handing a decision over

void TG_Player::OnNewPlayerAction(ListOperation p_operation, int p_index)
{
    // `AskAgain` marks an unchanged entry as dirty. Unless the remembered copy is dropped,
    // `ResolveAction` would find the two equal and stay silent.
    if (p_operation == ListOperation::Dirty)
        m_waitingForPlayerAction = {};
    else if (p_operation != ListOperation::Add && p_operation != ListOperation::Insert &&
             p_operation != ListOperation::Set)
        return;
    if (const PlayerAction action = m_playerActions[p_index];
        p_operation == ListOperation::Set && action.ActionStatus == DONE)
    {
        // A choice taken back returns to WAITING and would then equal the remembered entry.
        // Forgetting it here lets the question be put again.
        if (m_waitingForPlayerAction.PlayerActionEvent == action.PlayerActionEvent)
            m_waitingForPlayerAction = {};
        if (action.PlayerActionEvent == PlayFromDiscard)
            for (const auto& other : Game::Players())
                other->ReviewDiscardChoice();
        OnPlayerActionDone.Raise(action);
    }
    StartRoutine(DelayedCheckForActionsOnCurrentStep());
}

// Whoever was shown the pile before another player took from it is asked afresh: the host would refuse the card that
// has gone.
void TG_Player::ReviewDiscardChoice()
{
    if (m_waitingForPlayerAction.PlayerActionEvent != PlayFromDiscard)
        return;
    m_waitingForPlayerAction = {};
    StartRoutine(DelayedCheckForActionsOnCurrentStep());
}

// The screen has already put the card away and would wait for ever. Sending the entry once more tells its peer.
bool TG_Player::AskAgain(const PlayerAction& p_action)
{
    // A computer seat is not asked again; on the false result its resolving method can close the
    // entry instead.
    if (!isIA())
        m_playerActions.Dirty(m_playerActions.IndexOf(p_action));
    return false;
}

// The list is read only after the wait, so several changes within one frame are judged by their
// final state. Each starts its own routine, and those that find the entry already handed over do
// nothing.
Routine TG_Player::DelayedCheckForActionsOnCurrentStep()
{
    Engine::Current().KeepAwake();
    co_await NextFrame{};
    CheckForActionsOnCurrentStep();
}

bool TG_Player::CheckForActionsOnCurrentStep()
{
    const auto next = GetNextActionToResolve();
    // With nothing waiting, a default entry takes the same path: a human's listeners are still
    // told, and `ResolveAction` overwrites the remembered decision.
    const auto [action, index] = next.value_or(QueuedAction{});
    if (!isIA())
        OnNewPlayerActionEvent.Raise(action.PlayerActionEvent);
    // One peer acts on the entry: the server for a computer seat, the peer with authority for a
    // human one.
    if (isIA() ? isServer() : hasAuthority())
        ResolveAction(action, index);
    return next.has_value();
}

void TG_Player::MakeIAPlay()
{
    if (m_game)
        CheckForActionsOnCurrentStep();
}

void TG_Player::ResolveAction(const PlayerAction& p_action, int p_index)
{
    // The new entry is stored even when it differs, and the comparison uses the one it replaces.
    if (std::exchange(m_waitingForPlayerAction, p_action) == p_action)
        return;
    switch (p_action.PlayerActionEvent)
    {
    case SetCardAction: return ResolvePlayCardFromHandAction(p_action, p_index);
    case PlayerActionEvent::PickHero: return ResolvePickHeroAction(p_action, p_index);
    case PlayerActionEvent::PlayHero: return ResolvePlayHeroAction(p_action, p_index);
    case PlayFromDiscard: return ResolvePlayFromDiscardAction(p_action, p_index);
    case PlayerActionEvent::PayDebts: return ResolvePayDebtsAction(p_action, p_index);
    case Clone: return ResolveCloneAction(p_action, p_index);
    case None: return;
    }
}

void TG_Player::ResolvePlayCardFromHandAction(const PlayerAction& p_action, int p_index)
{
    ComputeHand();
    ComputeMonumentCost();
    // An empty hand leaves nothing to decide, so the entry is closed. This can run on a client,
    // hence the `HA_` call, which reaches the host from there too.
    if (m_IA->HandCards().empty())
        HA_SetActionDone(p_index);
    else if (isIA())
        ExecuteSelectCardFromHand(m_IA->ChooseBestAction());
    else
        OnWaitingForPlayerAction.Raise(p_action.PlayerActionEvent, p_index, CanRealizeAction(SetCardAction));
}

void TG_Player::ResolvePickHeroAction(const PlayerAction& p_action, int p_index)
{
    ComputeHand();
    if (isIA())
        ExecutePickHero(m_IA->ChooseBestAction());
    else
        OnWaitingForPlayerAction.Raise(p_action.PlayerActionEvent, p_index, true);
}

void TG_Player::ResolvePlayHeroAction(const PlayerAction& p_action, int p_index)
{
    ComputeMonumentCost();
    m_IA->ComputeHeroesHandCards();
    if (isIA())
        ExecutePlayHero(m_IA->ChooseBestCardFromHeros());
    else
        OnWaitingForPlayerAction.Raise(p_action.PlayerActionEvent, p_index, true);
}

void TG_Player::ResolvePlayFromDiscardAction(const PlayerAction& p_action, int p_index)
{
    m_IA->ComputeDiscardCards();
    const bool possible = !m_IA->PlayableDiscardCards().empty();
    // A human is told even when nothing is playable, with the flag false. For the computer a
    // refused or impossible choice closes the entry, or the step would keep a decision that nobody
    // takes.
    if (!isIA())
        OnWaitingForPlayerAction.Raise(p_action.PlayerActionEvent, p_index, possible);
    else if (!possible || !ExecutePlayCardFromDiscard(m_IA->ChooseBestCardFromDiscard()))
        SetActionDone(p_action);
}

void TG_Player::ResolvePayDebtsAction(const PlayerAction& p_action, int p_index)
{
    if (isIA())
        ExecutePayPayableDebts(m_IA->DebtToPay());
    else
        OnWaitingForPlayerAction.Raise(p_action.PlayerActionEvent, p_index, true);
}

void TG_Player::ResolveCloneAction(const PlayerAction& p_action, int p_index)
{
    // An ID of 0 means that there is nothing to copy. The element and range have to be read before
    // the host clears the pending copy below.
    const int cardID = m_IA->ChooseBestCardToClone(m_currentClone->element, m_currentClone->range);
    if (cardID == 0 && isServer())
        m_currentClone = {};
    if (!isIA())
        OnWaitingForPlayerAction.Raise(p_action.PlayerActionEvent, p_index, cardID != 0);
    else if (cardID == 0 || !ExecuteCardClonage(cardID))
        SetActionDone(p_action);
}

// Time is up

void TG_Player::ForcePlay()
{
    // The loop ends only if each pass takes an entry out of WAITING. A true result from
    // `ResolveDefaultAction` must therefore mean that the entry has been settled; on false it is
    // marked DONE here.
    if (!RequireHost(*this))
        return;
    // The timer rings once a step, so it must also settle the decisions behind the first, and those a default queues.
    while (const auto next = GetNextActionToResolve())
        if (!ResolveDefaultAction(next->action.PlayerActionEvent))
            SetActionDone(next->index);
}

bool TG_Player::ResolveDefaultAction(PlayerActionEvent p_event)
{
    // The lists are computed afresh, since for a human on a client `ResolveAction` did that work
    // on the client's agent, not on the host's. An empty list gives false without trying to
    // execute.
    switch (p_event)
    {
    case SetCardAction:
        ComputeHand();
        return !m_IA->HandCards().empty() && ExecuteSelectCardFromHand(m_IA->ChooseDefaultAction());
    case PlayerActionEvent::PickHero:
        ComputeHand();
        return !m_IA->HandCards().empty() && ExecutePickHero(m_IA->ChooseDefaultAction());
    case PlayFromDiscard:
        m_IA->ComputeDiscardCards();
        return !m_IA->PlayableDiscardCards().empty() && ExecutePlayCardFromDiscard(m_IA->ChooseRandomCardFromDiscard());
    case PlayerActionEvent::PlayHero:
        m_IA->ComputeHeroesHandCards();
        return !m_IA->HeroesHandCards().empty() && ExecutePlayHero(m_IA->ChooseRandomCardFromHeros());
    case Clone: {
        const int cardID = m_IA->ChooseRandomCardToClone(m_currentClone->element, m_currentClone->range);
        return cardID != 0 && ExecuteCardClonage(cardID);
    }
    case PlayerActionEvent::PayDebts: return ExecutePayPayableDebts(m_IA->DebtToPayDefault());
    case None: break;
    }
    return false;
}

// Completion

std::optional<PlayerAction> TG_Player::AcceptExecute(PlayerActionEvent p_event) const
{
    // Only the newest waiting decision can be answered. While `PlayHero` waits in front of
    // `SetCardAction`, an answer to the latter gets nothing, as does one that arrives after its
    // entry is done.
    const auto next = GetNextActionToResolve();
    if (!next || next->action.PlayerActionEvent != p_event)
        return std::nullopt;
    return next->action;
}

bool TG_Player::SetActionDone(const PlayerAction& p_action)
{
    // Looking the entry up again finds it even if others were inserted in front meanwhile. A
    // missing entry gives a negative index, which the overload ignores; the result says only
    // whether it was found.
    const int index = m_playerActions.IndexOf(p_action);
    SetActionDone(index);
    return index >= 0;
}

void TG_Player::SetActionDone(int p_index)
{
    if (RequireHost(*this) && p_index >= 0 && p_index < m_playerActions.Count())
        m_playerActions.Set(p_index, m_playerActions[p_index].CloneWithNewStatus(DONE));
}

bool TG_Player::ServCancelLastActionDoneThisStep()
{
    const auto last = GetLastActionThisStep();
    if (!RequireHost(*this) || !last || last->action.ActionStatus != DONE)
        return false;
    // These two are only noted until everyone has chosen; the others were carried out at once.
    const PlayerActionEvent event = last->action.PlayerActionEvent;
    if (event != SetCardAction && event != PlayerActionEvent::PickHero)
        return false;
    // The sequencer lingers on a step that the game has left. Reopening it then would move the game on twice.
    if (!m_game || m_game->CurrentGameStepIndex() != last->action.GameStepIndex)
        return false;
    // This goes through the list like any other change, so the player is asked again a frame
    // later.
    m_playerActions.Set(last->index, last->action.CloneWithNewStatus(WAITING));
    return true;
}

} // namespace tg
