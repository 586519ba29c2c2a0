/*
 * Shares the rectangle, less padding and gaps, equally among the cells before the base class
 * places them.
 */
#include "views/table/board/BoardGrid.h"

namespace tg
{

void BoardGrid::ArrangeChildren()
{
    const int fixed = std::max(constraintCount(), 1);
    // Rounds up: 13 members at 6 a line need 3 lines.
    const int lines = std::max(m_minLines, (int(Members().size()) + fixed - 1) / fixed);
    const bool fixedRows = constraint() == Constraint::FixedRowCount;
    const Vec2 shape = fixedRows ? Vec2{float(lines), float(fixed)} : Vec2{float(fixed), float(lines)};
    const Vec2 room = node().Size() - m_padding.Total() - spacing() * (shape - Vec2{1, 1});
    SetCellSize({room.x / shape.x, room.y / shape.y});
    GridLayoutGroup::ArrangeChildren();
}

} // namespace tg
