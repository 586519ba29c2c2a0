#include "views/screen/panels/CardChoicePanel.h"

#include "views/table/cards/CardView.h"

namespace tg
{

void CardChoicePanel::SetCardView(CardView* p_cardView)
{
    if (p_cardView == cardView())
        return;
    m_cardView = p_cardView;
    if (!p_cardView)
        return;
    p_cardView->ResetInParent(*m_cardTransform);
    // A dropped card is still on the drag layer, which would show it through the menu.
    p_cardView->SetSortingLayerID(sortingLayerID());
}

CardView* CardChoicePanel::ReleaseCardView() { return std::exchange(m_cardView, {}); }

} // namespace tg
