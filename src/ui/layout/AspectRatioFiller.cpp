/*
 * Collects the sibling fitters once at awake, then recomputes its own ratio from them in
 * LateUpdate.
 */
#include "ui/layout/AspectRatioFiller.h"

#include "platform/engine/scene/Node.h"

namespace tg
{

void AspectRatioFiller::Awake()
{
    m_ratioFitter = node().Get<AspectRatioFitter>();
    if (!node().Parent())
        return;
    for (const Node* sibling : node().Parent()->Children())
        if (auto* fitter = sibling->Get<AspectRatioFitter>(); fitter && fitter != m_ratioFitter)
            m_ratioNeighbours.emplace_back(fitter);
}

void AspectRatioFiller::LateUpdate()
{
    if (m_ratioNeighbours.empty() || !m_ratioFitter || !node().Parent())
        return;
    const Vec2 row = node().Parent()->Size();
    if (row.y == 0)
        return;
    // With one shared height, widths add up as ratios: a 400 by 100 row is 4, and neighbours of 1
    // and 0.5 leave 2.5, or 250 wide.
    float ratio = row.x / row.y;
    for (const AspectRatioFitter* neighbour : m_ratioNeighbours)
        ratio -= neighbour ? neighbour->aspectRatio() : 0;
    m_ratioFitter->SetAspectRatio(ratio);
}

} // namespace tg
