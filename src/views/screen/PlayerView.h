/*
 * Declares the screen through which the local player sees and answers decisions. Outside code
 * reaches the table parts and panels through accessors, while the private Ref fields behind them
 * hold the instances. The stored decision, the pending panel and the message lock are the state
 * that the panel methods share, so a panel change should go through UpdatePlayerAction or
 * OpenActionPanel. The private handlers receive the events linked by Subscribe and either change
 * the panel, change the message or carry a choice further.
 */
#pragma once

#include "rules/model/CardAction.h"
#include "rules/model/PlayerAction.h"
#include "views/BasePlayerView.h"

namespace tg
{

// Forward declarations are enough here because the types appear only in pointers, references and
// Ref. A source file that calls into one of them has to include its header.
class ActionValitationView;
class AgeInfosView;
class Animator;
class ButtonInGameMenuView;
class ButtonsEndGameView;
class CardView;
class ChieftainsHandView;
class DiscardZoneView;
class DragAndDropZone;
class GameView;
class InfoBarView;
class MilitaryBarView;
class MonumentBarView;
class NeighbourBoardView;
class NoActionPossibleView;
class PayementChoicesView;
class PlayerBoardView;
class PlayerDebtView;
class PlayerHandView;
class PlayerMessageView;
class PlayerWaitingView;
class QuickAccessBar;
class ScreenManager;
class SpecialPowersView;

/// The local player's screen. It shows the panel that the pending decision calls for, and is the only view that turns
/// a choice into one of the player's human actions.
class PlayerView final : public BasePlayerView
{
public:
    static constexpr const char* TAG = "TG-PlayerView";

    /// Lays the screen out and makes every part; once the opponents' views exist.
    void InitView();
    void ResizeForTarget();

    // The parts of the table, each made on first use
    PlayerBoardView& playerBoard();
    DiscardZoneView& leftDiscardZone();
    DiscardZoneView& rightDiscardZone();
    InfoBarView& infoBarView();
    MilitaryBarView& militaryBarView();
    SpecialPowersView& specialPowersView();
    // The method bears the name of its return type, which hides the class name inside PlayerView;
    // hence the tg:: in front of the type, here and on the field.
    tg::ButtonInGameMenuView& ButtonInGameMenuView();
    AgeInfosView& ageInfoView();
    QuickAccessBar& quickAccessBar();
    NeighbourBoardView& leftNeighbourBoardView();
    NeighbourBoardView& rightNeighbourBoardView();
    ChieftainsHandView& chieftainsHandView();
    MonumentBarView& monumentBarView();
    PlayerMessageView& playerMessageView();

    // The action panels, likewise; at most one is open
    PayementChoicesView& paymentChoicesView();
    NoActionPossibleView& noActionPossibleView();
    ActionValitationView& actionValidationView();
    PlayerHandView& playerHandView();
    ButtonsEndGameView& buttonsEndGameView();
    PlayerDebtView& playerDebtView();
    PlayerWaitingView& playerWaitingView();

    Node* menuObject() const { return m_inGameMenuObject; }
    void SetMenuObject(Node* p_menu);
    /// The decision on show.
    PlayerActionEvent playerActionEvent() const { return m_playerActionEvent; }
    // True in the final score step as well as in the game over step.
    bool IsGameOver() const;
    bool showValidationPanel() const;

    /// On an inactive screen the panel waits until the screen is enabled. False for a view that is no panel.
    bool OpenActionPanel(BasePlayerView& p_actionPanel);
    // Closes the manager's current panel only. A panel still waiting for the screen to be enabled
    // stays pending and opens then.
    void CloseActionPanel();
    // The entry point for a new decision: it stores the decision, then chooses the panel and, in
    // most cases, the message. Calling one of the Show methods directly leaves the stored decision
    // unchanged.
    void UpdatePlayerAction(PlayerActionEvent p_decision);
    // Also recomputes the monument bar and the hand, both before the panel is requested. The
    // instruction comes from the stored decision, so that must be up to date.
    void ShowPlayerHand();
    void ShowPlayerChoices();
    void ShowPlayerValidation();
    void ShowPlayerWaiting();
    void ShowPayDebt();
    void ShowEndGameButtons();
    // Works from its argument, not from the stored decision.
    void ShowActionImpossible(PlayerActionEvent p_decision);
    /// Refills the hand without opening it.
    void ComputeHand();
    // Switches off the parent of the panels without asking the manager to close anything, so the
    // manager's current panel is not changed by this call.
    void HidePlayerCenterActionZone() { m_playerActionTransform->SetActive(false); }
    void ShowPlayerCenterActionZone() { m_playerActionTransform->SetActive(true); }

