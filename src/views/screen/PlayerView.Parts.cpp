/*
 * Creates the parts of the local player's screen on first use and keeps them for later calls.
 * InitView lays out the zones and then touches the getters to build the parts up front; after that
 * the same getters just return them. Three helpers share the work: LazySubView for ordinary views,
 * LazyInstance for parts with an explicit sorting order, and LazyPanel for action panels, which
 * start hidden. Setup that must happen once, such as subscribing to events, sits inside the branch
 * that creates the part.
 */
#include "views/screen/PlayerView.h"

#include "views/screen/GameView.h"
#include "views/screen/controls/InGameMenuView.h"
#include "views/screen/controls/QuickAccessBar.h"
#include "views/screen/panels/ActionValitationView.h"
#include "views/screen/panels/NoActionPossibleView.h"
#include "views/screen/panels/PayementChoicesView.h"
#include "views/screen/panels/PlayerDebtView.h"
#include "views/screen/panels/PlayerMessageView.h"
#include "views/screen/panels/PlayerWaitingView.h"
#include "views/screen/scores/GameOverView.h"
#include "views/table/ScreenType.h"
#include "views/table/bars/AgeInfosView.h"
#include "views/table/bars/InfoBarView.h"
#include "views/table/bars/MilitaryBarView.h"
#include "views/table/bars/SpecialPowersView.h"
#include "views/table/board/DiscardZoneView.h"
#include "views/table/board/NeighbourBoardView.h"
#include "views/table/cards/ChieftainsHandView.h"
#include "views/table/cards/PlayerHandView.h"
#include "views/table/monument/MonumentBarView.h"

