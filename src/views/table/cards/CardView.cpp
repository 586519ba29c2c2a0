/*
 * Paints the full face of a card and shows how it can be paid for. SetCard rebuilds the face from
 * the databases; payments arrive separately, through UpdatePaymentsForPlayer or SetPayments, and
 * affect just the picture's tint, the border and the small cost view. While the help pop-up is
 * visible, a draggable card suspends dragging and takes it up again afterwards.
 */
#include "views/table/cards/CardView.h"

#include "rules/agent/TG_IA.h"
#include "rules/database/DBHelper.h"
#include "rules/database/LocalizedDB.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"
#include "ui/input/DragItem.h"
#include "ui/locale/FontSwitcher.h"
#include "views/screen/help/PopupHelpView.h"
#include "views/table/LazyView.h"
#include "views/table/ScreenType.h"
#include "views/table/cards/ChainToView.h"
#include "views/table/cards/CostMiniView.h"
#include "views/table/cards/CostView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

namespace
{

/// Above the picture, the frame and the border.
constexpr int PARTS_ORDER = 3;

} // namespace

void CardView::SetCard(const Card* p_card)
{
    // Setting the same card again redraws nothing, so a later change of m_isHelpPreview takes
    // effect only through a direct call to InitializeCard.
    if (std::exchange(m_card, p_card) != p_card)
        InitializeCard();
}

void CardView::InitializeCard()
{
    // Without a card the old face stays painted; only the pointer is cleared.
    if (!m_card)
        return;
    SetupUISize();

    const ImageProxy& images = *ImageProxy::Instance();
    m_illustrationRenderer->m_sprite =
        images.GetCardIllustration(m_card, ImageProxy::CardIllustrationType::Illustration);
    m_backgroundRenderer->m_sprite = images.GetCardBackground(m_card);
    m_borderRenderer->m_sprite = images.GetCardBorder();

    m_cardNameText->UpdateDatabase(S_DataBase::Instance()->CardNameDB());
    m_cardNameText->UpdateText(DBHelper::stringIdFromId(m_card->CardID()));
    m_cardNameText->node().SetActive(true);

    powersView().InitializePowers(m_card->Powers(), m_card->Color());
    // Blanks the payment pictogram. UpdateBorderColor puts it back, so payments have to be shown
    // again after the face is rebuilt.
    costMiniView().InitializePicto(PictoPaymentType::None, false, 0);
    InitializeChains();
    costView().SetColumnCount(1);
    costView().SetCost(m_card->Cost());
}

void CardView::SetupUISize()
{
    const bool compact = ScreenType::IsSmartPhone() && !m_isHelpPreview;
    // On a phone the cost area reaches 40% of the width instead of 25%, and the chains begin at
    // 65% instead of 30%, where ChainToView leaves out the names.
    m_costMiniViewTransform->SetAnchorMax(compact ? Vec2{0.4f, 0.25f} : Vec2{0.25f, 0.19f});
    m_chainToTransform->SetAnchorMin({compact ? 0.65f : 0.3f, 0.15f});
}

void CardView::InitializeChains()
{
    for (Node* child : m_chainToTransform->Children())
    {
        // Taken out of the sorting layer first, so that the layer keeps no reference to a
        // destroyed strip.
        RemoveSortingLayerChild(child->Get<ChainToView>());
        child->Destroy();
    }
    for (const int cardID : m_card->ChainTo())
    {
        auto& strip = Instantiate<ChainToView>(m_chainToTemplate, *m_chainToTransform);
        AddSortingLayerChild(strip, PARTS_ORDER);
        // Must come before SetCard, which lays the strip out at once.
        strip.m_isHelpPreview = m_isHelpPreview;
        strip.SetCard(S_DataBase::Instance()->GetCard(cardID));
    }
}

void CardView::UpdatePaymentsForPlayer(TG_Player* p_player, PlayerActionEvent p_playerActionEvent)
{
    // Without a player the earlier payments stay in place.
    if (!p_player)
        return;

    const TG_IA& agent = p_player->IA();
    const int cardID = m_card ? m_card->CardID() : 0;
    std::vector<Payment> possible;
    Payment best;
    // Other events, such as Clone or PickHero, match no branch. They pass on an empty list and a
    // default payment, which wipes what an earlier decision left.
    if (p_playerActionEvent == PlayerActionEvent::PlayHero)
        possible = agent.GetPaymentsForChieftainCard(cardID, best);
    else if (p_playerActionEvent == PlayerActionEvent::PlayFromDiscard)
        possible = agent.GetPaymentsForDiscardCard(cardID, best);
    else if (p_playerActionEvent == PlayerActionEvent::SetCardAction)
        possible = agent.GetPaymentsForHandCard(cardID, best);
    SetPayments(std::move(possible), std::move(best));
}

