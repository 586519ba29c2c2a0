#pragma once

#include "rules/model/TG_Resource.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class GridLayoutGroup;
class PictoView;

/// The cost of a card or of a Monument step: one counted pictogram for each kind of thing to pay.
class CostView final : public BaseSortingLayer
{
public:
    const std::vector<TG_Resource>& cost() const { return m_cost; }
    void SetCost(const std::vector<TG_Resource>& p_cost);
    int columnCount() const;
    void SetColumnCount(int p_count);

    void UpdateCost();
    void ClearCost();

    Ref<Node> m_background;
    Ref<GridLayoutGroup> m_gridLayout;
    Template m_elementCountTemplate;

private:
    void OnEnable() override;
    Routine ShowBackground();

    std::vector<Ref<PictoView>> m_elementViews;
    std::vector<TG_Resource> m_cost;
    bool needToActiveBackground = false;
};

} // namespace tg
