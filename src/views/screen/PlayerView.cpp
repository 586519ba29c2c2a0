/*
 * Drives the local player's screen by turning the decision that waits on the player into an action
 * panel and a message line. RegisterView links the view to the events of the table and of the
 * player, then fetches the pending decision itself; after that, both player events lead back to
 * UpdatePlayerAction, which picks the panel. The chosen panel is first noted in m_animatorToOpen,
 * and OpenPendingPanel opens it at once on an active screen or later from OnEnable. The held
 * buttons for the scores and the Chieftains work beside this flow, and UnregisterView undoes the
 * links.
 */
#include "views/screen/PlayerView.h"

#include "match/controller/NetworkGameController.h"
#include "match/steps/GameStepController.h"
#include "platform/engine/animation/Animator.h"
#include "ui/panels/ScreenManager.h"
#include "ui/pictures/ImageProxy.h"
#include "views/screen/controls/QuickAccessBar.h"
#include "views/screen/panels/ActionValitationView.h"
#include "views/screen/panels/NoActionPossibleView.h"
#include "views/screen/panels/PayementChoicesView.h"
#include "views/screen/panels/PlayerDebtView.h"
#include "views/screen/panels/PlayerMessageView.h"
#include "views/screen/panels/PlayerWaitingView.h"
#include "views/screen/scores/GameOverView.h"
#include "views/table/board/DiscardZoneView.h"
#include "views/table/board/NeighbourBoardView.h"
#include "views/table/cards/ChieftainsHandView.h"
#include "views/table/cards/PlayerHandView.h"
#include "views/table/monument/MonumentBarView.h"

