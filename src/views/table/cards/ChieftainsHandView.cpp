/*
 * Fills a nested hand with the player's heroes and refills it whenever the player reports a
 * change. Registering draws the current heroes first and then subscribes, so later events only
 * have to refresh.
 */
#include "views/table/cards/ChieftainsHandView.h"

#include "rules/state/TG_Player.h"
#include "views/table/cards/PlayerHandView.h"

namespace tg
{

PlayerHandView& ChieftainsHandView::chieftainsHand()
{
    return LazySubView(m_chieftainsHand, m_chieftainsHandTemplate, *m_chieftainsHandTransform);
}

void ChieftainsHandView::PupulateChieftainsHand()
{
    if (!player())
        return;
    // On a change of player this view registers before its sub-views are bound.
    chieftainsHand().SetPlayer(player());
    // `PopulateHand` builds no cards without a player, hence the order. Leaving out the decision
    // switches dragging off.
    chieftainsHand().PopulateHand(player()->Heroes());
}

void ChieftainsHandView::RegisterView()
{
    PupulateChieftainsHand();
    player()->OnChieftainsHandChange.Add(this, &ChieftainsHandView::OnChieftainsHandChange);
}

void ChieftainsHandView::UnregisterView()
{
    player()->OnChieftainsHandChange.Remove(this, &ChieftainsHandView::OnChieftainsHandChange);
}

} // namespace tg
