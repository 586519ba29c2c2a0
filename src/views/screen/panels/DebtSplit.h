#pragma once

#include "platform/engine/core/Object.h"

namespace tg
{

class Animator;
class Button;
class ElementCountView;

/// The controls with which debts are split between coins paid and debt tokens taken.
class DebtSplit
{
public:
    /// These two keep the coins between 0 and both the gold and the debts.
    void PayMoreDebt() { SetDebtWannaPay(m_debtWannaPay + 1); }
    void PayLessDebt() { SetDebtWannaPay(m_debtWannaPay - 1); }
    int debtWannaPay() const { return m_debtWannaPay; }

    Ref<ElementCountView> m_goldSpendView;
    Ref<ElementCountView> m_debtReceivedView;
    Ref<Button> m_btnMoreDebtToken;
    Ref<Button> m_btnLessDebtToken;
    /// Has the integer parameters "Gold" and "Debts".
    Ref<Animator> m_animator;

protected:
    ~DebtSplit() = default;

    virtual int AvailableGold() const = 0;
    virtual int DebtsDue() const = 0;

    void SetUpCounters();
    /// The buttons work between these two calls.
    void Listen(Object& p_owner);
    void StopListening(const Object& p_owner);
    void SetDebtWannaPay(int p_coins);
    void UpdateAnimator();

private:
    int m_debtWannaPay = 0;
};

} // namespace tg
