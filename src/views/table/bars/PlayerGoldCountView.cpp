/*
 * Adds a press-and-hold list of recent gold movements to the coin counter. Pressing the quick
 * button fills the list and releasing it empties it, while the list view itself is kept for the
 * next press. Awake has to find the button before OnEnable subscribes to it.
 */
#include "views/table/bars/PlayerGoldCountView.h"

#include "rules/state/TG_Player.h"
#include "views/screen/controls/QuickButtonView.h"
#include "views/screen/gold/GoldTransactionsView.h"

namespace tg
{

void PlayerGoldCountView::SetPlayer(TG_Player* p_player) { m_player = p_player; }

void PlayerGoldCountView::Awake()
{
    ElementCountView::Awake();
    m_quickButtonView = node().Get<QuickButtonView>();
}

void PlayerGoldCountView::OnEnable()
{
    m_quickButtonView->OnBouttonDown.Add(this, &PlayerGoldCountView::ShowTransactions);
    m_quickButtonView->OnBouttonUp.Add(this, &PlayerGoldCountView::HideTransactions);
}

void PlayerGoldCountView::OnDisable()
{
    m_quickButtonView->OnBouttonDown.Remove(this, &PlayerGoldCountView::ShowTransactions);
    m_quickButtonView->OnBouttonUp.Remove(this, &PlayerGoldCountView::HideTransactions);
    // With the handlers gone, a release would no longer be heard, so a list still open is emptied
    // here.
    HideTransactions();
    ElementCountView::OnDisable();
}

void PlayerGoldCountView::ShowTransactions()
{
    if (!m_player)
        return;
    if (!m_goldTransactions)
    {
        m_goldTransactions = Instantiate<GoldTransactionsView>(m_goldTransactionsTemplate, *m_transactionsContainer);
        m_goldTransactions->SetDefaultSortingLayerValues(SortingLayer::NameToID("UI"), 0);
    }
    const std::span all(m_player->GoldTransactions());
    // Takes the end of the list: with a limit of 6, nine movements give indices 3 to 8, and four
    // give all four. The minimum is needed because a span's last() must not be asked for more than
    // it holds.
    for (const GoldTransaction& transaction : all.last(std::min(all.size(), m_transactionsMax)))
        m_goldTransactions->AddStep(transaction);
}

void PlayerGoldCountView::HideTransactions()
{
    if (m_goldTransactions)
        m_goldTransactions->DestroyAllSteps();
}

} // namespace tg
