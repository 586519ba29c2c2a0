/*
 * Shows a player's free-card powers, one view for each power id, and switches each between
 * available and used. An update walks the player's entries, changes the views it already has and
 * makes those that are new. Views are kept in the map even when an entry no longer appears.
 */
#include "views/table/bars/SpecialPowersView.h"

#include "platform/engine/animation/Animator.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

void SpecialPowerView::SetPower(const Power& p_power, bool p_available)
{
    // Each call makes a new set of pictograms, so this is meant to run once for each view. It must
    // precede SetPowerAvailable, which does nothing without them.
    m_powersView = Instantiate<tg::PowersView>(m_powersViewTemplate, m_powersViewAnimator->node());
    AddSortingLayerChild(m_powersView.Get(), 2);
    m_powersView->InitializePowers(std::vector{&p_power}, Element::Undefined);
    SetPowerAvailable(p_available);
}

void SpecialPowerView::SetPowerAvailable(bool p_available)
{
    if (!m_powersView)
        return;
    m_available = p_available;
    m_vfx->SetActive(p_available);
    m_powersViewAnimator->SetEnabled(p_available);
    m_powersView->node().GetOrAdd<CanvasGroup>().m_alpha = p_available ? 1 : 0.5f;
}

std::vector<BaseSortingLayer*> SpecialPowersView::GetPowersView() const
{
    std::vector<BaseSortingLayer*> views;
    // In ascending order of power id, as the map is sorted.
    for (const auto& [id, view] : m_powerAdded)
        views.push_back(view->PowersView());
    return views;
}

void SpecialPowersView::RegisterView()
{
    UpdateSpecialPowers();
    RedrawOn(ActionView::UPDATE_SPECIAL_POWERS, [this] { UpdateSpecialPowers(); });
}

void SpecialPowersView::UpdateSpecialPowers()
{
    for (const TG_Player::FreeCardFromPower& entry : player()->FreeCardsFromPower())
    {
        // The sign carries the state: 12 is power 12 still available, -12 the same power once
        // used. Both lead to the same view.
        const int id = std::abs(entry.Power);
        const bool available = entry.Power > 0;
        if (const auto shown = m_powerAdded.find(id); shown != m_powerAdded.end())
            shown->second->SetPowerAvailable(available);
        else if (const Power* power = S_DataBase::Instance()->GetPower(id))
            LazySubView(m_powerAdded[id], m_specialPowerTemplate, *m_specialPowerParent).SetPower(*power, available);
    }
}

} // namespace tg
