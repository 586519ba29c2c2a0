#pragma once

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Node.h"

namespace tg
{

struct PointerEventData
{
    int pointerId = PointerInput::MOUSE;
    Vec2 position;
    /// Since the previous event of this pointer.
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    bool dragging = false;
    /// The node of the topmost hit area under the pointer.
    Ref<Node> hovered;
    /// The nodes that took the press and that take the drag.
    Ref<Node> pressed;
    Ref<Node> dragged;
};

// A component receives events by deriving from these. Hovering reaches every node from the hit one up; any other
// event reaches only the nearest node that has an enabled handler for it.

struct IHoverHandler
{
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

struct IPressHandler
{
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Also when a drag that another node handles takes the pointer away.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Released over the pressed node without having been dragged.
    virtual void OnPointerClick(const PointerEventData&) {}
};

struct IDragHandler
{
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

struct IDropHandler
{
    /// Comes before the dragged node's `OnEndDrag`.
    virtual void OnDrop(const PointerEventData&) = 0;
};

struct IScrollHandler
{
    virtual void OnScroll(const PointerEventData&) = 0;
};

/// Pressing such a node selects it; keys go to the selected node.
struct IFocusHandler
{
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// True uses the key up. Otherwise the handlers further up are asked.
    virtual bool OnKey(const KeyInput&) { return false; }
    virtual void OnText(const std::string&) {}
};

} // namespace tg
