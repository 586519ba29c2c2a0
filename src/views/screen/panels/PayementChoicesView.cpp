/*
 * Fills a panel with up to two payments and one power for a card, then turns the player's click
 * into an event. SetPaymentChoices and SetPowerChoice store what the click handlers read later, so
 * both belong before the click. Choosing and cancelling each take the card out through
 * ReleaseCardView and raise nothing when it returns null.
 */
#include "views/screen/panels/PayementChoicesView.h"

#include "rules/database/S_DataBase.h"
#include "views/screen/panels/PaymentView.h"
#include "views/table/cards/CardView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

PaymentView& PayementChoicesView::paymentView1()
{
    return LazySubView(m_paymentView1, m_paymentTemplate, *m_paymentTransform1);
}

PaymentView& PayementChoicesView::paymentView2()
{
    return LazySubView(m_paymentView2, m_paymentTemplate, *m_paymentTransform2);
}

void PayementChoicesView::SetPaymentChoices(std::vector<Payment> p_payments)
{
    m_paymentChoices = std::move(p_payments);
    const std::size_t count = m_paymentChoices.size();
    // With a single payment the second sub-view is not requested here, and m_payment2 is switched
    // off below.
    if (count > 0)
        paymentView1().SetPayment(m_paymentChoices[0]);
    if (count > 1)
        paymentView2().SetPayment(m_paymentChoices[1]);
    m_payment1->SetActive(count > 0);
    m_payment2->SetActive(count > 1);
}

void PayementChoicesView::SetPowerChoice(int p_powerID)
{
    m_powerChoice = p_powerID;
    m_freePowerTransform->SetActive(p_powerID != 0);
    if (p_powerID == 0)
        return;
    // The previous drawing goes before the lookup, so an ID with no power behind it leaves no
    // stale picture.
    for (Node* drawing : m_powerParent->Children())
        drawing->Destroy();
    const Power* power = S_DataBase::Instance()->GetPower(p_powerID);
    if (!power)
        return;
    auto& drawing = Instantiate<PowersView>(m_powerViewTemplate, *m_powerParent);
    drawing.InitializePowers({&power, 1}, Element::Undefined);
    AddSortingLayerChild(drawing);
}

void PayementChoicesView::ChoosePayment(std::size_t p_index)
{
    // With one stored payment, index 1 does nothing.
    if (p_index < m_paymentChoices.size())
        Choose(m_paymentChoices[p_index].WithoutFreePower());
}

void PayementChoicesView::Choose(Payment p_payment)
{
    if (CardView* chosen = ReleaseCardView())
        OnPlayerActionChoice.Raise(chosen, {m_cardActionType, chosen->card()->CardID(), std::move(p_payment)});
}

void PayementChoicesView::OnCancelClick()
{
    if (CardView* chosen = ReleaseCardView())
        OnPlayerCancelChoice.Raise(chosen);
}

} // namespace tg
