#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/input/PointerEvents.h"

namespace tg
{

/// Moves `m_content` within that node's parent, the viewport, by drag and wheel. It gives its own node a hit area.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler, public IPressHandler
{
public:
    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Lays the content out first, so it may follow the adding of an entry.
    void SetNormalizedPosition(Vec2 p_position);
    void StopMovement() { m_velocity = {}; }

    void OnPointerDown(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& p_event) override;
    void OnDrag(const PointerEventData& p_event) override;
    void OnEndDrag(const PointerEventData&) override { m_dragging = false; }
    void OnScroll(const PointerEventData& p_event) override;

    /// With the normalised position.
    Event<Vec2> OnValueChanged;
    Ref<Node> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    /// Optional. It travels across its parent, which is hidden while everything fits.
    Ref<Node> m_thumb;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions at which the content leaves no gap.
    Rect Limits() const;
    Vec2 Clamped(Vec2 p_position) const;
    Vec2 Allowed(Vec2 p_movement) const { return {m_horizontal ? p_movement.x : 0, m_vertical ? p_movement.y : 0}; }
    void Coast(float p_seconds);
    void ShowThumb();

    bool m_dragging = false;
    Vec2 m_grabbedAt;
    Vec2 m_lastPosition;
    Vec2 m_velocity;
};

} // namespace tg
