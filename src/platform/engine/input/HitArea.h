#pragma once

#include "platform/engine/draw/Visual.h"

namespace tg
{

/// Makes its node's rectangle a target for the pointer, at the depth at which a picture on the node would be drawn.
/// The topmost one takes the events, which then go to the nearest handlers on or above its node.
class HitArea : public Visual
{
public:
    /// Every area at a world point, topmost first.
    static std::vector<HitArea*> AllAt(Vec2 p_point);
    /// The one that pointer events go to.
    static HitArea* TopAt(Vec2 p_point);

    bool Contains(Vec2 p_point) const;
    Role GetRole() const final { return Role::HitArea; }
    void Affect(DrawState&) const final {}

    /// Reaches this far beyond the rectangle.
    float m_margin = 0;
    /// Found by `AllAt` only: it serves gestures and hides nothing from the pointer.
    bool m_passThrough = false;
};

} // namespace tg
