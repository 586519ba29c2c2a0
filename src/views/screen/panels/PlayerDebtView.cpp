/*
 * Asks how many coins go to debts: InitializeDebt opens a question and PayDebt closes it with a
 * single event, ignoring further confirmations until InitializeDebt runs again.
 */
#include "views/screen/panels/PlayerDebtView.h"

#include "platform/engine/controls/Button.h"
#include "rules/state/TG_Player.h"

namespace tg
{

int PlayerDebtView::AvailableGold() const { return player() ? player()->Gold() : 0; }

int PlayerDebtView::DebtsDue() const { return player() ? player()->PayableDebts() : 0; }

void PlayerDebtView::InitializeDebt()
{
    SetDebtWannaPay(DebtsDue());
    m_updateAnimator = true;
    m_answered = false;
}

void PlayerDebtView::PayDebt()
{
    // The flag is set before the event is raised, so a handler that calls back into PayDebt cannot
    // raise it twice.
    if (!std::exchange(m_answered, true))
        OnPayDebt.Raise(debtWannaPay());
}

void PlayerDebtView::OnEnable()
{
    BasePlayerView::OnEnable();
    Listen(*this);
    m_btnConfirm->OnClick.Add(this, &PlayerDebtView::PayDebt);
}

void PlayerDebtView::OnDisable()
{
    m_btnConfirm->OnClick.RemoveAll(this);
    StopListening(*this);
    BasePlayerView::OnDisable();
}

void PlayerDebtView::Update()
{
    if (std::exchange(m_updateAnimator, false))
        UpdateAnimator();
}

void PayDebtView::OnEnable()
{
    SetUpCounters();
    Listen(*this);
}

void PayDebtView::DebtsReceived(int p_debts)
{
    // Stored first, so that DebtsDue() already returns the new amount when the split goes back to
    // 0.
    m_debtReceived = p_debts;
    SetDebtWannaPay(0);
}

} // namespace tg
