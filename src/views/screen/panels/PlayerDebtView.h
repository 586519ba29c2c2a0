#pragma once

#include "views/BasePlayerView.h"
#include "views/screen/panels/DebtSplit.h"

namespace tg
{

/// Asks how many coins go to this turn's debts. Each coin held back becomes a debt token.
class PlayerDebtView final : public BasePlayerView, public DebtSplit
{
public:
    /// Puts the question, starting from as many coins as can be paid. It takes one answer.
    void InitializeDebt();
    void PayDebt();

    Event<int /*coins*/> OnPayDebt;

    Ref<Button> m_btnConfirm;

private:
    int AvailableGold() const override;
    int DebtsDue() const override;
    void InitializeView() override { SetUpCounters(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The panel is filled before it opens, and an inactive animator forgets its parameters.
    bool m_updateAnimator = false;
    bool m_answered = false;
};

/// The same counters on their own, for a purse that belongs to no player.
class PayDebtView final : public Component, public DebtSplit
{
public:
    void DebtsReceived(int p_debts);

    int m_gold = 10;

private:
    int AvailableGold() const override { return m_gold; }
    int DebtsDue() const override { return m_debtReceived; }
    void OnEnable() override;
    void OnDisable() override { StopListening(*this); }

    int m_debtReceived = 0;
};

} // namespace tg
