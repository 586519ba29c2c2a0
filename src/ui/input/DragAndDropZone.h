#pragma once

#include "framework/Framework.h"
#include "platform/engine/input/PointerEvents.h"

namespace tg
{

class DragItem;
class ScrollRect;

/// `DragCloned` lets a copy be dragged out; `Swap` exchanges items with another zone of its type.
TG_ENUM(DragZoneType, DragAndDrop, Drag, DragCloned, Drop, Swap);

using DragAndDropEvent = Event<DragItem&>;

/// A source of drags, a target, or both. It needs a hit area on or below its node.
class DragAndDropZone final : public Component, public IHoverHandler, public IDropHandler
{
public:
    /// Whether the zone would take the item being dragged.
    bool IsDragItemDropable() const;
    Node& dropTransform() const { return m_container ? *m_container : node(); }
    DragItem* swapItem();
    void SetSwapItem(DragItem* p_item);

    void OnPointerEnter(const PointerEventData&) override { Report(OnDragEnter); }
    void OnPointerExit(const PointerEventData&) override { Report(OnDragExit); }
    void OnDrop(const PointerEventData&) override { Report(OnDragDrop); }

    DragAndDropEvent OnDragEnter;
    DragAndDropEvent OnDragExit;
    /// To keep the item, the listener calls its `DropOnZone`; otherwise it goes back.
    DragAndDropEvent OnDragDrop;

    DragZoneType m_type = DragZoneType::DragAndDrop;
    bool m_dropZoneEnabled = true;
    /// Where dropped items go; the zone's own node by default.
    Ref<Node> m_container;
    /// These three are handed on to dropped items.
    Ref<ScrollRect> m_scrollRect;
    bool m_leaveToScrollRectX = false;
    bool m_leaveToScrollRectY = false;

private:
    void Report(const DragAndDropEvent& p_event) const;

    Ref<DragItem> m_swapItem;
};

} // namespace tg
