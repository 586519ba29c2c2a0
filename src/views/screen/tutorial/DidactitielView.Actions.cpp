/*
 * Turns the tutorial's actions into changes on the screen. ExecuteUIAction offers an action to
 * five handlers in turn: three lift parts to the front, one switches parts or modes, and one has
 * the hand mime a gesture. Each handler picks out its own actions and ignores the rest. They look
 * their views up again at each call, through the player view and the game view, and they share the
 * way of finding the next card to play.
 */
#include "views/screen/tutorial/DidactitielView.h"

#include "rules/state/TG_Player.h"
#include "views/screen/GameView.h"
#include "views/screen/PlayerView.h"
#include "views/screen/controls/QuickAccessBar.h"
#include "views/screen/help/PopupHelpView.h"
#include "views/screen/panels/PlayerDebtView.h"
#include "views/screen/scores/PlayerScoreView.h"
#include "views/screen/scores/ScoresView.h"
#include "views/screen/transitions/WarOpponentView.h"
#include "views/screen/transitions/WarTransitionView.h"
#include "views/table/bars/AgeInfosView.h"
#include "views/table/bars/ElementCountView.h"
#include "views/table/bars/InfoBarView.h"
#include "views/table/bars/MilitaryBarView.h"
#include "views/table/bars/SpecialPowersView.h"
#include "views/table/board/DiscardView.h"
#include "views/table/board/DiscardZoneView.h"
#include "views/table/board/NeighbourBoardView.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/ChainToView.h"
#include "views/table/cards/ChieftainsHandView.h"
#include "views/table/cards/CostView.h"
#include "views/table/cards/PlayerHandView.h"
#include "views/table/monument/MonumentBarView.h"
#include "views/table/monument/MonumentStepView.h"
#include "views/table/opponent/LastActionBarView.h"
#include "views/table/opponent/OpponentView.h"
#include "views/table/opponent/SmartBarView.h"

