/*
 * Carries a drag from the grab to the drop. `ChooseMode` gives the pointer's movement either to
 * the scroll list or to the item. In the second case `HandleBeginDrag` records where the item
 * stood and lifts it into the shared holder, which `OnDrag` then moves. `HandleEndDrag` is the
 * common way out: it clears the shared state and, if the holder is still active, puts the item
 * back. `DropOnZone` deactivates the holder first, so that the item stays where the drop has put
 * it.
 */
#include "ui/input/DragItem.h"

#include "platform/engine/controls/ScrollRect.h"
#include "platform/engine/input/HitArea.h"
#include "ui/sorting/ISetSortingLayer.h"

namespace tg
{
namespace
{

/// Where a node stands, exactly enough to put it back.
struct Place
{
    static Place Of(const Node& p_node)
    {
        // The world position serves `sourcePosition`; `Receive` works from the other three.
        return {p_node.Parent(), p_node.SiblingIndex(), p_node.AnchoredPosition(), p_node.WorldPosition()};
    }

    void Receive(Node& p_node) const
    {
        // With no parent to return to, the node is destroyed.
        if (!parent)
            return p_node.Destroy();
        p_node.SetParent(*parent);
        // There may be fewer siblings than before. The count already includes the node itself, so
        // with three children a recorded index of 5 becomes 2.
        p_node.SetSiblingIndex(std::min(siblingIndex, parent->ChildCount() - 1));
        p_node.SetAnchoredPosition(anchoredPosition);
    }

