#pragma once

#include "ui/input/DragAndDropZone.h"

namespace tg
{

class HitArea;

TG_ENUM(DragItemMode, Unknow, Item, ParentScrollRect);

/// Makes a view draggable. One item at a time is lifted into a shared holder that follows the pointer; unless a zone's
/// owner calls `DropOnZone`, it goes back to where it was.
class DragItem final : public Component, public IDragHandler
{
public:
    /// These get the item that the pointer grabbed: before it moves, once it is lifted, and at every end of a drag.
    /// After a drop the end is reported twice, by the drop and by the pointer's release.
    static DragAndDropEvent& OnWillBeginDragObjectEvent();
    static DragAndDropEvent& OnBeginDragObjectEvent();
    static DragAndDropEvent& OnEndDragObjectEvent();

    /// Null while nothing is dragged.
    static DragItem* draggedObject();
    static DragAndDropZone* sourceZone();
    static Node* sourceParent();
    /// In world coordinates.
    static Vec2 sourcePosition();

    /// Leaves the dragged item in the zone, still on the drag layer.
    void DropOnZone(DragAndDropZone* p_zone);

    bool dragEnabled() const { return m_dragEnable; }
    /// Switching any item off cancels the drag in progress.
    void SetDragEnabled(bool p_enabled);
    bool raycastTarget() const;
    void SetRaycastTarget(bool p_target);

    void OnBeginDrag(const PointerEventData& p_event) override;
    void OnDrag(const PointerEventData& p_event) override;
    void OnEndDrag(const PointerEventData& p_event) override;

    /// The holder's parent; the nearest canvas above by default.
    Ref<Node> m_dragHolderContainer;
    /// The first one on or below the node by default.
    Ref<HitArea> m_collider;
    /// The list that the item lives in, and the directions in which a drag scrolls it instead.
    Ref<ScrollRect> m_scrollRect;
    bool m_leaveToScrollRectX = false;
    bool m_leaveToScrollRectY = false;
    /// Puts the node's sorting view on `m_orderLayer` while it is dragged.
    bool m_changeOrderLayer = false;
    std::string m_orderLayer = "DragDrop";
    float m_zoomFactor = 1.5f;

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool p_focused) override;

    void ChooseMode(bool p_scrolls, const PointerEventData& p_beginEvent);
    void HandleBeginDrag(Vec2 p_pointer);
    void HandleEndDrag();
    void CancelOwnDrag();
    DragItem* MakeCopy() const;
    Node& PrepareHolder(Vec2 p_pointer) const;
    void SwapInto(DragAndDropZone& p_zone);

    bool m_dragEnable = true;
    /// This item accepted the pointer's current drag.
    bool m_isDragging = false;
    DragItemMode m_dragMode = DragItemMode::Unknow;
    /// Kept until the first movement decides the mode.
    PointerEventData m_DragBeginEventData;
};

} // namespace tg
