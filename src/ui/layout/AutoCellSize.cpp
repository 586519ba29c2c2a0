/*
 * Starts from empty cells, then derives cell size and spacing again in LateUpdate, so both follow
 * the node's size.
 */
#include "ui/layout/AutoCellSize.h"

#include "platform/engine/scene/Node.h"

namespace tg
{

void AutoCellSize::Awake()
{
    m_gridLayout = node().Get<GridLayoutGroup>();
    m_gridLayout->SetCellSize({});
}

void AutoCellSize::LateUpdate()
{
    using enum GridLayoutGroup::Constraint;
    const float count = static_cast<float>(m_gridLayout->constraintCount());
    if (m_gridLayout->constraint() == Flexible || count == 0)
        return;

    const bool byColumns = m_gridLayout->constraint() == FixedColumnCount;
    const float side = byColumns ? node().Size().x : node().Size().y;
    const float gap = side * m_spacing / 100;
    // Gaps lie only between cells: 4 columns across 400 at 10 percent have 3 gaps of 40, leaving
    // 280, so 70 a cell.
    const float cell = (side - gap * (count - 1)) / count;
    m_gridLayout->SetCellSize(byColumns ? Vec2{cell, m_ratio == 0 ? 0 : cell / m_ratio} : Vec2{cell * m_ratio, cell});
    m_gridLayout->SetSpacing({gap, gap});
}

} // namespace tg
