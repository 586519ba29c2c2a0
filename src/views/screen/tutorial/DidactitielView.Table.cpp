/*
 * Finds the views on the table that a lesson points at: the learner's cards and scores, parts of
 * each opponent's display, and the neighbours' cards. The opponent getters mostly go through
 * OfEachOpponent, which walks the game view's opponents and collects one part from each. The lists
 * are built afresh on each call and hold plain pointers to views that stay where they are; lifting
 * them is left to MoveFront.
 */
#include "views/screen/tutorial/DidactitielView.h"

#include "rules/model/Card.h"
#include "rules/state/TG_Player.h"
#include "views/screen/GameView.h"
#include "views/screen/PlayerView.h"
#include "views/screen/scores/PlayerScoreView.h"
#include "views/screen/tutorial/TutoPlayer.h"
#include "views/table/bars/ElementCountView.h"
#include "views/table/bars/InfoBarView.h"
#include "views/table/board/NeighbourBoardView.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/PlayerHandView.h"
#include "views/table/monument/MonumentBarView.h"
#include "views/table/opponent/LastActionBarView.h"
#include "views/table/opponent/OpponentBoardView.h"
#include "views/table/opponent/OpponentView.h"
#include "views/table/opponent/SmartBarView.h"

namespace tg
{

using Views = DidactitielView::Views;

// The learner's own

TutoPlayer* DidactitielView::Learner()
{
    // The TutoPlayer sits on the same node as the player. The result is null when the screen has
    // no player or the player is not a TutoPlayer, so callers test it.
    const TG_Player* player = playerView().player();
    return player ? player->node().Get<TutoPlayer>() : nullptr;
}

CardView* DidactitielView::GetNextCardViewToPlayInHand()
{
    const TutoPlayer* learner = Learner();
    return learner ? playerView().playerHandView().GetCardView(learner->NextCardToPlay()) : nullptr;
}

void DidactitielView::EnlightCardInhand(int p_cardID, HighlightType p_type)
{
    MoveFront(playerView().playerHandView().GetCardView(p_cardID), p_type);
}

void DidactitielView::EnlightCardsInHandByColor(Element p_color)
{
    for (CardView* view : playerView().playerHandView().GetCardsViews())
        if (view->card()->Color() == p_color)
            MoveFront(view, HighlightType::Simple);
}

void DidactitielView::MoveScoreThemeFront(ScoreTheme p_theme)
{
    if (!m_playerScoreView || p_theme < ScoreTheme::Military || p_theme > ScoreTheme::Scientist)
        return;
    // A theme's cell is found at its value less one, so a theme of value 3 takes cells[2]. A theme
    // beyond the last cell lifts nothing.
    const auto cells = m_playerScoreView->themeScoreViews();
    if (const int index = ToInt(p_theme) - 1; index < std::ssize(cells))
        MoveFront(cells[index], HighlightType::Flashing);
}

// The opponents

Views DidactitielView::OfEachOpponent(BaseSortingLayer* (*p_part)(OpponentView&))
{
    // p_part is a plain function pointer, so the lambdas given to it cannot capture. A null part
    // is skipped, which keeps nulls out of the result and may leave it shorter than the list of
    // opponents.
    Views parts;
    for (OpponentView* opponent : gameView().GetOpponentsViews())
        if (BaseSortingLayer* part = p_part(*opponent))
            parts.push_back(part);
    return parts;
}

OpponentView* DidactitielView::GetOpponentView(int p_playerOrder)
{
    // An opponent view with no player yet is passed over, and null comes back when no order
    // matches.
    for (OpponentView* opponent : gameView().GetOpponentsViews())
        if (opponent->player() && opponent->player()->Order() == p_playerOrder)
            return opponent;
    return nullptr;
}

Views DidactitielView::GetNoNeighbourOpponentsViews()
{
    // Starts from all opponents and erases the two neighbours by pointer. Five opponents leave
    // three; when both opponents are the neighbours the list is empty, and erasing a view that is
    // not in it changes nothing.
    Views views = OfEachOpponent([](OpponentView& p_view) -> BaseSortingLayer* { return &p_view; });
    std::erase(views, gameView().GetLeftNeighbourgOpponentView());
    std::erase(views, gameView().GetRightNeighbourgOpponentView());
    return views;
}

Views DidactitielView::GetOpponentsMonumentsViews()
{
    return OfEachOpponent(
        [](OpponentView& p_view) -> BaseSortingLayer* { return p_view.smartBarView().monumentBarView(); });
}

Views DidactitielView::GetOpponentsSmartbarsViews()
{
    return OfEachOpponent([](OpponentView& p_view) -> BaseSortingLayer* { return &p_view.smartBarView(); });
}

Views DidactitielView::GetOpponentsLastActionssViews()
{
    return OfEachOpponent([](OpponentView& p_view) -> BaseSortingLayer* { return &p_view.lastActionBarView(); });
}

Views DidactitielView::GetOpponentsGoldCountViews()
{
    return OfEachOpponent(
        [](OpponentView& p_view) -> BaseSortingLayer* { return &p_view.infoBarView().coinCountView(); });
}

Views DidactitielView::GetOpponentsBoardViews()
{
    return OfEachOpponent([](OpponentView& p_view) -> BaseSortingLayer* { return &p_view.boardView(); });
}

void DidactitielView::SetSmartBarsInteractable(bool p_interactable)
{
    for (OpponentView* opponent : gameView().GetOpponentsViews())
        opponent->smartBarView().SetInteractable(p_interactable);
}

std::vector<NeighbourBoardView*> DidactitielView::GetNeighboursBoardViews()
{
    // Left comes before right, and NeighboursCards returns its cards in that order too.
    return {&playerView().leftNeighbourBoardView(), &playerView().rightNeighbourBoardView()};
}

Views DidactitielView::NeighboursCards(std::initializer_list<Element> p_colors)
{
    Views cards;
    // Each card is tested once against the whole colour list, so a colour given twice does not add
    // it twice. For Brown and Grey, a left board with a red and a brown card and a right one with
    // a grey card give the brown, then the grey.
    for (const NeighbourBoardView* board : GetNeighboursBoardViews())
        for (MiniCardView* view : board->GetMiniCardsViews())
            if (std::ranges::count(p_colors, view->m_elementTheme) > 0)
                cards.push_back(view);
    return cards;
}

} // namespace tg
