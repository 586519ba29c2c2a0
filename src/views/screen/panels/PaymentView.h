#pragma once

#include "platform/engine/core/Color.h"
#include "rules/model/Enums.h"
#include "rules/model/Payment.h"
#include "views/BasePlayerView.h"

namespace tg
{

class Image;
class Text;

/// What one party gets from a payment: its Monument, the goods bought from it, and the coins paid.
class PaymentTargetView final : public BasePlayerView
{
public:
    TG_Range range() const { return m_range; }
    void SetRange(TG_Range p_range);
    const std::vector<Element>& resources() const { return m_resources; }
    void SetResources(std::vector<Element> p_resources);
    int goldCost() const { return m_goldCost; }
    void SetGoldCost(int p_cost);
    /// The two numbers are the coin area's left and right anchors.
    void UpdatePaymentTarget(int p_monumentID, float p_minX, float p_maxX);

    Ref<Image> m_backgroundImage;
    Ref<Image> m_costBackground;
    Ref<Image> m_coinImage;
    Ref<Node> m_goldCostTransform;
    Ref<Text> m_goldCostText;
    Color m_freeColor;
    Color m_costColor;
    Ref<Node> m_resourcesTransform;
    Template m_resourceTemplate;

private:
    void RegisterView() override { UpdateRange(); }
    void UpdateRange();

    TG_Range m_range{};
    std::vector<Element> m_resources;
    int m_goldCost = 0;
};

/// One way of paying: what goes to the left neighbour, to the bank and to the right neighbour.
class PaymentView final : public BasePlayerView
{
public:
    const Payment& payment() const { return m_payment; }
    void SetPayment(Payment p_payment);
    void UpdatePayment();

    // Each is made on first use.
    PaymentTargetView& leftView() { return Target(m_leftView, *m_leftTransform, TG_Range::LeftNeighbour); }
    PaymentTargetView& centerView() { return Target(m_centerView, *m_centerTransform, TG_Range::Self); }
    PaymentTargetView& rightView() { return Target(m_rightView, *m_rightTransform, TG_Range::RightNeighbour); }

    Ref<Node> m_leftTransform;
    Ref<Node> m_centerTransform;
    Ref<Node> m_rightTransform;
    Template m_targetTemplate;

private:
    PaymentTargetView& Target(Ref<PaymentTargetView>& p_view, Node& p_holder, TG_Range p_range);

    Payment m_payment;
    Ref<PaymentTargetView> m_leftView;
    Ref<PaymentTargetView> m_centerView;
    Ref<PaymentTargetView> m_rightView;
};

} // namespace tg
