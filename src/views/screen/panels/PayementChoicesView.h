#pragma once

#include "rules/model/CardAction.h"
#include "views/screen/panels/CardChoicePanel.h"

namespace tg
{

class PaymentView;

/// Offers up to two ways of paying for a card, and the power that would make it free.
class PayementChoicesView final : public CardChoicePanel
{
public:
    /// Only the first two are offered.
    void SetPaymentChoices(std::vector<Payment> p_payments);
    /// 0 for none.
    int powerChoice() const { return m_powerChoice; }
    void SetPowerChoice(int p_powerID);

    void OnChoice1Click() { ChoosePayment(0); }
    void OnChoice2Click() { ChoosePayment(1); }
    void OnChoicePowerClick() { Choose({PaymentType::Buyable, m_powerChoice}); }
    void OnCancelClick();

    // Each is made on first use.
    PaymentView& paymentView1();
    PaymentView& paymentView2();

    Event<CardView*, const CardAction&> OnPlayerActionChoice;
    Event<CardView*> OnPlayerCancelChoice;

    CardActionType m_cardActionType = CardActionType::NONE;

    Ref<Node> m_paymentTransform1;
    Ref<Node> m_paymentTransform2;
    // The three choices, each shown only when it exists.
    Ref<Node> m_payment1;
    Ref<Node> m_payment2;
    Ref<Node> m_freePowerTransform;
    Ref<Node> m_powerParent;
    Template m_powerViewTemplate;
    Template m_paymentTemplate;

private:
    void ChoosePayment(std::size_t p_index);
    void Choose(Payment p_payment);

    Ref<PaymentView> m_paymentView1;
    Ref<PaymentView> m_paymentView2;
    std::vector<Payment> m_paymentChoices;
    int m_powerChoice = 0;
};

} // namespace tg
