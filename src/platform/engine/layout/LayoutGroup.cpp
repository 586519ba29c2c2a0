/*
 * Arranges children in a row, a column or a grid, and tells the layout pass how much room that
 * takes. Measuring and arranging share their arithmetic: `Share` divides a length among the
 * members of a row or column, while `Shape` and `Span` give a grid's cell counts and size.
 * Children that are inactive, doomed or told to ignore layout are left out throughout. `Put`
 * writes the result to each member.
 */
#include "platform/engine/layout/LayoutGroup.h"

#include "platform/engine/layout/LayoutElement.h"

#include <numeric>

namespace tg
{
namespace
{

bool TakesPart(const Node& p_child)
{
    if (!p_child.IsActiveSelf() || p_child.IsDoomed())
        return false;
    const auto* element = p_child.Get<LayoutElement>();
    return !element || !element->m_ignoreLayout;
}

} // namespace

const LayoutGroup* LayoutGroup::Of(const Node& p_child)
{
    const auto* group = p_child.Parent() ? p_child.Parent()->Get<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() && TakesPart(p_child) ? group : nullptr;
}

std::vector<Node*> LayoutGroup::Members() const
{
    std::vector<Node*> members = node().Children();
    std::erase_if(members, [](const Node* p_child) { return !TakesPart(*p_child); });
    return members;
}

void LayoutGroup::Put(Node& p_child, Vec2 p_corner, Vec2 p_size)
{
    // With both anchors in one corner the size delta is the size itself. The position is that of
    // the pivot: a child 100 wide with its left edge at 20 and its pivot at 0.5 gets 70.
    p_child.SetAnchorMin({}).SetAnchorMax({}).SetSizeDelta(p_size).SetAnchoredPosition(p_corner +
                                                                                       p_size * p_child.Pivot());
}

std::optional<Extent> LinearLayoutGroup::Measure(Axis p_axis, std::optional<float> p_across) const
{
    const std::vector<Node*> members = Members();
    const Vec2 padding = m_padding.Total();
    if (p_across)
        p_across = std::max(0.f, *p_across - Along(padding, Other(p_axis)));

    Extent total;
    if (p_axis == m_axis)
    {
        total.min = total.preferred = Gaps(members.size());
        for (const Node* member : members)
        {
            const Extent extent = MeasureChild(*member, p_axis, p_across);
            total.min += extent.min;
            total.preferred += extent.preferred;
            // The group is as flexible as its most flexible member; the shares are not added up.
            total.flexible = std::max(total.flexible, extent.flexible);
        }
    }
    else
    {
        // When the length along the group is known, it is divided first, since a member's breadth
        // may depend on its own share, as the height of wrapped text does on its width.
        const std::vector<float> lengths = p_across ? Share(members, *p_across, {}) : std::vector<float>();
        for (std::size_t i = 0; i < members.size(); ++i)
        {
            const Extent extent =
                MeasureChild(*members[i], p_axis, p_across ? std::optional(lengths[i]) : std::nullopt);
            total.min = std::max(total.min, extent.min);
            total.preferred = std::max(total.preferred, extent.preferred);
        }
        // Only members that all ask for nothing make the group flexible across; an empty group is
        // not.
        total.flexible = total.preferred == 0 && !members.empty() ? 1 : 0;
    }
    total.min += Along(padding, p_axis);
    total.preferred += Along(padding, p_axis);
    return total;
}

void LinearLayoutGroup::ArrangeChildren()
{
    // A column starts with its first member at the top, so its order is turned round unless
    // `m_reversed` is set; a row's only if it is.
    std::vector<Node*> members = Members();
    // They are placed from the bottom left.
    if (m_reversed != (m_axis == Axis::Y))
        std::ranges::reverse(members);

    const Axis cross = Other(m_axis);
    const Rect inner = m_padding.Shrink({{}, node().Size()});
    const float breadth = std::max(0.f, Along(inner.Size(), cross));
    const std::vector<float> lengths = Share(members, Along(inner.Size(), m_axis), breadth);
    const float used = std::accumulate(lengths.begin(), lengths.end(), Gaps(members.size()));

    // Alignment divides what is left: 200 used of 300 at 0.5 starts at 50. If the members need 400
    // it starts at -50 and they overhang equally on both sides.
    float position = (Along(inner.Size(), m_axis) - used) * Along(m_alignment, m_axis);
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        const Extent extent = MeasureChild(*members[i], cross, lengths[i]);
        // A rigid member is cut to the breadth but not below its minimum; any other fills the
        // breadth.
        const float across = extent.rigid ? std::max(extent.min, std::min(extent.preferred, breadth)) : breadth;
        const Vec2 corner = FromAxes(m_axis, position, (breadth - across) * Along(m_alignment, cross));
        Put(*members[i], inner.min + corner, FromAxes(m_axis, lengths[i], across));
        position += lengths[i] + m_spacing;
    }
}

