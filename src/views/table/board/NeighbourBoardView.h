#pragma once

#include "views/table/board/PlayerBoardView.h"

namespace tg
{

class OpponentView;

/// A neighbour's board, packed line by line, with the goods on lines of their own.
class NeighbourBoardView final : public PlayerBoardView
{
public:
    bool anchoredRight() const { return node().Pivot().x == 1; }
    void SetAnchoredRight(bool p_right);

    /// This board hides while that opponent's drop-down board is open.
    OpponentView* opponentView() const { return m_opponentView; }
    void SetOpponentView(OpponentView* p_view);

private:
    void FillBoardGrid() override;
    void HandleOpponentViewBoardOpen(bool p_open) { node().SetActive(!p_open); }

    Ref<OpponentView> m_opponentView;
};

} // namespace tg