namespace tg
{

using enum PlayerActionEvent;

namespace
{
// Gives the text ID, not the text itself. SetCardAction shares the entry of PlayHero, and a
// decision without an entry, None included, gets TXT_Empty.
const char* InstructionFor(PlayerActionEvent p_decision)
{
    switch (p_decision)
    {
    case SetCardAction:
    case PlayHero: return "TXT_Step_ChooseCard";
    case PlayFromDiscard: return "TXT_Step_PlayFromDiscard";
    case Clone: return "TXT_Step_ChooseClone";
    case PayDebts: return "TXT_Step_Debts";
    case PickHero: return "TXT_Step_Pick";
    default: return "TXT_Empty";
    }
}
} // namespace

void PlayerView::OnEnable()
{
    // The base class goes first; a panel chosen while the screen was inactive is then opened.
    BasePlayerView::OnEnable();
    OpenPendingPanel();
}

void PlayerView::RegisterView()
{
    leftNeighbourBoardView().SetPlayer(player()->LeftNeighbour());
    rightNeighbourBoardView().SetPlayer(player()->RightNeighbour());
    // The links come before the decision is fetched, so a decision already pending is picked up by
    // the call below and a later one by the event.
    Subscribe(true);
    UpdatePlayerAction(player()->GetNextPlayerActionEventToResolve());
    // If the game is already over, UpdatePlayerAction has just shown the end buttons, so there is
    // no step action left to follow.
    if (!IsGameOver())
        FollowStepAction(ActionView::GAME_OVER, {this, &PlayerView::HandleGameOver});
    OpenPendingPanel();
}

void PlayerView::UnregisterView()
{
    Subscribe(false);
    // The table may go while its score button is held, and the release then never comes.
    HandleShowScoreButtonUp();
}

void PlayerView::Subscribe(bool p_subscribe)
{
    // One list serves both to link and to unlink, so an event added below is also removed. The
    // handler is generic because the events pass different arguments.
    const auto link = [&](auto& p_event, auto p_handler) {
        p_subscribe ? p_event.Add(this, p_handler) : p_event.Remove(this, p_handler);
    };
    link(playerBoard().OnDropCard, &PlayerView::HandlePlayCard);
    link(playerBoard().OnEnterZone, &PlayerView::DragCardInBoard);
    link(playerBoard().OnExitZone, &PlayerView::DragOutOfZone);
    link(monumentBarView().OnDropCard, &PlayerView::HandlePlayMonument);
    link(monumentBarView().OnEnterZone, &PlayerView::DragCardInMonument);
    link(monumentBarView().OnExitZone, &PlayerView::DragOutOfZone);
    for (DiscardZoneView* zone : {&leftDiscardZone(), &rightDiscardZone()})
    {
        link(zone->OnPlayerActionChoice, &PlayerView::HandlePlayerActionChoice);
        link(zone->OnEnterZone, &PlayerView::DragCardInDiscard);
        link(zone->OnExitZone, &PlayerView::DragOutOfZone);
    }

    link(quickAccessBar().showScoresBtn().OnBouttonDown, &PlayerView::HandleShowScoreButtonDown);
    link(quickAccessBar().showScoresBtn().OnBouttonUp, &PlayerView::HandleShowScoreButtonUp);
    // The accessor makes the Chieftains button on first use, so this test also keeps Subscribe
    // from making one in a match without the extension.
    if (game() && game()->IsExtensionUsed(GameExtension::Chieftains))
    {
        link(quickAccessBar().showChieftainsBtn().OnBouttonDown, &PlayerView::HandleShowChieftainsButtonDown);
        link(quickAccessBar().showChieftainsBtn().OnBouttonUp, &PlayerView::HandleShowChieftainsButtonUp);
    }

    link(paymentChoicesView().OnPlayerActionChoice, &PlayerView::HandlePlayerActionChoice);
    link(paymentChoicesView().OnPlayerCancelChoice, &PlayerView::HandlePlayerCancel);
    link(actionValidationView().OnPlayerCancel, &PlayerView::HandlePlayerCancel);
    link(actionValidationView().OnPlayerAction, &PlayerView::HandlePlayerActionValidation);

    link(player()->OnWaitingForPlayerAction, &PlayerView::HandleOnWaitingForPlayerAction);
    link(player()->OnPlayerActionDone, &PlayerView::HandleOnPlayerActionDone);
}

bool PlayerView::IsGameOver() const
{
    // Without a step controller the game counts as still running. The final score step counts as
    // over, just like the game over step.
    const GameStepController* sequencer = GameStepController::Instance();
    return sequencer && (sequencer->CurrentGameStep() == GameStepType::GAME_OVER ||
                         sequencer->CurrentGameStep() == GameStepType::FINAL_SCORE);
}

// Which panel for which decision

void PlayerView::HandleOnWaitingForPlayerAction(PlayerActionEvent p_decision, int, bool)
{
    // The other two arguments are ignored; UpdatePlayerAction asks the player whether the decision
    // can be carried out.
    UpdatePlayerAction(p_decision);
}

// One finished action may leave another decision to resolve. When the answer is None, the waiting
// panel comes up.
void PlayerView::HandleOnPlayerActionDone() { UpdatePlayerAction(player()->GetNextPlayerActionEventToResolve()); }

void PlayerView::HandleGameOver(ActionView p_kind)
{
    ShowEndGameButtons();
    // The report comes after the buttons have been requested and passes back the kind received.
    ReportDone(p_kind);
}

void PlayerView::UpdatePlayerAction(PlayerActionEvent p_decision)
{
    // Any choice in progress is dropped before a new panel is picked, even when the game is over
    // or the decision turns out to be impossible.
    AbandonChoice();
    if (IsGameOver())
        return ShowEndGameButtons();
    // Stored before a panel is chosen, because ShowPlayerHand and ShowPayDebt read this field
    // rather than the parameter. The game over path returns earlier and leaves the previous value
    // in place.
    m_playerActionEvent = p_decision;
    if (!player()->CanRealizeAction(p_decision))
        return ShowActionImpossible(p_decision);

    if (p_decision == PayDebts)
        ShowPayDebt();
    else if (p_decision == None)
    {
        // Nothing is left to play, so the hand lets go of its dragged card before the waiting
        // panel is requested.
        playerHandView().ResetCardDragged();
        ShowPlayerWaiting();
    }
    else
    {
        ShowPlayerHand();
        // The handle keeps a second cleanup from starting while it still tests true.
        if (!m_clean)
            m_clean = StartRoutine(DelayedClean());
    }
    UpdateChieftainsHand();
}

void PlayerView::UpdateChieftainsHand()
{
    const bool drafting = game() && game()->Age() == AgeType::CHIEFTAINS;
    ChieftainsHandView& hand = chieftainsHandView();
    // Only a hand that is already active is refilled here; a hidden one is just activated by the
    // line below. Outside the Chieftains age the hand is hidden.
    if (drafting && hand.node().IsActiveSelf())
        hand.PupulateChieftainsHand();
    hand.node().SetActive(drafting);
}

Routine PlayerView::DelayedClean()
{
    // The wait puts the unloading one second after the hand was requested instead of in the same
    // call.
    co_await Seconds{1};
    ImageProxy::UnloadUnusedAssets();
}

// The action panels

bool PlayerView::OpenActionPanel(BasePlayerView& p_actionPanel)
{
    // The newest request replaces one still pending: if the hand and then the waiting panel are
    // requested on an inactive screen, only the waiting panel opens on enable.
    m_animatorToOpen = p_actionPanel.node().Get<Animator>();
    if (!m_animatorToOpen)
        return false;
    // On an inactive screen this does nothing and the request stays pending, yet the result is
    // still true.
    OpenPendingPanel();
    return true;
}

void PlayerView::OpenPendingPanel()
{
    // The exchange empties the field as the panel is handed over, so enabling the screen again
    // does not reopen an old panel.
    if (m_animatorToOpen && node().IsActiveInHierarchy())
        m_playerActions->OpenPanel(std::exchange(m_animatorToOpen, {}));
}

void PlayerView::CloseActionPanel() { m_playerActions->CloseCurrent(); }

void PlayerView::ComputeHand() { playerHandView().ComputePlayerAction(m_playerActionEvent); }

void PlayerView::ShowPlayerHand()
{
    monumentBarView().ComputeForPlayer(player());
    ComputeHand();
    if (OpenActionPanel(playerHandView()))
        Trace::TLogInfo(TAG, "Show Player Hand");
    UpdatePlayerMessage(m_playerActionEvent);
}

void PlayerView::ShowPlayerChoices()
{
    // True means the request was accepted, so the event can be raised before the panel is visible
    // if the screen is inactive.
    if (OpenActionPanel(paymentChoicesView()))
        OnShowPaymentChoices.Raise();
    SetPlayerMessageID("TXT_ChooseYourPayment");
}

void PlayerView::ShowPlayerValidation()
{
    if (OpenActionPanel(actionValidationView()))
        OnOpenValidationPanel.Raise();
    SetPlayerMessageID("TXT_ActionValidation");
}

void PlayerView::ShowPlayerWaiting()
{
    OpenActionPanel(playerWaitingView());
    SetPlayerMessageID("TXT_Step_WaitOthersPlayers");
}

void PlayerView::ShowPayDebt()
{
    // The debt is filled in before the panel is requested, since the request can open it at once.
    playerDebtView().InitializeDebt();
    OpenActionPanel(playerDebtView());
    UpdatePlayerMessage(m_playerActionEvent);
}

void PlayerView::ShowEndGameButtons()
{
    OpenActionPanel(buttonsEndGameView());
    SetPlayerMessageID("TXT_Step_GameOver");
}

void PlayerView::ShowActionImpossible(PlayerActionEvent p_decision)
{
    // The panel is told which decision failed before it opens. The message has its own text for
    // PlayFromDiscard and for Clone, and TXT_Empty for the rest.
    noActionPossibleView().SetPlayerActionEvent(p_decision);
    OpenActionPanel(noActionPossibleView());
    if (p_decision == PlayFromDiscard)
        SetPlayerMessageID("TXT_NoCardPlayableOnDiscard");
    else
        SetPlayerMessageID(p_decision == Clone ? "TXT_NoCloneAvailable" : "TXT_Empty");
}

// The message line

void PlayerView::UpdatePlayerMessage(PlayerActionEvent p_decision) { SetPlayerMessageID(InstructionFor(p_decision)); }

void PlayerView::SetPlayerMessageID(const std::string& p_stringID, bool p_force)
{
    // While messages are locked, an ordinary call is dropped, not queued: unlocking does not bring
    // the lost text back.
    if (p_force || !m_playerMessagesLocked)
        playerMessageView().SetMessage(p_stringID);
}

void PlayerView::SetPlayerMessageVisible(bool p_visible)
{
    // Tests the field instead of calling playerMessageView(), so changing the visibility does not
    // make the message view.
    if (m_playerMessage)
        m_playerMessage->SetMessageVisible(p_visible);
}

// The buttons that are held

void PlayerView::HandleShowScoreButtonDown()
{
    if (!m_showScoresObject)
        return;
    const int step = GameStepController::Instance()->CurrentGameStepIndex();
    // Scores are calculated at most once for consecutive presses in the same step: with 3 stored,
    // a press at step 4 calculates and stores 4, and a second press at step 4 only shows the
    // sheet.
    if (std::exchange(m_lastScoreUpdateStepIndex, step) != step)
        NetworkGameController::CalculCurrentScores();
    m_showScoresObject->SetActive(true);
}

void PlayerView::HandleShowScoreButtonUp()
{
    // Can run without a matching press, since UnregisterView calls it too; hiding a sheet that is
    // already hidden changes nothing.
    if (m_showScoresObject)
        m_showScoresObject->SetActive(false);
}

void PlayerView::HandleShowChieftainsButtonDown() { chieftainsHandView().node().SetActive(true); }

void PlayerView::HandleShowChieftainsButtonUp()
{
    // While the player has to pick a hero, the hand must outlast the release of the button. For
    // other decisions the release hides it.
    if (m_playerActionEvent != PickHero)
        chieftainsHandView().node().SetActive(false);
}

} // namespace tg
