/*
 * Turns a payment into a badge made of a pictogram, a background colour and an optional number.
 * `ShowPayment` maps the payment type to a pictogram and hands it to `InitializePicto`, which sets
 * both images at once but only stores the number. `Update` then writes the stored number into the
 * text, so several setter calls in a frame cost one text change.
 */
#include "views/table/cards/CostMiniView.h"

#include "framework/Framework.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"

namespace tg
{

PictoPaymentType GetPictoForPaymentType(PaymentType p_paymentType, bool p_costInGold)
{
    switch (p_paymentType)
    {
    case PaymentType::Unavaiable: return PictoPaymentType::Unavailable;
    case PaymentType::AlreadyPlayed: return PictoPaymentType::Doublon;
    case PaymentType::NotEnoughResources: return PictoPaymentType::NotEnoughRsc;
    case PaymentType::NotEnoughGold: return PictoPaymentType::NotEnoughGold;
    case PaymentType::Buyable:
    case PaymentType::BuyableWithoutMarketCost: return PictoPaymentType::Gold;
    // A total of 2 gold gives the gold pictogram, a total of 0 the free one.
    case PaymentType::SelfPayable: return p_costInGold ? PictoPaymentType::Gold : PictoPaymentType::Free;
    case PaymentType::Free: return PictoPaymentType::Free;
    case PaymentType::Chainable: return PictoPaymentType::Chained;
    default: return PictoPaymentType::None;
    }
}

void CostMiniView::InitializePicto(PictoPaymentType p_pictoPaymentType, bool p_showValue, int p_value)
{
    if (p_pictoPaymentType == PictoPaymentType::None)
        return ClearUI();

    const ImageProxy& images = *ImageProxy::Instance();
    // A shown price of 0 keeps the gold pictogram but takes the background colour of a free card.
    const bool costsNothing = p_pictoPaymentType == PictoPaymentType::Gold && p_showValue && p_value == 0;
    m_pictoImage->m_sprite = images.GetSpriteByPictoPayment(p_pictoPaymentType).sprite;
    m_backgroundImage->m_color =
        images.GetSpriteByPictoPayment(costsNothing ? PictoPaymentType::Free : p_pictoPaymentType).backgroundColor;

    SetValue(p_value);
    SetShowValue(p_showValue);
    node().SetActive(true);
}

void CostMiniView::ShowPayment(const Payment& p_payment)
{
    const PictoPaymentType picto = GetPictoForPaymentType(p_payment.Type, p_payment.TotalGold() != 0);
    const bool costsGold = picto == PictoPaymentType::Gold;
    // Only a gold badge carries a number; the others get 0 with the text hidden.
    InitializePicto(picto, costsGold, costsGold ? p_payment.TotalGold() : 0);
}

void CostMiniView::ClearUI()
{
    showTextValue(false, 0);
    node().SetActive(false);
}

void CostMiniView::SetShowValue(bool p_showValue)
{
    m_showValue = p_showValue;
    needUpdateText = true;
}

void CostMiniView::SetValue(int p_value)
{
    m_value = p_value;
    needUpdateText = true;
}

void CostMiniView::showTextValue(bool p_showValue, int p_value)
{
    // A positive price reads as a loss: 3 becomes "-3", while 0 stays "0".
    m_text->SetText(p_showValue ? Format("{0}{1}", p_value > 0 ? "-" : "", p_value) : "");
    m_text->node().SetActive(p_showValue);
}

void CostMiniView::Update()
{
    if (std::exchange(needUpdateText, false))
        showTextValue(m_showValue, m_value);
}

} // namespace tg
