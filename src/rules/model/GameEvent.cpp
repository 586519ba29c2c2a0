/*
 * Decides whether a waiting power answers an event. The base test refuses negative ids, and each
 * derived event runs it first, then adds its own conditions.
 */
#include "rules/model/GameEvent.h"

namespace tg
{

bool GameEvent::AcceptPower(const Power& p_power, bool& p_isChained) const
{
    // Cleared here so that overrides which refuse, or match by colour, report no chain.
    p_isChained = false;
    return p_power.ID() >= 0;
}

bool GameEventCommerce::AcceptPower(const Power& p_power, bool& p_isChained) const
{
    if (!GameEvent::AcceptPower(p_power, p_isChained))
        return false;
    // The power's timing names the side, so it is not compared with the event's own `PowerTime()`.
    return (m_source == TG_Range::LeftNeighbour && p_power.Timing() == tg::PowerTime::CommerceLeft) ||
           (m_source == TG_Range::RightNeighbour && p_power.Timing() == tg::PowerTime::CommerceRight);
}

bool GameEventPlayCard::AcceptPower(const Power& p_power, bool& p_isChained) const
{
    if (!GameEvent::AcceptPower(p_power, p_isChained) || p_power.Timing() != PowerTime() ||
        p_power.ConditionsCOunt() != 1)
        return false;

    const PowerCondition& condition = p_power.Conditions().front();
    if (p_power.CondMode() == ListMode::MatchTarget)
        return condition.Type() == m_cardColor;

    // Outside `MatchTarget` the card's colour is ignored, and only a chained build can trigger the
    // power.
    p_isChained = p_power.CondMode() == ListMode::And && m_isChained && condition.IsChained();
    return p_isChained;
}

} // namespace tg
