#pragma once

#include "rules/model/Payment.h"
#include "ui/pictures/ImageProxy.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class Image;
class Text;

PictoPaymentType GetPictoForPaymentType(PaymentType p_paymentType, bool p_costInGold);

/// The badge that says how a card or a step would be paid, or why it cannot be.
class CostMiniView final : public BaseSortingLayer
{
public:
    /// `None` hides the badge.
    void InitializePicto(PictoPaymentType p_pictoPaymentType, bool p_showValue, int p_value);
    /// The badge of that payment, with its total when it costs gold.
    void ShowPayment(const Payment& p_payment);
    void ClearUI();

    /// These two show on the next frame, `showTextValue` at once.
    void SetShowValue(bool p_showValue);
    void SetValue(int p_value);
    void showTextValue(bool p_showValue, int p_value);

    Ref<Image> m_backgroundImage;
    Ref<Image> m_pictoImage;
    Ref<Text> m_text;

private:
    void Update() override;

    bool m_showValue = false;
    int m_value = 0;
    bool needUpdateText = false;
};

} // namespace tg
