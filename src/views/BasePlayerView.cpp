/*
 * Binds a view to a player and keeps its registration in step with that. `SetPlayer` withdraws,
 * swaps the player, enrolls again if the node is active and hands the player down to the
 * sub-views; enabling and disabling use the same `Enroll` and `Withdraw`. Handlers given to the
 * sequencer are also listed here, so that `Withdraw` can take them back.
 */
#include "views/BasePlayerView.h"

#include "match/steps/GameStepController.h"
#include "rules/state/TG_Player.h"

namespace tg
{

void BasePlayerView::SetPlayer(TG_Player* p_player)
{
    if (p_player == player())
        return;
    // Must come before the assignment, so that `UnregisterView` still sees the old player.
    Withdraw();
    m_player = p_player;
    EnsureInitialized();
    OnPlayerChanged();
    if (node().IsActiveInHierarchy())
        Enroll();
    // Iterates over a copy, because the hooks run by `SetPlayer` could add or clear sub-views of
    // this view.
    for (const auto& subView : std::vector(m_subViews))
        if (subView)
            subView->SetPlayer(p_player);
}

Game* BasePlayerView::game() const { return m_player ? m_player->game() : nullptr; }

void BasePlayerView::Awake()
{
    BaseSortingLayer::Awake();
    EnsureInitialized();
}

void BasePlayerView::EnsureInitialized()
{
    // The flag is set before the call, so `InitializeView` is not entered twice if it leads back
    // here.
    if (!std::exchange(m_initialized, true))
        InitializeView();
}

void BasePlayerView::Enroll()
{
    EnsureInitialized();
    if (m_player && !std::exchange(m_registered, true))
        RegisterView();
}

void BasePlayerView::Withdraw()
{
    // The exchange comes first so that the flag is cleared even when the player is already gone.
    if (std::exchange(m_registered, false) && m_player)
        UnregisterView();
    for (const auto& [action, handler] : std::exchange(m_stepActions, {}))
        if (GameStepController* sequencer = GameStepController::Instance())
            sequencer->UnregisterDelegate(action, handler);
}

void BasePlayerView::FollowStepAction(ActionView p_action, Delegate<ActionView> p_handler)
{
    GameStepController* sequencer = GameStepController::Instance();
    if (!sequencer)
        return;
    sequencer->RegisterDelegate(p_action, p_handler);
    m_stepActions.emplace_back(p_action, std::move(p_handler));
}

void BasePlayerView::RedrawOn(ActionView p_action, std::function<void()> p_redraw)
{
    // One redraw is kept per action, and a second one for the same action replaces it. The
    // sequencer gets the method `Redraw`, which finds the function by its action.
    m_redraws[p_action] = std::move(p_redraw);
    FollowStepAction(p_action, {this, &BasePlayerView::Redraw});
}

void BasePlayerView::Redraw(ActionView p_action)
{
    m_redraws.at(p_action)();
    ReportDone(p_action);
}

void BasePlayerView::ReportDone(ActionView p_action)
{
    if (GameStepController* sequencer = GameStepController::Instance())
        sequencer->OnStepActionDone(p_action, this);
}

BasePlayerView* BasePlayerView::AddSubView(BasePlayerView& p_subView)
{
    if (std::ranges::count(m_subViews, &p_subView, &Ref<BasePlayerView>::Get) > 0)
        return nullptr;
    m_subViews.emplace_back(p_subView);
    p_subView.SetPlayer(player());
    AddSortingLayerChild(&p_subView);
    return &p_subView;
}

void BasePlayerView::ClearSubViews()
{
    for (const auto& subView : std::exchange(m_subViews, {}))
        if (subView)
        {
            RemoveSortingLayerChild(subView.Get());
            subView->node().Destroy();
        }
}

} // namespace tg