    Ref<Node> parent;
    int siblingIndex = 0;
    Vec2 anchoredPosition;
    Vec2 worldPosition;
};

struct Drag
{
    Ref<DragItem> grabbed;
    /// The grabbed item, or its copy.
    Ref<DragItem> dragged;
    Ref<DragAndDropZone> sourceZone;
    Place source;
    // Empty unless the lift changed the sorting layer.
    std::optional<int> sourceLayer;
};

struct SharedState
{
    Drag drag;
    /// It goes with its scene, and is made again when next needed.
    Ref<Node> dragger;
    DragAndDropEvent willBegin;
    DragAndDropEvent begin;
    DragAndDropEvent end;
};

PerEngine<SharedState> s_shared;

/// An item is in the holder and no drop has settled it.
bool IsHolding() { return s_shared->dragger && s_shared->dragger->IsActiveSelf(); }

// The holder is reused by the next drag, so its zoom has to be undone here.
void PutHolderAway()
{
    if (s_shared->dragger)
        s_shared->dragger->SetScale(1).SetActive(false);
}

} // namespace

DragAndDropEvent& DragItem::OnWillBeginDragObjectEvent() { return s_shared->willBegin; }
DragAndDropEvent& DragItem::OnBeginDragObjectEvent() { return s_shared->begin; }
DragAndDropEvent& DragItem::OnEndDragObjectEvent() { return s_shared->end; }
DragItem* DragItem::draggedObject() { return s_shared->drag.dragged; }
DragAndDropZone* DragItem::sourceZone() { return s_shared->drag.sourceZone; }
Node* DragItem::sourceParent() { return s_shared->drag.source.parent; }
Vec2 DragItem::sourcePosition() { return s_shared->drag.source.worldPosition; }

void DragItem::Awake()
{
    if (const Canvas* canvas = node().GetInParent<Canvas>(); canvas && !m_dragHolderContainer)
        m_dragHolderContainer = canvas->node();
    if (!m_collider)
        m_collider = node().GetInChildren<HitArea>();
}

// The pointer's release will never reach a hidden item. The tree is changing just now, so the way back has to wait.
void DragItem::OnDisable()
{
    if (draggedObject() == this)
        Invoke(&DragItem::CancelOwnDrag, 0);
}

void DragItem::OnDestroy()
{
    if (draggedObject() != this)
        return;
    // With the holder inactive, `HandleEndDrag` does not try to put back a node that is being
    // destroyed, but still clears the state and reports the end.
    PutHolderAway();
    HandleEndDrag();
}

void DragItem::OnApplicationFocus(bool p_focused)
{
    if (p_focused)
        CancelOwnDrag();
}

void DragItem::CancelOwnDrag()
{
    // In a cloned drag the dragged item is the copy, so this holds for the copy and not for the
    // original.
    if (draggedObject() == this)
        HandleEndDrag();
}

void DragItem::SetDragEnabled(bool p_enabled)
{
    m_dragEnable = p_enabled;
    if (!p_enabled && IsHolding())
        HandleEndDrag();
}

bool DragItem::raycastTarget() const { return m_collider && m_collider->IsEnabled(); }

void DragItem::SetRaycastTarget(bool p_target)
{
    if (m_collider)
        m_collider->SetEnabled(p_target);
}

void DragItem::OnBeginDrag(const PointerEventData& p_event)
{
    // A second finger on the dragged item must not take the drag away from the first.
    if (s_shared->drag.grabbed == this)
        return;
    m_isDragging = m_dragEnable && !draggedObject();
    if (!m_isDragging)
        return;
    m_dragMode = DragItemMode::Unknow;
    m_DragBeginEventData = p_event;
    // Without a list, or with one that takes both directions, the mode is known at once. Otherwise
    // the first `OnDrag` decides it.
    if (!m_scrollRect || (m_leaveToScrollRectX && m_leaveToScrollRectY))
        ChooseMode(m_scrollRect != nullptr, p_event);
}

void DragItem::OnDrag(const PointerEventData& p_event)
{
    if (!m_dragEnable || !m_isDragging)
        return;
    if (m_dragMode == DragItemMode::Unknow)
    {
        const float dx = std::abs(p_event.delta.x);
        const float dy = std::abs(p_event.delta.y);
        // With only `m_leaveToScrollRectX` set, a movement of (5, 2) scrolls the list and one of
        // (2, 5) lifts the item. An exact diagonal lifts it too, as both comparisons are strict.
        const bool scrolls = (m_leaveToScrollRectX && dx > dy) || (m_leaveToScrollRectY && dx < dy);
        ChooseMode(m_scrollRect && scrolls, m_DragBeginEventData);
    }

    if (m_dragMode == DragItemMode::ParentScrollRect && m_scrollRect)
        m_scrollRect->OnDrag(p_event);
    else if (s_shared->drag.grabbed == this && IsHolding())
        s_shared->dragger->SetWorldPosition(p_event.position);
}

void DragItem::OnEndDrag(const PointerEventData& p_event)
{
    if (!m_dragEnable || !m_isDragging)
        return;
    // An empty `grabbed` does not count as another item. After a drop has cleared the state, the
    // release still gets to `HandleEndDrag`, which then moves nothing and reports the end again.
    const bool anotherIsDragged = s_shared->drag.grabbed && s_shared->drag.grabbed != this;
    if (m_dragMode == DragItemMode::ParentScrollRect && m_scrollRect)
        m_scrollRect->OnEndDrag(p_event);
    else if (m_dragMode == DragItemMode::Item && !anotherIsDragged)
        HandleEndDrag();
}

void DragItem::ChooseMode(bool p_scrolls, const PointerEventData& p_beginEvent)
{
    m_dragMode = p_scrolls ? DragItemMode::ParentScrollRect : DragItemMode::Item;
    if (p_scrolls)
        m_scrollRect->OnBeginDrag(p_beginEvent);
    else if (!draggedObject())
        HandleBeginDrag(p_beginEvent.position);
}

void DragItem::HandleBeginDrag(Vec2 p_pointer)
{
    DragAndDropZone* zone = node().GetInParent<DragAndDropZone>();
    // An item outside any zone is dragged as if from a `Drag` zone.
    const DragZoneType type = zone ? zone->m_type : DragZoneType::Drag;
    if (type == DragZoneType::Drop || !IsDefined(type))
        return;
    DragItem* dragged = type == DragZoneType::DragCloned ? MakeCopy() : this;
    if (!dragged)
        return;

    // The reference is to the shared state, so the test after the event notices a listener that
    // cancelled the drag: `HandleEndDrag` has emptied `grabbed` by then.
    Drag& drag = s_shared->drag = {.grabbed = this, .dragged = dragged, .sourceZone = zone};
    s_shared->willBegin.Raise(*this);
    if (drag.grabbed != this)
        return;
    // Taken after the listeners have run and before the item moves, so the item returns to
    // wherever they left it. Until this line `sourceParent` is null.
    drag.source = Place::Of(node());

    Node& holder = PrepareHolder(p_pointer);
    dragged->node().SetParent(holder);
    dragged->node().SetWorldPosition(p_pointer);
    if (auto* view = dragged->node().Get<ISetSortingLayer>(); view && m_changeOrderLayer)
    {
        drag.sourceLayer = view->sortingLayerID();
        view->SetSortingLayerID(SortingLayer::NameToID(m_orderLayer));
    }
    holder.SetScale(m_zoomFactor);
    // `HandleEndDrag` turns it on again through `grabbed`, which is this item even when a copy is
    // being dragged.
    SetRaycastTarget(false);
    s_shared->begin.Raise(*this);
}

// Instantiates the item's template and gives the new node the original's layout. Returns null if
// the item has no template, or if the new node has no `DragItem`.
DragItem* DragItem::MakeCopy() const
{
    const Node& original = node();
    if (!original.SourceTemplate())
        return nullptr;
    Node& copy = Instantiate(original.SourceTemplate(), *original.Parent());
    copy.SetAnchorMin(original.AnchorMin()).SetAnchorMax(original.AnchorMax()).SetSizeDelta(original.SizeDelta());
    copy.SetPivot(original.Pivot()).SetScale(original.Scale()).SetRotation(original.Rotation());
    DragItem* item = copy.Get<DragItem>();
    if (!item)
        copy.Destroy();
    return item;
}

Node& DragItem::PrepareHolder(Vec2 p_pointer) const
{
    if (!s_shared->dragger)
    {
        s_shared->dragger = Node::Create("DragHolder");
        // Nothing that is being dragged may hide the zones from the pointer.
        s_shared->dragger->Add<CanvasGroup>().m_blocksRaycasts = false;
    }
    // A container inside the item's own node would make the holder both its parent and its
    // descendant, so the scene's root is used instead.
    const bool usable = m_dragHolderContainer && m_dragHolderContainer->IsActiveInHierarchy() &&
                        !m_dragHolderContainer->IsWithin(node());
    Node& holder = *s_shared->dragger;
    holder.SetParent(usable ? *m_dragHolderContainer : Scenes().ActiveRoot());
    // As large as the parent it stands in for, so that an item sized by its anchors keeps its size.
    return holder.Place({0.5f, 0.5f}, node().Parent()->Size()).SetWorldPosition(p_pointer).SetActive(true);
}

void DragItem::HandleEndDrag()
{
    // Emptied before anything else, so that listeners of the end see no drag in progress.
    const Drag drag = std::exchange(s_shared->drag, {});
    if (drag.grabbed)
        drag.grabbed->SetRaycastTarget(true);
    // A drag cancelled by a listener of `willBegin` has lifted nothing and recorded no place.
    // Without the `IsHolding` test, `Receive` would find no parent and destroy the item.
    if (drag.dragged && IsHolding())
    {
        drag.source.Receive(drag.dragged->node());
        if (auto* view = drag.dragged->node().Get<ISetSortingLayer>(); view && drag.sourceLayer)
            view->SetSortingLayerID(*drag.sourceLayer);
    }
    PutHolderAway();
    s_shared->end.Raise(*this);
}

void DragItem::DropOnZone(DragAndDropZone* p_zone)
{
    // With no zone, or when called on an item that is not the dragged one, this cancels the drag
    // in progress.
    if (!p_zone || draggedObject() != this)
        return HandleEndDrag();
    // A `Swap` zone accepts only what comes from another `Swap` zone. Anything else returns early
    // with the drag still open, and the item goes back when the drag ends.
    if (p_zone->m_type != DragZoneType::Swap)
        node().SetParent(p_zone->dropTransform());
    else if (sourceZone() && sourceZone()->m_type == DragZoneType::Swap)
        SwapInto(*p_zone);
    else
        return;

    m_scrollRect = p_zone->m_scrollRect;
    m_leaveToScrollRectX = p_zone->m_leaveToScrollRectX;
    m_leaveToScrollRectY = p_zone->m_leaveToScrollRectY;
    PutHolderAway();
    HandleEndDrag();
}

void DragItem::SwapInto(DragAndDropZone& p_zone)
{
    const Drag& drag = s_shared->drag;
    DragItem* other = p_zone.swapItem();
    // Dropped on the zone it came from, the item takes its old place again and no zone's swap item
    // changes.
    if (&p_zone == drag.sourceZone)
        return drag.source.Receive(node());

    if (other)
    {
        // Read before the other item moves. When A is dragged onto B, B takes the place recorded
        // for A, and A then takes the one B has left.
        const Place vacated = Place::Of(other->node());
        drag.source.Receive(other->node());
        vacated.Receive(node());
    }
    else
        node().SetParent(p_zone.dropTransform());
    // If the target was empty, `other` is null and the source zone forgets its item.
    drag.sourceZone->SetSwapItem(other);
    p_zone.SetSwapItem(this);
}

} // namespace tg