void CardView::SetPayments(std::vector<Payment> p_possible, Payment p_best)
{
    m_possiblePayments = std::move(p_possible);
    m_bestPayment = std::move(p_best);
    UpdateBorderColor();
}

void CardView::UpdateBorderColor()
{
    // Both bounds are strict, so an Undefined payment leaves the picture untinted, although the
    // board's own test would not call such a card playable.
    const bool refused = m_bestPayment.Type > PaymentType::Undefined && m_bestPayment.Type < PaymentType::Buyable;
    m_illustrationRenderer->m_color = refused ? m_unplayableTint : Color::White();
    m_borderRenderer->m_color = BorderColorOf(m_bestPayment);
    costMiniView().ShowPayment(m_bestPayment);
}

Color CardView::BorderColorOf(const Payment& p_payment) const
{
    switch (p_payment.Type)
    {
    case PaymentType::Unavaiable:
    case PaymentType::AlreadyPlayed:
    case PaymentType::NotEnoughResources:
    case PaymentType::NotEnoughGold: return m_unplayableBorderColor;
    case PaymentType::Buyable: return m_playableCardBorderColor;
    // Paying 2 gold in total gives the self-buyable colour; a total of 0 looks the same as Free.
    case PaymentType::SelfPayable: return p_payment.TotalGold() != 0 ? m_selfBuyableBorderColor : m_freeCardBorderColor;
    case PaymentType::BuyableWithoutMarketCost: return m_buyableWithoutMarketBorderColor;
    case PaymentType::Free: return m_freeCardBorderColor;
    case PaymentType::Chainable: return m_chainedBorderColor;
    default: return m_defaultBorderColor;
    }
}

bool CardView::DragEnabled() const { return m_dragItem && m_dragItem->dragEnabled(); }

void CardView::SetDragEnabled(bool p_enabled)
{
    if (m_dragItem)
        m_dragItem->SetDragEnabled(p_enabled);
}

void CardView::ResetInParent(Node& p_parent)
{
    node().SetParent(p_parent);
    // Comes after the change of parent, because it is the new parent that has to be covered.
    node().Stretch();
}

SpritePtr CardView::illustration() const { return m_illustrationRenderer ? m_illustrationRenderer->m_sprite : nullptr; }

// Without a border this is fully transparent, which is why the board's overlay sets the alpha to 1
// itself.
Color CardView::borderColor() const { return m_borderRenderer ? m_borderRenderer->m_color : Color::Clear(); }

PowersView& CardView::powersView()
{
    return LazyView(*this, m_powersView, m_powersTemplate, *m_powersTransform, PARTS_ORDER);
}

CostView& CardView::costView() { return LazyView(*this, m_costView, m_costTemplate, *m_costTransform, PARTS_ORDER); }

CostMiniView& CardView::costMiniView()
{
    return LazyView(*this, m_costMiniView, m_costMiniViewTemplate, *m_costMiniViewTransform, PARTS_ORDER);
}

std::vector<ChainToView*> CardView::GetChainToViews() const
{
    auto strips = m_chainToTransform->GetAllInChildren<ChainToView>();
    // Strips destroyed by InitializeChains can still be among the children for a while, so a call
    // right after a redraw would otherwise return the old ones too.
    std::erase_if(strips, [](const ChainToView* p_strip) { return p_strip->node().IsDoomed(); });
    return strips;
}

void CardView::OnEnable()
{
    if (PopupHelpView* help = PopupHelpView::Instance())
        help->OnShowPopup.Add(this, &CardView::HandleShowPopupHelp);
}

void CardView::OnDisable()
{
    // The pop-up may already be gone when the card is disabled.
    if (PopupHelpView::Instancied())
        PopupHelpView::Instance()->OnShowPopup.Remove(this, &CardView::HandleShowPopupHelp);
    // A hidden card would miss the pop-up's closing, and come back stuck.
    HandleShowPopupHelp(false);
}

void CardView::HandleShowPopupHelp(bool p_visible)
{
    // Showing acts only on a card that can be dragged, and hiding only on one switched off here.
    // An enabled card goes off with the flag set, then on with it cleared; a card that was already
    // off is never enabled by the pop-up's closing, and repeated calls change nothing.
    if (p_visible ? DragEnabled() : m_lastDragState)
    {
        m_lastDragState = p_visible;
        SetDragEnabled(!p_visible);
    }
}

} // namespace tg
