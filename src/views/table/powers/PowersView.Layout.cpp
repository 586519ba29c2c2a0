#include "views/table/powers/PowersView.h"

#include "views/table/powers/PowerRangeView.h"

namespace tg
{

namespace
{

// A cell is 100 high; the whole drawing is then scaled to fit the view.
constexpr float CELL = 100;
constexpr float BETWEEN_POWERS = 8;
/// Pictograms have a clear margin, so the cells of one power may overlap.
constexpr float CELL_OVERLAP = 8;
constexpr float CORNER_OVERHANG = 24;
constexpr float ARROW_WIDTH = 34;
constexpr float MID_ARROW_DROP = 16;
/// A lone cell of the second line sits on the bottom-right corner of the first: this far in, and no larger than this.
constexpr float TUCK = 20;
constexpr float TUCKED_SCALE = 0.76f;

/// Lays a line out from `p_start`, the left end of its middle, and answers where it ends.
float PlaceLine(std::span<Node* const> p_line, Vec2 p_start)
{
    using enum PowerView::PictoZone;
    float x = p_start.x;
    for (Node* item : p_line)
    {
        float before = 0;
        float after = 0;
        if (const auto* cell = item->Get<PowerView>())
        {
            const PictoView* main = cell->FindPicto(Main);
            if (main)
                item->SetSize({CELL * main->sprite()->AspectRatio(), CELL});
            if (cell->FindPicto(TopLeft) || cell->FindPicto(BotLeft) ||
                (main && main->HasFlag(PictoView::FlagPosition::Left)))
                before = CORNER_OVERHANG;
            else if (main && main->count() > 1 && !main->showCount())
                before = CORNER_OVERHANG / 2;
            if (cell->FindPicto(BotRight) || (main && main->HasFlag(PictoView::FlagPosition::Right)))
                after = CORNER_OVERHANG;
        }

        const Vec2 size = item->Size() * item->Scale();
        const float left = x + before - (item == p_line.front() ? 0 : CELL_OVERLAP);
        // A shrunken cell shrinks towards its pivot.
        item->SetAnchoredPosition({left + size.x * item->Pivot().x, p_start.y + CELL * (item->Pivot().y - 0.5f)});
        x = left + size.x + after;
    }
    return x;
}

} // namespace

void PowersView::Arrange()
{
    const auto shows = [&](Ref<Node> PowerRangeView::*p_arrow) {
        return m_powerRange && (m_powerRange.Get()->*p_arrow)->IsActiveSelf();
    };
    const auto firstRanged = std::ranges::find(m_drawings, true, &Drawing::ranged);

    float x = 0;
    float depth = CELL;
    Rect ranged{{0, -CELL}, {0, 0}};
    for (auto drawing = m_drawings.begin(); drawing != m_drawings.end(); ++drawing)
    {
        const auto& [first, second] = drawing->lines;
        if (first.empty() && second.empty())
            continue;
        if (x > 0)
            x += BETWEEN_POWERS;
        if (drawing == firstRanged)
            ranged.min.x = x += shows(&PowerRangeView::m_leftArrow) ? ARROW_WIDTH : 0;

        const float start = x;
        x = PlaceLine(first, {start, -CELL / 2});
        if (first.empty())
            x = PlaceLine(second, {start, -CELL / 2});
        else if (second.size() == 1)
        {
            second.front()->SetPivot(Align::Bottom).SetScale(std::min(second.front()->Scale().x, TUCKED_SCALE));
            x = PlaceLine(second, {x - TUCK, -CELL / 2});
        }
        else if (!second.empty())
        {
            x = std::max(x, PlaceLine(second, {start + CELL / 2, CELL_OVERLAP - CELL * 1.5f}));
            depth = 2 * CELL - CELL_OVERLAP;
        }

        if (drawing->ranged && std::ranges::none_of(drawing + 1, m_drawings.end(), &Drawing::ranged))
        {
            ranged.max.x = x;
            x += shows(&PowerRangeView::m_rightArrow) ? ARROW_WIDTH : 0;
        }
    }

    if (shows(&PowerRangeView::m_midArrow))
        depth = std::max(depth, CELL + MID_ARROW_DROP);
    m_powerRangeTransform->SetOffsets(ranged.min, ranged.max);
    m_powersContainer->Parent()->SetSize({std::max(x, CELL), depth});
}

} // namespace tg
