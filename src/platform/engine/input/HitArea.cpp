/*
 * Finds the hit areas under a world point among the draw list's entries, testing each in its
 * node's own space.
 */
#include "platform/engine/input/HitArea.h"

#include "platform/engine/draw/DrawList.h"
#include "platform/engine/draw/Sprite.h"

namespace tg
{

std::vector<HitArea*> HitArea::AllAt(Vec2 p_point)
{
    std::vector<HitArea*> hits;
    for (const auto& [visual, state] : DrawList::Collect(Role::HitArea))
        if (auto* area = static_cast<HitArea*>(visual); state.clip.Contains(p_point) && area->Contains(p_point))
            hits.push_back(area);
    std::ranges::reverse(hits);
    return hits;
}

HitArea* HitArea::TopAt(Vec2 p_point)
{
    const std::vector<HitArea*> hits = AllAt(p_point);
    // Relies on the topmost coming first.
    const auto top = std::ranges::find(hits, false, &HitArea::m_passThrough);
    return top == hits.end() ? nullptr : *top;
}

bool HitArea::Contains(Vec2 p_point) const
{
    const Affine& toWorld = node().LocalToWorld();
    // A node scaled to nothing has no inverse and is never hit. The negative edges enlarge the
    // rectangle: a margin of 10 makes a width of 100 into 120.
    return toWorld.Determinant() != 0 &&
           Edges::All(-m_margin).Shrink(node().LocalRect()).Contains(toWorld.Unapply(p_point));
}

} // namespace tg
