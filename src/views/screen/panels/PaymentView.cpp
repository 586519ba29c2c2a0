/*
 * Splits one payment between the left neighbour, the bank and the right neighbour, and draws the
 * coins and goods of each. SetPayment stores the payment, and UpdatePayment hands its parts to
 * three targets that are created on first use. A target's range selects the Monument and the coin
 * layout. That needs a player, so UpdateRange runs both when the range is set and when a player is
 * registered.
 */
#include "views/screen/panels/PaymentView.h"

#include "platform/engine/draw/Text.h"
#include "rules/state/TG_Player.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/widgets/SpriteView.h"

namespace tg
{

void PaymentTargetView::SetRange(TG_Range p_range)
{
    m_range = p_range;
    UpdateRange();
}

void PaymentTargetView::UpdateRange()
{
    // The range may be set before there is a player; it is kept, and RegisterView comes back here
    // to apply it.
    if (!player())
        return;
    const auto show = [this](const TG_Player* p_party, float p_minX, float p_maxX, const char* p_tab) {
        // Without a neighbour the Monument and the anchors stay as they were, but the tab sprite
        // is still set.
        if (p_party)
            UpdatePaymentTarget(p_party->MonumentID(), p_minX, p_maxX);
        m_costBackground->m_sprite = ImageProxy::Instance()->GetGeneralUI(p_tab);
    };
    switch (m_range)
    {
    case TG_Range::Self: return show(player(), 0.1f, 0.9f, "topRounded");
    case TG_Range::LeftNeighbour: return show(player()->LeftNeighbour(), 0, 0.8f, "topRightRounded");
    case TG_Range::RightNeighbour: return show(player()->RightNeighbour(), 0.2f, 1, "topLeftRounded");
    default: return;
    }
}

void PaymentTargetView::UpdatePaymentTarget(int p_monumentID, float p_minX, float p_maxX)
{
    m_backgroundImage->m_sprite =
        ImageProxy::Instance()->GetMonumentIllustration(p_monumentID, ImageProxy::MonumentIllustrationType::Full);
    Node& coins = *m_goldCostTransform;
    // Only the horizontal anchors move. For the left neighbour, 0 to 0.8 leaves the right fifth of
    // the width free.
    coins.SetAnchorMin({p_minX, coins.AnchorMin().y}).SetAnchorMax({p_maxX, coins.AnchorMax().y});
}

void PaymentTargetView::SetGoldCost(int p_cost)
{
    m_goldCost = p_cost;
    m_coinImage->m_sprite = ImageProxy::Instance()->GetElementImage(Element::Coin);
    // The cost appears as a loss: 3 is written "-3", and 0 stays "0".
    m_goldCostText->SetText(std::to_string(-p_cost));
    m_costBackground->m_color = p_cost == 0 ? m_freeColor : m_costColor;
}

void PaymentTargetView::SetResources(std::vector<Element> p_resources)
{
    m_resources = std::move(p_resources);
    for (Node* picto : m_resourcesTransform->Children())
    {
        // Taken off the sorting children while the picture still exists, since its node is
        // destroyed next.
        RemoveSortingLayerChild(picto->Get<SpriteView>());
        picto->Destroy();
    }
    for (const Element resource : m_resources)
    {
        auto& picto = Instantiate<SpriteView>(m_resourceTemplate, *m_resourcesTransform);
        picto.SetSprite(ImageProxy::Instance()->GetElementImage(resource));
        AddSortingLayerChild(picto, 1);
    }
}

void PaymentView::SetPayment(Payment p_payment)
{
    m_payment = std::move(p_payment);
    UpdatePayment();
}

void PaymentView::UpdatePayment()
{
    const auto show = [](PaymentTargetView& p_target, int p_gold, const std::vector<Element>& p_resources) {
        p_target.SetGoldCost(p_gold);
        p_target.SetResources(p_resources);
    };
    show(leftView(), m_payment.LeftGold, m_payment.LeftResources);
    show(centerView(), m_payment.SelfGold, m_payment.BankResources);
    show(rightView(), m_payment.RightGold, m_payment.RightResources);
}

PaymentTargetView& PaymentView::Target(Ref<PaymentTargetView>& p_view, Node& p_holder, TG_Range p_range)
{
    // The range is given once, at creation, because each holder is tied to a single range.
    if (!p_view)
        LazySubView(p_view, m_targetTemplate, p_holder).SetRange(p_range);
    return *p_view;
}

} // namespace tg
