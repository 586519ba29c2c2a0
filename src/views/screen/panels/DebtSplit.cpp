/*
 * Keeps the number of coins to pay and shows the split. The changes go through SetDebtWannaPay,
 * which limits the amount and then updates counters, buttons and animator from it.
 */
#include "views/screen/panels/DebtSplit.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/controls/Button.h"
#include "views/table/bars/ElementCountView.h"

namespace tg
{

void DebtSplit::SetUpCounters()
{
    constexpr int LOWEST_SHOWN = -100;
    m_goldSpendView->SetElement(Element::Coin);
    m_debtReceivedView->SetElement(Element::DebtToken);
    for (ElementCountView* counter : {m_goldSpendView, m_debtReceivedView})
    {
        // Both counts are zero or negative, and must still be visible.
        counter->SetHideEmpty(false);
        counter->SetMinShowCount(LOWEST_SHOWN);
    }
}

void DebtSplit::Listen(Object& p_owner)
{
    // The buttons are named for tokens: more tokens means fewer coins.
    m_btnMoreDebtToken->OnClick.Add(&p_owner, [this] { PayLessDebt(); });
    m_btnLessDebtToken->OnClick.Add(&p_owner, [this] { PayMoreDebt(); });
}

void DebtSplit::StopListening(const Object& p_owner)
{
    m_btnMoreDebtToken->OnClick.RemoveAll(&p_owner);
    m_btnLessDebtToken->OnClick.RemoveAll(&p_owner);
}

void DebtSplit::SetDebtWannaPay(int p_coins)
{
    // The lower bound of 0 keeps the range valid for clamp. With 3 gold and 5 debts, asking for 4
    // gives 3, and the counters show -3 and -2.
    const int most = std::max(0, std::min(AvailableGold(), DebtsDue()));
    m_debtWannaPay = std::clamp(p_coins, 0, most);
    m_goldSpendView->SetCount(-m_debtWannaPay);
    m_debtReceivedView->SetCount(m_debtWannaPay - DebtsDue());
    m_btnLessDebtToken->node().SetActive(m_debtWannaPay < most);
    m_btnMoreDebtToken->node().SetActive(m_debtWannaPay > 0);
    UpdateAnimator();
}

void DebtSplit::UpdateAnimator()
{
    m_animator->SetInteger("Gold", m_debtWannaPay);
    m_animator->SetInteger("Debts", DebtsDue() - m_debtWannaPay);
}

} // namespace tg
