/*
 * Shows a strip for the player's latest action and replaces it whenever the match reports a new
 * one. The delegate is registered in InitializeView and removed only in OnDestroy, so updates
 * arrive in between whether or not the node is active. Both ways of showing something go through
 * ReplaceStrip, which keeps at most one strip.
 */
#include "views/table/opponent/LastActionBarView.h"

#include "match/steps/GameStepController.h"
#include "rules/state/TG_Player.h"
#include "views/table/cards/HorizontalCardView.h"

namespace tg
{

void LastActionBarView::InitializeView()
{
    if (GameStepController* sequencer = GameStepController::Instance())
        sequencer->RegisterDelegate(ActionView::UPDATE_LAST_ACTION, {this, &LastActionBarView::HandleUpdateLastAction});
}

void LastActionBarView::OnDestroy()
{
    if (GameStepController* sequencer = GameStepController::Instance())
        sequencer->UnregisterDelegate(ActionView::UPDATE_LAST_ACTION,
                                      {this, &LastActionBarView::HandleUpdateLastAction});
}

void LastActionBarView::ShowMonumentPowerBase()
{
    if (player())
        ReplaceStrip().InitializeMonumentBasePower(*player());
}

void LastActionBarView::HandleUpdateLastAction(ActionView p_action)
{
    // The Chieftain that a player picks is a secret.
    const CardActionType type = player() ? player()->NextAction().ActionType : CardActionType::NONE;
    // A skipped action leaves the previous strip standing.
    if (type != CardActionType::NONE && type != CardActionType::PICK_HERO)
        ReplaceStrip().Initialize(*player());
    // Reported on every path, even when no strip was made.
    ReportDone(p_action);
}

HorizontalCardView& LastActionBarView::ReplaceStrip()
{
    CleanLastAction();
    m_lastActionView = Instantiate<HorizontalCardView>(m_horizontalCardTemplate, node());
    AddSortingLayerChild(m_lastActionView.Get());
    return *m_lastActionView;
}

void LastActionBarView::CleanLastAction()
{
    if (HorizontalCardView* strip = std::exchange(m_lastActionView, nullptr))
    {
        // Taken off the sorting layer while the strip still exists, then destroyed.
        RemoveSortingLayerChild(strip);
        strip->node().Destroy();
    }
}

} // namespace tg
