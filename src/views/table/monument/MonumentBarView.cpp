/*
 * Builds one step view for each step of a Monument face, then keeps it in line with what the
 * player has built and could pay. InitialiseSteps makes the views, UpdateSteps refreshes built
 * states and costs, and ComputeForPlayer colours the borders, giving the best payment to the next
 * step alone. The player's count of built steps doubles as the index of that next step. The drag
 * handlers tint the overlays and pass the card on through events.
 */
#include "views/table/monument/MonumentBarView.h"

#include "rules/agent/TG_IA.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"
#include "ui/input/DragAndDropZone.h"
#include "views/table/monument/MonumentStepView.h"

namespace tg
{

int MonumentBarView::MonumentId() const { return player() ? player()->MonumentID() : m_monumentId; }

char MonumentBarView::CharMonumentFace() const { return player() ? player()->MonumentFace() : m_charMonumentFace; }

// Needs a player, since the handlers are attached to its events. UnregisterView must remove the
// same ones from the same player.
void MonumentBarView::RegisterView()
{
    InitialiseSteps();
    UpdateSteps();
    player()->OnMonumentChanged.Add(this, &MonumentBarView::HandleMonumentChange);
    player()->OnMonumentFaceChanged.Add(this, &MonumentBarView::HandleMonumentFaceChange);
    RedrawOn(ActionView::UPDATE_BOARD, [this] { OnUpdateBoard(); });
    CardDropView::RegisterView();
}

void MonumentBarView::UnregisterView()
{
    player()->OnMonumentChanged.Remove(this, &MonumentBarView::HandleMonumentChange);
    player()->OnMonumentFaceChanged.Remove(this, &MonumentBarView::HandleMonumentFaceChange);
    CardDropView::UnregisterView();
}

void MonumentBarView::HandleMonumentChange(int p_monumentID)
{
    if (!m_monumentFace || m_monumentFace->MonumentID() != p_monumentID)
        InitialiseSteps();
}

void MonumentBarView::HandleMonumentFaceChange(char p_monumentFace)
{
    if (!m_monumentFace || m_monumentFace->Face() != p_monumentFace)
        InitialiseSteps();
}

void MonumentBarView::OnUpdateBoard()
{
    // The count on the right dates from when the views were made, and UpdateSteps leaves it alone.
    // With 1 built then and 2 now, 2 > 1 refreshes the steps.
    if (player()->MonumentStepsBuild() > m_currentStepBuildShowed)
        UpdateSteps();
}

// The steps

void MonumentBarView::InitialiseSteps()
{
    // Id 0 stands for no Monument. The face is then null, so old views are cleared and none are
    // made.
    const Monument* monument = MonumentId() != 0 ? S_DataBase::Instance()->GetMonument(MonumentId()) : nullptr;
    const MonumentFace* face = monument ? monument->GetFace(CharMonumentFace()) : nullptr;
    if (face != m_monumentFace)
        ClearSteps();
    if (!face)
        return;

    // Skipped when the face is unchanged, so a repeated call keeps the views and at most
    // recomputes payments.
    if (std::exchange(m_monumentFace, face) != face)
        for (int index = 0; const MonumentStep* step : face->Steps())
        {
            auto& view = Instantiate<MonumentStepView>(m_monumentStepTemplate, *m_monumentStepTransform);
            // Must come before ShowBuiltState, which finds the view through `m_stepViews`.
            m_stepViews.emplace_back(view);
            // Set before the built state, because a step that becomes built turns its own cost
            // off.
            view.SetShowCost(m_showCost);
            view.SetMonument(monument);
            view.SetMonumentStep(step);
            if (ShowBuiltState(index++))
                ++m_currentStepBuildShowed;
            AddSortingLayerChild(&view);
        }
    if (m_isPlayerMonument)
        ComputeForPlayer(player());
}

void MonumentBarView::ClearSteps()
{
    // The list is emptied first, so it holds no view whose node is being destroyed.
    for (const auto& view : std::exchange(m_stepViews, {}))
    {
        RemoveSortingLayerChild(view.Get());
        view->node().Destroy();
    }
    m_monumentFace = nullptr;
    m_currentStepBuildShowed = 0;
}

void MonumentBarView::UpdateSteps()
{
    for (int index = 0; const auto& view : m_stepViews)
    {
        const bool built = ShowBuiltState(index++);
        // SetStepBuilt hides the cost of a built step but does not bring it back for an unbuilt
        // one; this call does.
        view->SetShowCost(!built && m_isPlayerMonument && player());
    }
    if (m_isPlayerMonument)
        ComputeForPlayer(player());
}

bool MonumentBarView::ShowBuiltState(int p_index) const
{
    // The index must belong to an existing view, as the pointer is not tested. With 2 steps built,
    // indexes 0 and 1 are built and take their age from the same place in the player's list; index
    // 2 is not.
    MonumentStepView& view = *StepViewAt(p_index);
    const bool built = player() && p_index < player()->MonumentStepsBuild();
    if (built)
        view.SetAgeBuilt(AgeType(player()->ListMonumentStepBuilt()[std::size_t(p_index)].Age));
    view.SetStepBuilt(built);
    return built;
}

MonumentStepView* MonumentBarView::StepViewAt(int p_index) const
{
    return p_index >= 0 && p_index < std::ssize(m_stepViews) ? m_stepViews[std::size_t(p_index)].Get() : nullptr;
}

MonumentStepView* MonumentBarView::CurrentStepView() const
{
    // With 1 step built this is view 1, the second. With 3 of 3 built, index 3 is out of range and
    // the answer is null.
    return player() ? StepViewAt(player()->MonumentStepsBuild()) : nullptr;
}

MonumentStepView* MonumentBarView::LastStepView() const
{
    return player() ? StepViewAt(player()->MonumentStepsBuild() - 1) : nullptr;
}

std::vector<CostView*> MonumentBarView::GetMonumentStepsCostViews() const
{
    std::vector<CostView*> views;
    for (const auto& view : m_stepViews)
        views.push_back(&view->costView());
    return views;
}

// Payments

void MonumentBarView::SetDisableCompute(bool p_disable)
{
    // Stored first, or ComputeForPlayer would still see the old value and return early.
    m_disableCompute = p_disable;
    if (p_disable)
        for (const auto& view : m_stepViews)
            view->UpdateBorderColor();
    else
        ComputeForPlayer(player());
}

void MonumentBarView::ComputeForPlayer(TG_Player* p_player)
{
    if (m_disableCompute || !p_player)
        return;
    // The next step comes from the bar's own player; `p_player` supplies only the payments.
    const MonumentStepView* next = CurrentStepView();
    m_possiblePayments = next ? p_player->IA().GetPaymentsForMonument(m_bestPayment) : std::vector<Payment>();
    for (int index = 0; const auto& view : m_stepViews)
    {
        ShowBuiltState(index++);
        if (view.Get() == next)
            view->UpdateBorderColor(m_bestPayment);
        else
            view->UpdateBorderColor();
    }
}

// Drags

bool MonumentBarView::IsValidPlayerAction() const
{
    return CurrentStepView() && Serves({PlayerActionEvent::SetCardAction, PlayerActionEvent::PlayHero});
}

void MonumentBarView::UpdateOverlay(bool p_activate, Color p_color)
{
    if (m_overlayForeground)
    {
        if (const MonumentStepView* next = CurrentStepView())
            m_overlayForeground->m_color = next->borderColor();
        m_overlayForeground->node().SetActive(p_activate);
    }
    if (m_overlayBackground)
    {
        m_overlayBackground->m_color = p_color;
        m_overlayBackground->node().SetActive(p_activate);
    }
}

void MonumentBarView::HandleOnBeginDrag(DragItem& p_item)
{
    if (AcceptedCard(p_item))
        UpdateOverlay(true, m_pictoNotOverColor);
}

void MonumentBarView::HandleOnEndDrag() { UpdateOverlay(false, Color::Clear()); }

void MonumentBarView::HandleOnDragEnter(DragItem& p_item)
{
    CardView* card = AcceptedCard(p_item);
    if (!card)
        return;
    // A local payment, so hovering leaves `m_bestPayment` as it was. A listener that wants to keep
    // it must copy it.
    Payment best;
    player()->IA().GetPaymentsForMonument(best);
    // Relies on the order of PaymentType: the values from Buyable upwards count as payable.
    UpdateOverlay(true, best.Type >= PaymentType::Buyable ? m_pictoOverColor : m_pictoOverForbiddenColor);
    OnEnterZone.Raise(card, best);
}

void MonumentBarView::HandleOnDragExit(DragItem& p_item)
{
    if (IsValidPlayerAction())
        UpdateOverlay(true, m_pictoNotOverColor);
    OnExitZone.Raise(AcceptedCard(p_item));
}

void MonumentBarView::HandleOnDragDrop(DragItem& p_item)
{
    CardView* card = AcceptedCard(p_item);
    // Without a listener for drops, or without an accepted card, the drop ends like leaving the
    // zone, and the card raised may be null.
    if (card && OnDropCard.HasListeners())
        OnDropCard.Raise(card, *this, *m_dropZone);
    else
        OnExitZone.Raise(card);
}

} // namespace tg
