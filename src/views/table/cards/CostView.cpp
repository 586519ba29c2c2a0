/*
 * Builds one pictogram per resource of a cost and shows a background behind them once they are
 * laid out. A new cost destroys the old pictograms, creates the new ones and raises a flag. Either
 * `UpdateCost` or a later `OnEnable` starts the routine that takes the flag down and shows the
 * background.
 */
#include "views/table/cards/CostView.h"

#include "platform/engine/layout/LayoutGroup.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/powers/PictoView.h"

namespace tg
{

void CostView::SetCost(const std::vector<TG_Resource>& p_cost)
{
    // An equal cost keeps the present pictograms instead of building them again.
    if (p_cost == m_cost)
        return;
    m_cost = p_cost;
    UpdateCost();
}

int CostView::columnCount() const { return m_gridLayout ? m_gridLayout->constraintCount() : 0; }

void CostView::SetColumnCount(int p_count)
{
    if (m_gridLayout)
        m_gridLayout->SetConstraintCount(p_count);
}

void CostView::UpdateCost()
{
    ClearCost();
    // For an empty cost this also stops a routine still waiting from an earlier cost, which then
    // finds the flag down.
    needToActiveBackground = !m_cost.empty();
    if (m_cost.empty())
    {
        m_background->SetActive(false);
        return;
    }

    for (const TG_Resource& resource : m_cost)
    {
        auto& picto = Instantiate<PictoView>(m_elementCountTemplate, m_gridLayout ? m_gridLayout->node() : node());
        AddSortingLayerChild(&picto, 1);
        picto.InitializeElement(ImageProxy::Instance()->GetElementImage(resource.Type()), resource.Count(),
                                resource.Type() == Element::Coin);
        if (!ElementHelper::IsStackedElement(resource.Type()))
            picto.MoveCountToCorner();
        m_elementViews.push_back(picto);
    }
    if (node().IsActiveInHierarchy())
        StartRoutine(ShowBackground());
}

void CostView::ClearCost()
{
    // The list is emptied first, and a view that is already gone is skipped.
    for (PictoView* picto : std::exchange(m_elementViews, {}))
        if (picto)
        {
            RemoveSortingLayerChild(picto);
            picto->node().Destroy();
        }
}

void CostView::OnEnable()
{
    if (needToActiveBackground)
        StartRoutine(ShowBackground());
}

// The background waits for the grid to be laid out. The flag stays up meanwhile, in case the view is hidden first.
Routine CostView::ShowBackground()
{
    co_await EndOfFrame{};
    if (std::exchange(needToActiveBackground, false))
        m_background->SetActive(true);
}

} // namespace tg
