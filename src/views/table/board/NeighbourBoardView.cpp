/*
 * Packs a neighbour's mini cards into one run of cells, and hides the board while the opponent
 * view it follows has its own board open. The base class decides when to refill; this one supplies
 * the order and the padding.
 */
#include "views/table/board/NeighbourBoardView.h"

#include "views/table/board/BoardGrid.h"
#include "views/table/opponent/OpponentView.h"

namespace tg
{

void NeighbourBoardView::SetAnchoredRight(bool p_right)
{
    const Vec2 corner = p_right ? Align::TopRight : Align::TopLeft;
    // The side changes x alone; anchoredRight() reads it back from there.
    node().SetPivot({corner.x, node().Pivot().y});
    m_grid->SetStartCorner(corner);
    m_grid->SetAlignment(corner);
}

void NeighbourBoardView::SetOpponentView(OpponentView* p_view)
{
    if (p_view == opponentView())
        return;
    // Without this the former opponent would go on hiding and showing this board.
    if (m_opponentView)
        m_opponentView->OnBoardOpen.Remove(this, &NeighbourBoardView::HandleOpponentViewBoardOpen);
    m_opponentView = p_view;
    if (m_opponentView)
        m_opponentView->OnBoardOpen.Add(this, &NeighbourBoardView::HandleOpponentViewBoardOpen);
}

void NeighbourBoardView::FillBoardGrid()
{
    const auto cellsPerLine = std::size_t(m_grid->constraintCount());
    Cells cells;
    // Brown comes last and follows straight after Grey. With 4 cells per line and 6 cards before
    // Grey, two nulls are added and Grey starts at cell 8.
    for (auto theme = ColorTheme::Order.rbegin(); theme != ColorTheme::Order.rend(); ++theme)
    {
        // What the neighbour sells starts a line of its own.
        while (*theme == Element::Grey && cells.size() % cellsPerLine != 0)
            cells.push_back(nullptr);
        const Cells ofTheme = CardsOfTheme(*theme);
        cells.insert(cells.end(), ofTheme.begin(), ofTheme.end());
    }
    FillGrid(cells);
}

} // namespace tg
