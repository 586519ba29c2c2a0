#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/draw/Visual.h"

namespace tg
{

class Painter;

/// Draws in its node's rectangle. Renderers are drawn by layer, then order, then tree order; within a layer, none
/// goes beneath a renderer or sorting view of its ancestors.
class Renderer : public Visual
{
public:
    Role GetRole() const final { return Role::Renderer; }
    void Affect(DrawState& p_state) const final { p_state.Raise({m_sortingLayerID, m_sortingOrder}); }

    virtual void Draw(Painter& p_painter) const = 0;
    /// Nothing beneath shows through anywhere in the node's rectangle.
    virtual bool IsOpaque(Painter&) const { return false; }

    Color m_color = Color::White();
    /// The game's own slow motion, such as a glint, which may be drawn less often than an animation while nobody
    /// touches anything.
    bool m_ambient = false;
    int m_sortingLayerID = SortingLayer::Inherit;
    int m_sortingOrder = 0;
};

} // namespace tg
