/*
 * Lights this zone and its linked one during decisions that allow a sale, and turns a dropped card
 * into a SELL choice. Begin, enter and exit repaint both zones, in one colour while the card is
 * over the zone and another while it is not.
 */
#include "views/table/board/DiscardZoneView.h"

#include "rules/model/Card.h"
#include "ui/input/DragAndDropZone.h"
#include "ui/input/DragItem.h"
#include "views/table/cards/CardView.h"

namespace tg
{

bool DiscardZoneView::IsValidPlayerAction() const
{
    return Serves({PlayerActionEvent::SetCardAction, PlayerActionEvent::PlayHero});
}

void DiscardZoneView::UpdateOverlay(bool p_activate, Color p_color, bool p_callLinkedZone)
{
    if (m_overlay)
        m_overlay->SetActive(p_activate);
    if (m_overlayPicto)
    {
        m_overlayPicto->m_color = p_color;
        m_overlayPicto->node().SetActive(p_activate);
    }
    // The partner gets false, so two zones linked to each other do not call back and forth for
    // ever.
    if (p_callLinkedZone && m_linkedZone)
        m_linkedZone->UpdateOverlay(p_activate, p_color, false);
}

void DiscardZoneView::HandleOnBeginDrag(DragItem&)
{
    if (IsValidPlayerAction())
        UpdateOverlay(true, m_pictoNotOverColor, true);
}

// The action is not checked here, so the overlay goes out even if the decision changed during the
// drag.
void DiscardZoneView::HandleOnEndDrag() { UpdateOverlay(false, Color::Clear(), true); }

void DiscardZoneView::HandleOnDragEnter(DragItem& p_item)
{
    if (!IsValidPlayerAction())
        return;
    UpdateOverlay(true, m_pictoOverColor, true);
    OnEnterZone.Raise(AcceptedCard(p_item));
}

void DiscardZoneView::HandleOnDragExit(DragItem& p_item)
{
    if (!IsValidPlayerAction())
        return;
    UpdateOverlay(true, m_pictoNotOverColor, true);
    OnExitZone.Raise(AcceptedCard(p_item));
}

void DiscardZoneView::HandleOnDragDrop(DragItem& p_item)
{
    CardView* view = AcceptedCard(p_item);
    if (!view)
        return;
    if (OnPlayerActionChoice.HasListeners())
    {
        p_item.DropOnZone(m_dropZone);
        OnPlayerActionChoice.Raise(view, {CardActionType::SELL, view->card()->CardID(), {}});
    }
    HandleOnEndDrag();
}

} // namespace tg
