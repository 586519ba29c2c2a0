/*
 * Decides from the shared drag state whether a zone would take the current item, and raises the
 * zone's events only if it would.
 */
#include "ui/input/DragAndDropZone.h"

#include "ui/input/DragItem.h"

namespace tg
{

bool DragAndDropZone::IsDragItemDropable() const
{
    if (!m_dropZoneEnabled || !DragItem::draggedObject())
        return false;
    if (m_type == DragZoneType::Swap)
        return DragItem::sourceZone() && DragItem::sourceZone()->m_type == DragZoneType::Swap;
    return m_type == DragZoneType::DragAndDrop || m_type == DragZoneType::Drop;
}

DragItem* DragAndDropZone::swapItem()
{
    // An item once found is remembered, while an empty zone is searched again at the next call.
    if (!m_swapItem)
        m_swapItem = dropTransform().GetInChildren<DragItem>();
    return m_swapItem;
}

void DragAndDropZone::SetSwapItem(DragItem* p_item) { m_swapItem = p_item; }

void DragAndDropZone::Report(const DragAndDropEvent& p_event) const
{
    if (IsDragItemDropable())
        p_event.Raise(*DragItem::draggedObject());
}

} // namespace tg