    // Looks up the instruction for the decision and sends it unforced, so the message lock
    // applies.
    void UpdatePlayerMessage(PlayerActionEvent p_decision);
    // p_force gets a text past m_playerMessagesLocked for this one call; the lock itself stays as
    // it is.
    void SetPlayerMessageID(const std::string& p_stringID, bool p_force = false);
    // Has no effect until the message view has been made.
    void SetPlayerMessageVisible(bool p_visible);

    // For the tutorial
    Event<> OnShowPaymentChoices;
    Event<> OnPlayerMakeChoice;
    Event<> OnPlayerCancelChoices;
    // Raised once the validation panel has been requested, which on an inactive screen is before
    // it opens.
    Event<> OnOpenValidationPanel;
    // From the end-of-game buttons
    Event<> OnLeaveGame;
    Event<> OnShowFinalScore;

    /// Only a forced message gets through.
    bool m_playerMessagesLocked = false;
    // These two are set by the root view.
    Ref<GameView> m_gameView;
    // May be unset: the score button handlers then do nothing, and no scores are calculated.
    Ref<Node> m_showScoresObject;

    Ref<Node> m_playerActionsZone, m_playerInfosZone, m_playerBarsZone;
    Ref<Node> m_leftNeighborBoardTransform, m_rightNeighborBoardTransform;
    Template m_neighborBoardTemplate;
    Ref<Node> m_playerBoardTransform;
    Template m_playerBoardTemplate;
    Ref<Node> m_leftDiscardTransform, m_rightDiscardTransform;
    Template m_discardZoneTemplate;
    Ref<Node> m_messageZoneTransform;
    Template m_messageZoneTemplate;
    Ref<Node> m_infoBarTransform;
    Template m_infoBarTemplate;
    Ref<Node> m_militaryBarTransform;
    Template m_militaryBarTemplate;
    Ref<Node> m_specialPowersBarTransform;
    Template m_specialPowersBarTemplate;
    Ref<Node> m_monumentBarTransform;
    Template m_monumentBarTemplate;
    Ref<Node> m_ageInfosTransform;
    Template m_ageInfosTemplate;
    Ref<Node> m_quickAccessBarTransform;
    Template m_quickAccessBarTemplate;
    Ref<Node> m_chieftainsHandTransform;
    Template m_chieftainsHandTemplate;
    Ref<Node> m_inGameButtonSettingsParent;
    Template m_inGameButtonSettingsTemplate;

    /// The parent of the action panels, and their manager.
    Ref<Node> m_playerActionTransform;
    // Used without a null test when a panel opens or closes, so it must be set before the first
    // panel is requested on an active screen.
    Ref<ScreenManager> m_playerActions;
    Template m_playerHandTemplate;
    Template m_commerceTemplate;
    Template m_validationTemplate;
    Template m_endGameButtonsTemplate;
    Template m_debtViewTemplate;
    Template m_waitingPlayersTemplate;
    Template m_actionImpossibleTemplate;

private:
    // PlayerView.Parts.cpp
    void InitializeSortingLayerChildren() override {}
    void InitializeView() override;
    // A template whose body is kept in the source file named above, so new calls to it belong
    // there and not in other files.
    template <class T> T& LazyPanel(Ref<T>& p_panel, const Template& p_template);
    /// A part that follows neither this view's player nor its order.
    template <class T> T& LazyInstance(Ref<T>& p_part, const Template& p_template, Node& p_parent, int p_order);
    NeighbourBoardView& LazyNeighbour(Ref<NeighbourBoardView>& p_board, Node& p_parent, bool p_isRight);

