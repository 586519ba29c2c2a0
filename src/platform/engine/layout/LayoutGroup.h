#pragma once

#include "platform/engine/draw/Sprite.h"
#include "platform/engine/draw/TextStyle.h"
#include "platform/engine/layout/Layout.h"

namespace tg
{

/// Places the active children of its node.
class LayoutGroup : public LayoutController, public ILayoutElement
{
public:
    /// The group that places this node, if any.
    static const LayoutGroup* Of(const Node& p_child);
    virtual bool ControlsChildSize() const { return true; }

    const Edges& padding() const { return m_padding; }
    void SetPadding(Edges p_padding) { Change(m_padding, p_padding); }
    /// Where children go when they leave room.
    void SetAlignment(Vec2 p_alignment) { Change(m_alignment, p_alignment); }

protected:
    std::vector<Node*> Members() const;
    /// `p_corner` leads from the group's bottom left to the child's.
    static void Put(Node& p_child, Vec2 p_corner, Vec2 p_size);

    Edges m_padding;
    Vec2 m_alignment = Align::Center;
};

/// A row, left to right, or a column, top to bottom. Each child gets the length it prefers, less when room is short;
/// the flexible ones share what is left. Across, a child fills the group unless its extent is rigid.
class LinearLayoutGroup : public LayoutGroup
{
public:
    explicit LinearLayoutGroup(Axis p_axis, float p_spacing = 0) : m_axis(p_axis), m_spacing(p_spacing) {}

    Axis axis() const { return m_axis; }
    float spacing() const { return m_spacing; }
    void SetSpacing(float p_spacing) { Change(m_spacing, p_spacing); }
    bool ControlsChildSize() const override { return m_controlsChildSize; }
    /// When false, children keep their own size and are only moved.
    void SetControlsChildSize(bool p_controls) { Change(m_controlsChildSize, p_controls); }
    void SetReversed(bool p_reversed) { Change(m_reversed, p_reversed); }

    std::optional<Extent> Measure(Axis p_axis, std::optional<float> p_across) const override;
    void ArrangeChildren() override;

private:
    Extent MeasureChild(const Node& p_child, Axis p_axis, std::optional<float> p_across) const;
    std::vector<float> Share(const std::vector<Node*>& p_members, float p_length, std::optional<float> p_across) const;
    float Gaps(std::size_t p_count) const { return p_count > 1 ? m_spacing * float(p_count - 1) : 0; }

    Axis m_axis;
    float m_spacing;
    bool m_controlsChildSize = true;
    bool m_reversed = false;
};

/// Cells of one size, filled from the top.
class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount
    };

    Vec2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 p_size) { Change(m_cellSize, p_size); }
    Vec2 spacing() const { return m_spacing; }
    void SetSpacing(Vec2 p_spacing) { Change(m_spacing, p_spacing); }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint p_constraint) { Change(m_constraint, p_constraint); }
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int p_count) { Change(m_constraintCount, p_count); }
    /// `Axis::Y` fills column by column.
    void SetStartAxis(Axis p_axis) { Change(m_startAxis, p_axis); }
    /// The corner of the first cell.
    void SetStartCorner(Vec2 p_corner) { Change(m_startCorner, p_corner); }

    std::optional<Extent> Measure(Axis p_axis, std::optional<float> p_across) const override;
    void ArrangeChildren() override;

private:
    /// Columns and rows.
    std::pair<int, int> Shape(int p_count, Vec2 p_size) const;
    Vec2 Span(std::pair<int, int> p_shape) const;

    Vec2 m_cellSize{100, 100};
    Vec2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
    Axis m_startAxis = Axis::X;
    Vec2 m_startCorner = Align::TopLeft;
};

} // namespace tg