namespace tg
{

namespace
{
// Both are orders within this view's sorting layer, with the menu button placed after the side
// boxes.
constexpr int SIDE_BOX_ORDER = 100;
constexpr int MENU_BUTTON_ORDER = 150;
} // namespace

void PlayerView::InitializeView()
{
    // Each zone needs a reference to the other, so both are created here, ahead of the calls in
    // InitView.
    leftDiscardZone().m_linkedZone = rightDiscardZone();
    rightDiscardZone().m_linkedZone = leftDiscardZone();
}

void PlayerView::InitView()
{
    // The zones get their anchors before the parts are built inside them. The opponents' views and
    // the menu object must already be in place, which GameView::PopulatePlayers sees to before it
    // calls this.
    ResizeForTarget();
    playerBoard();
    leftDiscardZone();
    rightDiscardZone();
    infoBarView();
    militaryBarView();
    specialPowersView();
    ButtonInGameMenuView();
    ageInfoView();
    quickAccessBar();
    leftNeighbourBoardView();
    rightNeighbourBoardView();
    chieftainsHandView();
    monumentBarView();
    paymentChoicesView();
    noActionPossibleView();
    actionValidationView();
    playerHandView();
    buttonsEndGameView();
    playerDebtView();
    playerWaitingView();
    playerMessageView();
}

void PlayerView::ResizeForTarget()
{
    Node& board = *m_playerBoardTransform;
    ScreenType::SetPlayerActionZoneAnchors(*m_playerActionsZone);
    ScreenType::SetPlayerInfosZoneAnchors(*m_playerInfosZone);
    // The board has to be placed before the calls below, which take it as their reference.
    ScreenType::SetPlayerBoardAnchors(board);
    ScreenType::SetLeftNeighborBoardAnchors(*m_leftNeighborBoardTransform, board);
    ScreenType::SetRightNeighborBoardAnchors(*m_rightNeighborBoardTransform, board);
    for (Node* zone : {m_monumentBarTransform, m_playerBarsZone})
    {
        // The two bars take the board's left and right edges and keep their own height. With a
        // board from x 0.2 to 0.8, a bar anchored from y 0 to 0.1 ends up spanning (0.2, 0) to
        // (0.8, 0.1).
        zone->SetAnchorMin({board.AnchorMin().x, zone->AnchorMin().y});
        zone->SetAnchorMax({board.AnchorMax().x, zone->AnchorMax().y});
    }
}

// The table

template <class T> T& PlayerView::LazyInstance(Ref<T>& p_part, const Template& p_template, Node& p_parent, int p_order)
{
    if (!p_part)
    {
        p_part = Instantiate<T>(p_template, p_parent);
        // The layer and order are applied at creation, so p_order has no effect on a part that
        // already exists.
        p_part->SetDefaultSortingLayerValues(sortingLayerID(), p_order);
    }
    return *p_part;
}

PlayerBoardView& PlayerView::playerBoard()
{
    return LazySubView(m_playerBoard, m_playerBoardTemplate, *m_playerBoardTransform);
}

DiscardZoneView& PlayerView::leftDiscardZone()
{
    return LazySubView(m_leftDiscardZone, m_discardZoneTemplate, *m_leftDiscardTransform);
}

DiscardZoneView& PlayerView::rightDiscardZone()
{
    return LazySubView(m_rightDiscardZone, m_discardZoneTemplate, *m_rightDiscardTransform);
}

InfoBarView& PlayerView::infoBarView() { return LazySubView(m_infoBarView, m_infoBarTemplate, *m_infoBarTransform); }

MilitaryBarView& PlayerView::militaryBarView()
{
    return LazySubView(m_militaryBarView, m_militaryBarTemplate, *m_militaryBarTransform);
}

SpecialPowersView& PlayerView::specialPowersView()
{
    return LazySubView(m_specialPowersView, m_specialPowersBarTemplate, *m_specialPowersBarTransform);
}

PlayerMessageView& PlayerView::playerMessageView()
{
    return LazySubView(m_playerMessage, m_messageZoneTemplate, *m_messageZoneTransform);
}

ButtonInGameMenuView& PlayerView::ButtonInGameMenuView()
{
    return LazyInstance(m_buttonInGameMenuView, m_inGameButtonSettingsTemplate, *m_inGameButtonSettingsParent,
                        MENU_BUTTON_ORDER);
}

void PlayerView::SetMenuObject(Node* p_menu)
{
    m_inGameMenuObject = p_menu;
    // The getter creates the button if needed, so this may be called before InitView, as GameView
    // does.
    ButtonInGameMenuView().m_gameMenuGO = p_menu;
}

AgeInfosView& PlayerView::ageInfoView()
{
    // The player is passed on at creation, so it must be bound before the first call.
    if (!m_ageInfoView)
        LazyInstance(m_ageInfoView, m_ageInfosTemplate, *m_ageInfosTransform, SIDE_BOX_ORDER).SetPlayer(player());
    return *m_ageInfoView;
}

QuickAccessBar& PlayerView::quickAccessBar()
{
    return LazyInstance(m_quickAccessBar, m_quickAccessBarTemplate, *m_quickAccessBarTransform, SIDE_BOX_ORDER);
}

NeighbourBoardView& PlayerView::leftNeighbourBoardView()
{
    return LazyNeighbour(m_leftNeighbourBoard, *m_leftNeighborBoardTransform, false);
}

NeighbourBoardView& PlayerView::rightNeighbourBoardView()
{
    return LazyNeighbour(m_rightNeighbourBoard, *m_rightNeighborBoardTransform, true);
}

NeighbourBoardView& PlayerView::LazyNeighbour(Ref<NeighbourBoardView>& p_board, Node& p_parent, bool p_isRight)
{
    if (!p_board)
    {
        p_board = Instantiate<NeighbourBoardView>(m_neighborBoardTemplate, p_parent);
        // The opponent is looked up once, when the board is made. If the opponents were not seated
        // yet, the lookup would give null and later calls would not repeat it. p_isRight chooses
        // both the neighbour and the side to which the board is anchored.
        if (m_gameView)
            p_board->SetOpponentView(p_isRight ? m_gameView->GetRightNeighbourgOpponentView()
                                               : m_gameView->GetLeftNeighbourgOpponentView());
        p_board->SetAnchoredRight(p_isRight);
    }
    return *p_board;
}

ChieftainsHandView& PlayerView::chieftainsHandView()
{
    if (!m_chieftainsHand)
    {
        // Taken out of the children that follow this view's sorting layer, because it is given a
        // layer of its own on the next line. It starts hidden.
        RemoveSortingLayerChild(LazySubView(m_chieftainsHand, m_chieftainsHandTemplate, *m_chieftainsHandTransform));
        m_chieftainsHand->SetSortingLayer(SortingLayer::ChieftainsHand, 0);
        m_chieftainsHand->node().SetActive(false);
    }
    return *m_chieftainsHand;
}

MonumentBarView& PlayerView::monumentBarView()
{
    if (!m_monumentBar)
    {
        // The flag is set before InitialiseSteps, so it is already known when the steps are set
        // up.
        LazySubView(m_monumentBar, m_monumentBarTemplate, *m_monumentBarTransform).m_isPlayerMonument = true;
        m_monumentBar->InitialiseSteps();
    }
    return *m_monumentBar;
}

// The action panels

template <class T> T& PlayerView::LazyPanel(Ref<T>& p_panel, const Template& p_template)
{
    // Hidden at creation and not on later calls, so fetching a panel that is open does not close
    // it. This lets AskForPaymentChoice and the others use the getters at any moment.
    if (!p_panel)
        LazySubView(p_panel, p_template, *m_playerActionTransform).node().SetActive(false);
    return *p_panel;
}

PayementChoicesView& PlayerView::paymentChoicesView() { return LazyPanel(m_paymentChoicesView, m_commerceTemplate); }

NoActionPossibleView& PlayerView::noActionPossibleView()
{
    return LazyPanel(m_noActionPossibleView, m_actionImpossibleTemplate);
}

ActionValitationView& PlayerView::actionValidationView()
{
    return LazyPanel(m_actionValidationView, m_validationTemplate);
}

PlayerHandView& PlayerView::playerHandView() { return LazyPanel(m_playerHandView, m_playerHandTemplate); }

PlayerWaitingView& PlayerView::playerWaitingView() { return LazyPanel(m_playerWaitingView, m_waitingPlayersTemplate); }

ButtonsEndGameView& PlayerView::buttonsEndGameView()
{
    if (!m_endGameView)
    {
        // The buttons' events are raised again as this view's own, so GameView can listen to
        // PlayerView without knowing this panel. Subscribing inside the branch matters: outside
        // it, each call to the getter would add another handler, and one click would be passed on
        // several times.
        LazyPanel(m_endGameView, m_endGameButtonsTemplate);
        m_endGameView->OnLeaveGame.Add(this, [this] { OnLeaveGame.Raise(); });
        m_endGameView->OnShowFinalScore.Add(this, [this] { OnShowFinalScore.Raise(); });
    }
    return *m_endGameView;
}

PlayerDebtView& PlayerView::playerDebtView()
{
    // Subscribed at creation for the same reason, since a second handler would pay the debt twice.
    if (!m_debtView)
        LazyPanel(m_debtView, m_debtViewTemplate).OnPayDebt.Add(this, &PlayerView::HandlePayDebt);
    return *m_debtView;
}

} // namespace tg
