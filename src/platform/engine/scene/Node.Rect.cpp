/*
 * Turns anchors, pivot, offsets, scale and rotation into sizes and world transforms. Setters store
 * only the inputs and mark the subtree stale; the first read of a size or transform recomputes it
 * through Measure, which pulls in the parent's values first. Layout dirtiness is a separate flag
 * that travels up to the root.
 */
#include "platform/engine/scene/Node.h"

namespace tg
{

Node& Node::SetOffsets(Vec2 p_min, Vec2 p_max)
{
    return SetSizeDelta(p_max - p_min).SetAnchoredPosition(p_min + (p_max - p_min) * m_pivot);
}

Node& Node::SetSize(Vec2 p_size)
{
    const Vec2 parentSize = m_parent ? m_parent->Size() : Vec2{};
    // Under a parent 400 wide with anchors 0 and 0.5, a width of 300 stores a delta of 300 - 200 =
    // 100. The delta is fixed from then on, so the size follows later changes of the parent.
    return SetSizeDelta(p_size - parentSize * (m_anchorMax - m_anchorMin));
}

Node& Node::Anchors(Vec2 p_min, Vec2 p_max) { return SetAnchorMin(p_min).SetAnchorMax(p_max).SetOffsets({}, {}); }

Node& Node::Place(Vec2 p_point, Vec2 p_size, Vec2 p_offset)
{
    // The pivot has to equal the anchor point: with both at 1, the node's right edge meets its
    // parent's at a zero offset.
    SetAnchorMin(p_point).SetAnchorMax(p_point).SetPivot(p_point);
    return SetSizeDelta(p_size).SetAnchoredPosition(p_offset);
}

Node& Node::Inset(float p_left, float p_bottom, float p_right, float p_top)
{
    return SetOffsets(OffsetMin() + Vec2{p_left, p_bottom}, OffsetMax() - Vec2{p_right, p_top});
}

Vec2 Node::Size() const
{
    Measure();
    return m_size;
}

Rect Node::LocalRect() const
{
    const Vec2 size = Size();
    return {-size * m_pivot, size - size * m_pivot};
}

Vec2 Node::LocalPosition() const
{
    if (!m_parent)
        return m_anchoredPosition;
    const Vec2 reference = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    // For a parent 400 wide with pivot 0.5, a stretched child with pivot 0 has reference 0, giving
    // 400 * (0 - 0.5) = -200 plus its anchored position.
    return m_parent->Size() * (reference - m_parent->m_pivot) + m_anchoredPosition;
}

Node& Node::SetLocalPosition(Vec2 p_position)
{
    return SetAnchoredPosition(m_anchoredPosition + p_position - LocalPosition());
}

const Affine& Node::LocalToWorld() const
{
    Measure();
    return m_localToWorld;
}

Node& Node::SetWorldPosition(Vec2 p_position)
{
    return SetLocalPosition(m_parent ? m_parent->LocalToWorld().Unapply(p_position) : p_position);
}

Rect Node::WorldRect() const
{
    // Comes first because it also refreshes m_localToWorld, which the next lines read directly.
    const Rect local = LocalRect();
    const Vec2 center = m_localToWorld.Apply(local.Center());
    const Vec2 across = m_localToWorld.xAxis * (local.Width() / 2);
    const Vec2 up = m_localToWorld.yAxis * (local.Height() / 2);
    // Adding absolute half-extents covers all four corners at any rotation: a 40 by 20 rectangle
    // turned by 90 degrees reaches 10 sideways and 20 up.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {center - reach, center + reach};
}

bool Node::ContainsWorldPoint(Vec2 p_point) const
{
    const Affine& toWorld = LocalToWorld();
    // A zero scale on either axis makes the determinant 0. Such a transform has no inverse, so the
    // node contains no point.
    return toWorld.Determinant() != 0 && LocalRect().Contains(toWorld.Unapply(p_point));
}

void Node::MarkLayoutDirty()
{
    for (Node* node = this; node; node = node->m_parent)
        node->m_layoutDirty = true;
}

void Node::Invalidate()
{
    // Stopping at a node that is already stale is right only because its descendants are stale
    // too. Measure keeps that rule by refreshing ancestors before it clears the flag.
    if (!std::exchange(m_stale, true))
        for (const auto& child : m_children)
            child->Invalidate();
}

void Node::Measure() const
{
    if (!m_stale)
        return;
    const Affine local = Affine::From(LocalPosition(), m_rotation, m_scale);
    m_size = m_parent ? m_parent->Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta : m_sizeDelta;
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    m_stale = false;
}

} // namespace tg