Extent LinearLayoutGroup::MeasureChild(const Node& p_child, Axis p_axis, std::optional<float> p_across) const
{
    // Minimum and preferred are both the present size, so `Share` can neither squeeze nor stretch
    // the child.
    if (!m_controlsChildSize)
        return {Along(p_child.Size(), p_axis), Along(p_child.Size(), p_axis), 0, true};
    const auto* element = p_across && p_axis == m_axis ? p_child.Get<LayoutElement>() : nullptr;
    // A member with a preferred breadth is measured for that, not for the whole breadth: in a
    // column 300 wide, one that prefers 200 gets the height it needs at 200.
    if (const auto fixed = element ? element->Preferred(Other(p_axis)) : std::nullopt)
        p_across = std::min(*p_across, *fixed);
    return Layout::Measure(p_child, p_axis, p_across);
}

std::vector<float> LinearLayoutGroup::Share(const std::vector<Node*>& p_members, float p_length,
                                            std::optional<float> p_across) const
{
    std::vector<Extent> extents;
    Extent total;
    for (const Node* member : p_members)
    {
        const Extent& extent = extents.emplace_back(MeasureChild(*member, m_axis, p_across));
        total.min += extent.min;
        total.preferred += extent.preferred;
        total.flexible += extent.flexible;
    }

    const float spare = p_length - Gaps(p_members.size()) - total.preferred;
    // Members shrink towards their minimum by one common fraction. Preferred 100 and 60 with
    // minimums 40 and 60 in a length of 130 lack 30 of a possible 60, so 0.5 gives 70 and 60. The
    // cap at 1 lets them overflow rather than go below their minimums.
    const float squeeze =
        spare < 0 && total.preferred > total.min ? std::min(1.f, -spare / (total.preferred - total.min)) : 0;
    // Spare room goes by flexible shares: 100 left for shares 1 and 3 adds 25 and 75.
    const float bonus = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
    std::vector<float> lengths;
    lengths.reserve(extents.size());
    for (const Extent& extent : extents)
        lengths.push_back(Lerp(extent.preferred, extent.min, squeeze) + extent.flexible * bonus);
    return lengths;
}

std::optional<Extent> GridLayoutGroup::Measure(Axis p_axis, std::optional<float> p_across) const
{
    const Vec2 size = p_axis == Axis::Y && p_across ? Vec2{*p_across, 0} : node().Size();
    const float length = Along(Span(Shape(int(Members().size()), size)) + m_padding.Total(), p_axis);
    // Here the columns follow from the width, so the width cannot follow from the columns. It asks
    // for a single cell and takes whatever room is left.
    if (p_axis == Axis::X && m_constraint == Constraint::Flexible)
        return Extent{.preferred = m_cellSize.x + m_padding.Total().x, .flexible = 1};
    return Extent{.preferred = length};
}

void GridLayoutGroup::ArrangeChildren()
{
    const std::vector<Node*> members = Members();
    const auto [columns, rows] = Shape(int(members.size()), node().Size());
    const Rect inner = m_padding.Shrink({{}, node().Size()});
    const Vec2 origin = inner.min + (inner.Size() - Span({columns, rows})) * m_alignment;
    for (int i = 0; i < std::ssize(members); ++i)
    {
        // Without members both counts are 0, but then the loop does not run and nothing is divided
        // by them. Of five members in three columns and two rows, the last lands in column 1, row
        // 1 along X, and in column 2, row 0 along Y.
        const int column = m_startAxis == Axis::X ? i % columns : i / rows;
        const int row = m_startAxis == Axis::X ? i / columns : i % rows;
        // Cells count from the bottom left, so a start corner at the right or top mirrors the
        // index.
        const Vec2 cell{float(m_startCorner.x > 0 ? columns - 1 - column : column),
                        float(m_startCorner.y > 0 ? rows - 1 - row : row)};
        Put(*members[i], origin + cell * (m_cellSize + m_spacing), m_cellSize);
    }
}

std::pair<int, int> GridLayoutGroup::Shape(int p_count, Vec2 p_size) const
{
    // The last cell needs no spacing after it, so one spacing is added before dividing: cells of
    // 100 with gaps of 10 fit three times into 320. The 0.01 keeps a rounding error from losing a
    // column that fits exactly.
    const float fitting =
        (p_size.x - m_padding.Total().x + m_spacing.x + 0.01f) / std::max(1.f, m_cellSize.x + m_spacing.x);
    const int limit = std::max(1, m_constraint == Constraint::Flexible ? int(fitting) : m_constraintCount);
    // Fewer members than the limit make a smaller grid, which alignment then places as a whole.
    const int fixed = std::min(limit, p_count);
    // Rounds up: seven members at a limit of three need three lines.
    const int other = (p_count + limit - 1) / limit;
    return m_constraint == Constraint::FixedRowCount ? std::pair(other, fixed) : std::pair(fixed, other);
}

Vec2 GridLayoutGroup::Span(std::pair<int, int> p_shape) const
{
    const Vec2 count{float(p_shape.first), float(p_shape.second)};
    // An empty grid would otherwise measure minus one spacing.
    return p_shape.first == 0 ? Vec2{} : count * (m_cellSize + m_spacing) - m_spacing;
}

} // namespace tg