    // PlayerView.cpp
    void OnEnable() override;
    // Runs with a player present, as it reads both neighbours from player() at once.
    // UnregisterView is its counterpart and needs the same player to unlink its events.
    void RegisterView() override;
    void UnregisterView() override;
    // True links and false unlinks. A new event belongs in this one method, or it would stay
    // linked after the view is unregistered.
    void Subscribe(bool p_subscribe);
    // May be called at any time: it does nothing without a pending panel or on an inactive screen.
    void OpenPendingPanel();
    void UpdateChieftainsHand();
    Routine DelayedClean();
    // The index and the flag are there to match the event's arguments; the handler uses only the
    // decision.
    void HandleOnWaitingForPlayerAction(PlayerActionEvent p_decision, int p_index, bool p_possible);
    void HandleOnPlayerActionDone();
    void HandleGameOver(ActionView p_kind);
    void HandleShowScoreButtonDown();
    void HandleShowScoreButtonUp();
    void HandleShowChieftainsButtonDown();
    void HandleShowChieftainsButtonUp();

    // PlayerView.Choices.cpp
    void HandlePlayCard(CardView* p_cardView, DragAndDropZone& p_dropZone);
    void HandlePlayMonument(CardView* p_cardView, MonumentBarView& p_monumentView, DragAndDropZone& p_dropZone);
    void HandlePlayerActionChoice(CardView* p_cardView, const CardAction& p_cardAction);
    void HandlePlayerActionValidation(CardView* p_cardView, const CardAction& p_cardAction);
    void HandlePlayerCancel(CardView* p_cardView);
    void HandlePayDebt(int p_count);
    void PlayPayableAction(CardView& p_cardView, CardActionType p_actionType, const Payment& p_bestPayment,
                           const std::vector<Payment>& p_payments, DragAndDropZone& p_dropZone);
    void AskForPaymentChoice(CardView& p_cardView, CardActionType p_actionType, std::vector<Payment> p_payments,
                             int p_powerChoice);
    void ValidatePlayerAction(CardView* p_cardView, const CardAction& p_cardAction, DragAndDropZone* p_dropZone);
    void ExecuteAction(const CardAction& p_cardAction);
    void AbandonChoice();
    void DragCardInBoard(CardView* p_cardView);
    void DragCardInMonument(CardView* p_cardView, const Payment& p_monumentBestPayment);
    // Replaces the instruction while a card is over a discard zone; DragOutOfZone ends this.
    void DragCardInDiscard() { SetPlayerMessageID("TXT_Step_Trash"); }
    // Shared by the board, the monument bar and both discard zones. It derives the text again from
    // the stored decision, so nobody has to remember the message shown before the drag.
    void DragOutOfZone() { UpdatePlayerMessage(m_playerActionEvent); }

    // These fields stay null until the matching accessor first runs. Use the accessor when the
    // part is needed, and test the field when it must not be made just for the call.
    Ref<PlayerBoardView> m_playerBoard;
    Ref<DiscardZoneView> m_leftDiscardZone, m_rightDiscardZone;
    Ref<InfoBarView> m_infoBarView;
    Ref<MilitaryBarView> m_militaryBarView;
    Ref<SpecialPowersView> m_specialPowersView;
    Ref<tg::ButtonInGameMenuView> m_buttonInGameMenuView;
    Ref<AgeInfosView> m_ageInfoView;
    Ref<QuickAccessBar> m_quickAccessBar;
    Ref<NeighbourBoardView> m_leftNeighbourBoard, m_rightNeighbourBoard;
    Ref<ChieftainsHandView> m_chieftainsHand;
    Ref<MonumentBarView> m_monumentBar;
    Ref<PlayerMessageView> m_playerMessage;
    Ref<PayementChoicesView> m_paymentChoicesView;
    Ref<NoActionPossibleView> m_noActionPossibleView;
    Ref<ActionValitationView> m_actionValidationView;
    Ref<PlayerHandView> m_playerHandView;
    Ref<ButtonsEndGameView> m_endGameView;
    Ref<PlayerDebtView> m_debtView;
    Ref<PlayerWaitingView> m_playerWaitingView;

    // The panel still to be opened. It holds one request at most, and is emptied when the manager
    // receives it.
    Ref<Animator> m_animatorToOpen;
    Ref<Node> m_inGameMenuObject;
    // Not updated once the game is over, so it then still holds the last decision; ask
    // IsGameOver() first.
    PlayerActionEvent m_playerActionEvent = PlayerActionEvent::None;
    // The step index of the last press on the score button. It starts at 0, so a first press at
    // step index 0 shows the sheet without calculating.
    int m_lastScoreUpdateStepIndex = 0;
    // Kept so that UpdatePlayerAction can tell whether a cleanup has already been started.
    RoutineHandle m_clean;
};

} // namespace tg
