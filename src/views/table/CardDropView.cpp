/*
 * Connects a drop zone to the five drag handlers that a derived view supplies, and answers whether
 * a card may be dropped now. RegisterView and UnregisterView mirror each other and do nothing
 * without a zone. AcceptedCard goes through the derived IsValidPlayerAction, which can build on
 * Serves.
 */
#include "views/table/CardDropView.h"

#include "rules/state/TG_Player.h"
#include "ui/input/DragAndDropZone.h"
#include "ui/input/DragItem.h"
#include "views/table/cards/CardView.h"

namespace tg
{

bool CardDropView::dropZOneEnabled() const { return m_dropZone && m_dropZone->m_dropZoneEnabled; }

void CardDropView::SetDropZOneEnabled(bool p_enabled)
{
    if (m_dropZone)
        m_dropZone->m_dropZoneEnabled = p_enabled;
}

void CardDropView::RegisterView()
{
    if (!m_dropZone)
        return;
    DragItem::OnBeginDragObjectEvent().Add(this, &CardDropView::HandleOnBeginDrag);
    DragItem::OnEndDragObjectEvent().Add(this, &CardDropView::HandleOnEndDrag);
    m_dropZone->OnDragEnter.Add(this, &CardDropView::HandleOnDragEnter);
    m_dropZone->OnDragExit.Add(this, &CardDropView::HandleOnDragExit);
    m_dropZone->OnDragDrop.Add(this, &CardDropView::HandleOnDragDrop);
}

void CardDropView::UnregisterView()
{
    if (!m_dropZone)
        return;
    // Removed one handler at a time, so other listeners that a derived view has on these events
    // stay. The zone must be the one that RegisterView saw.
    DragItem::OnBeginDragObjectEvent().Remove(this, &CardDropView::HandleOnBeginDrag);
    DragItem::OnEndDragObjectEvent().Remove(this, &CardDropView::HandleOnEndDrag);
    m_dropZone->OnDragEnter.Remove(this, &CardDropView::HandleOnDragEnter);
    m_dropZone->OnDragExit.Remove(this, &CardDropView::HandleOnDragExit);
    m_dropZone->OnDragDrop.Remove(this, &CardDropView::HandleOnDragDrop);
    // The end of a drag in progress would no longer be heard, and the highlight would stay.
    HandleOnEndDrag();
}

bool CardDropView::Serves(std::initializer_list<PlayerActionEvent> p_decisions) const
{
    // Without a player nothing is served, and the pending decision is read anew at each call.
    return dropZOneEnabled() && player() &&
           std::ranges::count(p_decisions, player()->GetNextPlayerActionEventToResolve()) > 0;
}

CardView* CardDropView::AcceptedCard(const DragItem& p_item) const
{
    return IsValidPlayerAction() ? p_item.node().Get<CardView>() : nullptr;
}

} // namespace tg
