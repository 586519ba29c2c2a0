/*
 * Remembers a view's layer, order and scale on construction, swells it in Pulse if asked to, and
 * puts everything back in Restore.
 */
#include "views/screen/tutorial/MovedView.h"

#include <numbers>

namespace tg
{
namespace
{

constexpr float AMPLITUDE = 0.1f;
constexpr float TURNS_PER_SECOND = 1.5f;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr int TURNS_PER_CYCLE = 3;

} // namespace

MovedView::MovedView(BaseSortingLayer& p_view, bool p_pulses)
    : m_view(p_view), m_originLayerID(p_view.sortingLayerID()), m_originOrder(p_view.sortingOrder()),
      m_originLocalScale(p_view.node().Scale()), m_pulses(p_pulses)
{
}

void MovedView::Pulse(float p_seconds)
{
    if (!m_view || !m_pulses)
        return;
    m_radValue += FULL_TURN * p_seconds * TURNS_PER_SECOND;
    if (m_radValue > FULL_TURN)
    {
        m_radValue = 0;
        m_turn = (m_turn + 1) % TURNS_PER_CYCLE;
    }
    // The view swells only in the first of three turns. A turn lasts about 0.67 s, in which the
    // absolute sine peaks twice at 1.1 times the original scale.
    if (m_turn == 0)
        m_view->node().SetScale(m_originLocalScale * (1 + std::abs(std::sin(m_radValue) * AMPLITUDE)));
}

void MovedView::Restore() const
{
    if (!m_view)
        return;
    if (m_pulses)
        m_view->node().SetScale(m_originLocalScale);
    m_view->SetSortingLayer(m_originLayerID, m_originOrder);
}

} // namespace tg
