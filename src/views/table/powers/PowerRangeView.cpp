/*
 * Switches three arrows on to show a range. SetRange starts from all off, whereas AddRange only
 * switches on, so calls add up: LeftNeighbour and then RightNeighbour light the same arrows as
 * BothNeightbours.
 */
#include "views/table/powers/PowerRangeView.h"

namespace tg
{

void PowerRangeView::CleanRange()
{
    for (const Ref<Node>& arrow : {m_leftArrow, m_midArrow, m_rightArrow})
        arrow->SetActive(false);
}

void PowerRangeView::SetRange(TG_Range p_range)
{
    CleanRange();
    // AddRange would light the middle arrow for Self.
    if (p_range != TG_Range::Self)
        AddRange(p_range);
}

void PowerRangeView::AddRange(TG_Range p_range)
{
    const bool all = p_range == TG_Range::BothNeightboursAndSelf;
    const bool both = all || p_range == TG_Range::BothNeightbours;
    if (both || p_range == TG_Range::LeftNeighbour)
        m_leftArrow->SetActive(true);
    if (both || p_range == TG_Range::RightNeighbour)
        m_rightArrow->SetActive(true);
    if (all || p_range == TG_Range::Self)
        m_midArrow->SetActive(true);
}

} // namespace tg