namespace tg
{

using enum TutoAction;
using enum DidactitielView::HighlightType;

namespace
{

// A null card or step gives a null cost view instead of being dereferenced, so the cases below can
// pass on a lookup that found nothing.
template <class View> CostView* CostOf(View* p_view) { return p_view ? &p_view->costView() : nullptr; }

// The shield counter sits inside the opponent's info bar, so a neighbour without a view has to be
// caught before the chain of getters starts.
ElementCountView* ShieldsOf(OpponentView* p_view)
{
    return p_view ? &p_view->infoBarView().shieldCountView() : nullptr;
}

} // namespace

void DidactitielView::ExecuteUIAction(TutoAction p_action)
{
    // No handler tells whether it dealt with the action, so all five run each time. A new action
    // therefore needs a case in just one of them; a case in two would have both effects, in this
    // order.
    for (const auto kind : {&DidactitielView::LiftOwn, &DidactitielView::LiftOthers, &DidactitielView::LiftResults,
                            &DidactitielView::SwitchPart, &DidactitielView::Mime})
        (this->*kind)(p_action);
}

void DidactitielView::LiftOwn(TutoAction p_action)
{
    // These four are fetched before the switch, even for actions that belong to another handler,
    // so the player view must be available whatever the action is.
    PlayerView& screen = playerView();
    MonumentBarView& monument = screen.monumentBarView();
    PlayerBoardView& board = screen.playerBoard();
    PlayerHandView& hand = screen.playerHandView();
    switch (p_action)
    {
    // The second argument selects the kind of highlight: the monument and its steps are lifted
    // with Simple, their costs with Flashing.
    case SHOW_PLAYER_MONUMENT: return MoveFront(&monument, Simple);
    case SHOW_PLAYER_MONUMENT_COSTS: return MoveFront(monument.GetMonumentStepsCostViews(), Flashing);
    case SHOW_PLAYER_NEXT_MONUMENT: return MoveFront(monument.CurrentStepView(), Simple);
    case SHOW_PLAYER_NEXT_MONUMENT_COST: return MoveFront(CostOf(monument.CurrentStepView()), Flashing);
    case SHOW_LAST_STEP_MONUMENT_BUILD: return MoveFront(monument.LastStepView(), Simple);

    case SHOW_PLAYER_BOARD: return MoveFront(board.GetMiniCardsViews(), Simple);
    case SHOW_PLAYER_CHAINCARDS_ON_BOARD: return MoveFront(board.GetChainToCardsViews(), Flashing);
    case SHOW_PLAYER_BOARD_LASTPLAYED:
        // The last entry of the board is taken as the card played last, so with three cards the
        // third one is lifted. The test for an empty board has to come first, since back() needs
        // at least one entry.
        if (const TG_Player* player = screen.player(); player && !player->Board().empty())
            MoveFront(board.GetCardView(player->Board().back()), Simple);
        return;

    case SHOW_PLAYER_HAND: return MoveFront(&hand, Simple);
    case SHOW_PLAYER_HAND_COSTS: return MoveFront(hand.GetCardsCostViews(), Flashing);
    case SHOW_CHAINAGES_ON_HAND: return MoveFront(hand.GetChainToViews(), Flashing);
    // Guild cards are found by their colour, so this goes through an element and not through a
    // list of views.
    case SHOW_GUILDS_IN_HAND: return EnlightCardsInHandByColor(Element::Purple);
    // The highlight is PlayCard, the same type that HAND_PLAYCARD gives its gesture in Mime, while
    // the cost of the same card merely flashes.
    case SHOW_PLAYER_NEXT_CARD_TO_PLAY: return MoveFront(GetNextCardViewToPlayInHand(), PlayCard);
    case SHOW_PLAYER_NEXT_CARD_TO_PLAY_COST: return MoveFront(CostOf(GetNextCardViewToPlayInHand()), Flashing);
    case SHOW_CHIEFTAINS_HAND: return MoveFront(&screen.chieftainsHandView(), Simple);

    case SHOW_GOLD: return MoveFront(&screen.infoBarView().coinCountView(), Flashing);
    case SHOW_PLAYER_SHIELDS: return MoveFront(&screen.infoBarView().shieldCountView(), Flashing);
    case SHOW_DIPLOMACY_TOKEN: return MoveFront(&screen.infoBarView().diplomacyCountView(), Flashing);
    case SHOW_PLAYER_MILITARY_TOKEN:
        // Victory and defeat tokens are two separate views, so this one action makes two lifts.
        MoveFront(screen.militaryBarView().victoryTokensView(), Flashing);
        return MoveFront(screen.militaryBarView().defeatTokensView(), Flashing);
    case SHOW_PLAYER_SPECIAL_BAR: return MoveFront(&screen.specialPowersView(), Flashing);
    case SHOW_PLAYER_DEBT_PAYMENT: return MoveFront(&screen.playerDebtView(), Simple);
    case SHOW_BUTTON_SCORE: return MoveFront(&screen.quickAccessBar().showScoresBtn(), Flashing);
    case SHOW_BUTTON_CHIEFTAINS: return MoveFront(&screen.quickAccessBar().showChieftainsBtn(), Flashing);
    case SHOW_DISCARD: return MoveFront(&screen.ageInfoView().discardView(), Flashing);
    case SHOW_AGE_INFOS: return MoveFront(&screen.ageInfoView().currentAgeView(), Flashing);
    // Actions of the other handlers arrive here as a matter of course, so an unmatched one is not
    // an error.
    default: return;
    }
}

void DidactitielView::LiftOthers(TutoAction p_action)
{
    GameView& table = gameView();
    switch (p_action)
    {
    case SHOW_OPPONENTS: return MoveFront(table.GetOpponentsViews(), Simple);
    case SHOW_OPPONENTS_SMARTBAR: return MoveFront(GetOpponentsSmartbarsViews(), Simple);
    case SHOW_OPPONENTS_LAST_ACTION: return MoveFront(GetOpponentsLastActionssViews(), Simple);
    case SHOW_OPPONENTS_GOLD: return MoveFront(GetOpponentsGoldCountViews(), Flashing);
    case SHOW_OPPONENTS_BOARDS: return MoveFront(GetOpponentsBoardViews(), Simple);
    case SHOW_NO_NEIGHBOURS_OPPONENT: return MoveFront(GetNoNeighbourOpponentsViews(), Simple);

    case SHOW_NEIGHBOUR_BOARD: return MoveFront(GetNeighboursBoardViews(), Simple);
    case SHOW_NEIGHBOUR_BOARD_RESOURCES: return MoveFront(GetNeighboursBoardResourcesViews(), Simple);
    case SHOW_NEIGHBOUR_RED_CARDS: return MoveFront(GetNeighboursBoardRedCardsViews(), Flashing);
    // The neighbours' boards belong to the player view, whereas their shields and monument are
    // reached through the opponent views of the game view.
    case SHOW_LEFT_NEIGHBOUR_BOARD: return MoveFront(&playerView().leftNeighbourBoardView(), Simple);
    case SHOW_RIGHT_NEIGHBOUR_BOARD_RESOURCES:
        return MoveFront(playerView().rightNeighbourBoardView().GetResourcesCardsViews(), Simple);
    case SHOW_LEFT_NEIGHBOUR_SHIELDS: return MoveFront(ShieldsOf(table.GetLeftNeighbourgOpponentView()), Flashing);
    case SHOW_RIGHT_NEIGHBOUR_SHIELDS: return MoveFront(ShieldsOf(table.GetRightNeighbourgOpponentView()), Flashing);
    case SHOW_LEFT_NEIGHBOUR__MONUMENT:
        // The monument bar lies two getters below the neighbour's view, so nothing is lifted when
        // there is no such view.
        if (OpponentView* left = table.GetLeftNeighbourgOpponentView())
            MoveFront(left->smartBarView().monumentBarView(), Simple);
        return;
    default: return;
    }
}

void DidactitielView::LiftResults(TutoAction p_action)
{
    WarTransitionView& war = gameView().warTransitionView();
    // Takes from each card the part that p_part selects and lifts it, the left card first. The
    // parameter is generic because the callers pass both a lambda that returns a pointer and a
    // mem_fn that returns a reference to a member.
    const auto liftOfBoth = [&](auto p_part) {
        // Asking for a card makes it if it does not exist yet, so both cards exist from here on,
        // even if the right one has not had its turn.
        for (WarOpponentView* opponent : {&war.leftOpponentView(), &war.rightOpponentView()})
            MoveFront(p_part(*opponent), Simple);
    };
    switch (p_action)
    {
    case SHOW_WAR_SHIELDS:
        // Three counters come forward in all: the local player's own, then one on each card.
        MoveFront(&war.playerShieldCountView(), Simple);
        return liftOfBoth([](WarOpponentView& p_view) { return &p_view.elementCountView(); });
    // A mem_fn made from a data member returns that member of the card it is called with, so these
    // two cases need no lambda.
    case SHOW_WAR_TEXT_RESULT: return liftOfBoth(std::mem_fn(&WarOpponentView::m_textResultSortingLayer));
    case SHOW_WAR_TOKEN: return liftOfBoth(std::mem_fn(&WarOpponentView::m_tokenSortingLayer));

    case SHOW_SCORE:
        // The sheet is looked up below its node at each call, and nothing happens while that node
        // is not set.
        if (const Node* sheet = playerView().m_showScoresObject)
            MoveFront(sheet->GetInChildren<ScoresView>(), Simple);
        return;
    // Lifts the score view that the tutorial holds itself, unlike the case above, which looks for
    // the sheet under the player view.
    case SHOW_SCORES: return MoveFront(m_playerScoreView, Simple);
    case SHOW_MILITARY_SCORE: return MoveScoreThemeFront(ScoreTheme::Military);
    case SHOW_GOLD_SCORE: return MoveScoreThemeFront(ScoreTheme::Money);
    case SHOW_MONUMENT_SCORE: return MoveScoreThemeFront(ScoreTheme::Monument);
    case SHOW_CIVIL_SCORE: return MoveScoreThemeFront(ScoreTheme::Civil);
    case SHOW_COMMERCE_SCORE: return MoveScoreThemeFront(ScoreTheme::Commerce);
    case SHOW_GUILDS_SCORE: return MoveScoreThemeFront(ScoreTheme::Guilds);
    case SHOW_SCIENTIST_SCORE: return MoveScoreThemeFront(ScoreTheme::Scientist);
    default: return;
    }
}

void DidactitielView::SwitchPart(TutoAction p_action)
{
    GameView& table = gameView();
    PlayerView& screen = playerView();
    // The direction is read from the action's name: ENABLE_PLAYER_GOLD gives true and
    // DISABLE_PLAYER_GOLD gives false. The names are thus part of the behaviour, and renaming an
    // enumerator can reverse what it does. ACTIVE_OPPONENTS_BOARDS gives false as well, which is
    // why the ACTIVE cases do not use this value.
    const bool on = ToString(p_action).starts_with("ENABLE");
    const auto turn = [on](Node& p_part) { p_part.SetActive(on); };
    switch (p_action)
    {
    // The two labels of a pair share one body, because the flag already tells them apart.
    case ENABLE_OPPONENTS:
    case DISABLE_OPPONENTS: return turn(*table.m_opponentTransform);
    case ENABLE_PLAYER_VIEW:
    case DISABLE_PLAYER_VIEW: return turn(screen.node());
    case ENABLE_PLAYER_BOARD:
    case DISABLE_PLAYER_BOARD: return turn(screen.playerBoard().node());
    case ENABLE_PLAYER_GOLD:
    case DISABLE_PLAYER_GOLD: return turn(screen.infoBarView().coinCountView().node());
    case ENABLE_PLAYER_SHIELDS:
    case DISABLE_PLAYER_SHIELDS: return turn(screen.infoBarView().shieldCountView().node());
    case ENABLE_BUTTONS_PANEL:
    case DISABLE_BUTTONS_PANEL: return turn(screen.quickAccessBar().node());
    case ENABLE_AGE_INFOS_PANEL:
    case DISABLE_AGE_INFOS_PANEL: return turn(screen.ageInfoView().node());
    case ENABLE_NEIGHBOURS_BOARD:
    case DISABLE_NEIGHBOURS_BOARD:
        // One action covers both neighbours, so their boards are switched together.
        turn(screen.leftNeighbourBoardView().node());
        return turn(screen.rightNeighbourBoardView().node());
    case ENABLE_PLAYER_MESSAGE:
    case DISABLE_PLAYER_MESSAGE: return screen.SetPlayerMessageVisible(on);
    case ENABLE_SWAP_SMARTBAR:
    case DISABLE_SWAP_SMARTBAR: return SetSmartBarsInteractable(on);
    case ENABLE_POPUP_HELP:
    // Only the permission changes here; the pop-up is a singleton and is reached without the two
    // views.
    case DISABLE_POPUP_HELP: PopupHelpView::Instance()->m_helpEnabled = on; return;
    // There is no DISABLE label beside this one, so the flag is true whenever this case is
    // reached.
    case ENABLE_SCORE:
        if (screen.m_showScoresObject)
            turn(*screen.m_showScoresObject);
        return;
    case ENABLE_SCORES:
        if (m_playerScoreView)
            m_playerScoreView->Show(true);
        return;

    case DISABLE_PLAYER_ACTIONS: return screen.HidePlayerCenterActionZone();
    case ACTIVE_OPPONENTS_BOARDS: return table.EnableOpponentsBoards();
    case DISABLE_OPPONENTS_BOARDS: return table.DisableOpponentsBoards();
    case CLOSE_OPPONENTS_BOARDS: return table.OpenAllOpponentsBoard(false, true);
    // The setter takes the opposite sense, so activating passes false and disabling passes true.
    case ACTIVE_PLAYERBOARD_COMPUTE: return screen.monumentBarView().SetDisableCompute(false);
    case DISABLE_PLAYERBOARD_COMPUTE: return screen.monumentBarView().SetDisableCompute(true);

    case SET_CARD_INTERACTION_ONE: return SetInteractionMode(CardsInteractionMode::OnlyOne);
    case SET_CARD_INTERACTION_ALL: return SetInteractionMode(CardsInteractionMode::All);
    case SET_CARD_INTERACTION_NONE: return SetInteractionMode(CardsInteractionMode::None);
    // Gives the table back to the player in one go: the interface is unlocked, player messages are
    // released and all cards may be used. The three SET_CARD_INTERACTION actions change the card
    // mode alone and leave m_freeMode as it is.
    case FREE_MODE:
        m_freeMode = true;
        unlockUI();
        screen.m_playerMessagesLocked = false;
        return SetInteractionMode(CardsInteractionMode::All);
    default: return;
    }
}

void DidactitielView::Mime(TutoAction p_action)
{
    PlayerView& screen = playerView();
    // Releases the hand before asking for a gesture, since an earlier HAND_STOP may have locked
    // it. The gesture starts at the next card to play; the destination is null for a long press,
    // which stays on the card.
    const auto withNextCard = [&](HighlightType p_type, BaseSortingLayer* p_destination) {
        m_locktutoHand = false;
        ShowGesture(p_type, GetNextCardViewToPlayInHand(), p_destination);
    };
    switch (p_action)
    {
    case HAND_PLAYCARD: return withNextCard(PlayCard, &screen.playerBoard());
    case HAND_PLAYMONUMENT: return withNextCard(PlayMonument, screen.monumentBarView().CurrentStepView());
    case HAND_DISCARDCARD: return withNextCard(DiscardCard, &screen.rightDiscardZone());
    case HAND_LONGPRESS: return withNextCard(LongPress, nullptr);
    case HAND_STOP:
        // The lock outlasts this call and is lifted by a later action that goes through
        // withNextCard. The stored highlight is dropped before the hand stops.
        m_locktutoHand = true;
        m_currentHighLight.reset();
        return StopHand();
    // Breaks instead of returning, because the gestures on an opponent are tested after the
    // switch.
    default: break;
    }

    const std::vector<OpponentView*> opponents = gameView().GetOpponentsViews();
    // The gestures below play on the second opponent, at index 1, which is the middle one of
    // three. With two opponents that index would still exist, but nothing is mimed.
    if (opponents.size() < 3)
        return;
    OpponentView& second = *opponents[1];
    // The swipe down runs from the opponent's last action bar to the player's board, and the swipe
    // up starts at the board and ends on the opponent. A click has no destination, hence the null.
    if (p_action == HAND_SWIPEDOWN_OPPONENT)
        ShowGesture(SlideDown, &second.lastActionBarView(), &screen.playerBoard());
    else if (p_action == HAND_SWIPEDUP_OPPONENT)
        ShowGesture(SlideUp, &screen.playerBoard(), &second);
    else if (p_action == HAND_CLICK_OPPONENT)
        ShowGesture(Click, &second.smartBarView(), nullptr);
}

} // namespace tg
