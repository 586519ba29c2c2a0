/*
 * Drives the preview a board shows while a card is dragged, and passes the drop on to listeners.
 * Begin fills the overlay with the card's picture and either its powers or the reason it is
 * refused; enter and exit retint it and show or hide that content; end empties it for the next
 * drag. Playability is read from the best payment the card view already holds, so payments must be
 * set before the drag starts.
 */
#include "views/table/board/PlayerBoardView.h"

#include "platform/engine/draw/Image.h"
#include "rules/model/Card.h"
#include "rules/state/TG_Player.h"
#include "ui/input/DragAndDropZone.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/CostMiniView.h"
#include "views/table/powers/PowersView.h"
#include "views/table/widgets/SpriteView.h"

namespace tg
{

namespace
{

constexpr Color WAITING_TINT = Color::White().WithAlpha(PlayerBoardView::DESATURATE_ALPHA);
constexpr Color REFUSED_TINT{1, 0, 0, 1};
constexpr int OVERLAY_CONTENT_ORDER = 3;

// Relies on the order of PaymentType. Undefined lies below Buyable too, so a card without a
// computed payment does not count as playable.
bool IsPlayable(const CardView& p_card) { return p_card.bestPayment().Type >= PaymentType::Buyable; }

} // namespace

bool PlayerBoardView::IsValidPlayerAction() const
{
    using enum PlayerActionEvent;
    return Serves({SetCardAction, PlayFromDiscard, PlayHero, Clone, PickHero});
}

void PlayerBoardView::HandleOnBeginDrag(DragItem& p_item)
{
    const CardView* view = AcceptedCard(p_item);
    if (!view || !view->card() || !HasOverlay())
        return;
    const Card& card = *view->card();
    m_overlayBackground->m_sprite =
        ImageProxy::Instance()->GetCardIllustration(card.CardID(), ImageProxy::CardIllustrationType::Illustration);

    const int effects = SortingLayer::NameToID("Effects");
    if (IsPlayable(*view))
    {
        // What is instantiated under this node, here or in the other branch, stays until
        // HandleOnEndDrag destroys the node's children.
        auto& powers = Instantiate<PowersView>(m_overlayPowersTemplate, *m_overlayPowersTransform);
        powers.SetDefaultSortingLayerValues(effects, OVERLAY_CONTENT_ORDER);
        powers.InitializePowers(card.Powers(), card.Color());
    }
    else
    {
        auto& reason = Instantiate<SpriteView>(m_overlaySpriteViewTemplate, *m_overlayPowersTransform);
        reason.SetDefaultSortingLayerValues(effects, OVERLAY_CONTENT_ORDER);
        reason.SetSprite(ImageProxy::Instance()
                             ->GetSpriteByPictoPayment(GetPictoForPaymentType(view->bestPayment().Type, false))
                             .sprite);
    }
    // The drag starts as if the card were outside the board: grey, at about 0.69 alpha (175/255),
    // with the powers or reason hidden until the card enters.
    TintOverlay(*view, WAITING_TINT, true, false);
    m_overlay->SetActive(true);
}

void PlayerBoardView::HandleOnDragEnter(DragItem& p_item)
{
    CardView* view = AcceptedCard(p_item);
    if (!view)
        return;
    // A copy and a pick cost nothing, whatever the card's payment says.
    using enum PlayerActionEvent;
    const bool refused = Serves({SetCardAction, PlayFromDiscard, PlayHero}) && !IsPlayable(*view);
    TintOverlay(*view, refused ? REFUSED_TINT : Color::White(), refused, true);
    KeepOutcomeInSight(*view);
    OnEnterZone.Raise(view);
}

void PlayerBoardView::HandleOnDragExit(DragItem& p_item)
{
    CardView* view = AcceptedCard(p_item);
    if (view)
        TintOverlay(*view, WAITING_TINT, true, false);
    // Raised even without an accepted card, so listeners must allow for a null view.
    OnExitZone.Raise(view);
}

void PlayerBoardView::HandleOnDragDrop(DragItem& p_item)
{
    CardView* view = AcceptedCard(p_item);
    // If nobody listens for drops, the card is reported as having left the zone instead.
    if (view && OnDropCard.HasListeners())
        OnDropCard.Raise(view, *m_dropZone);
    else
        OnExitZone.Raise(view);
}

void PlayerBoardView::HandleOnEndDrag()
{
    if (!HasOverlay())
        return;
    m_overlayBackground->m_grey = false;
    m_overlayBackground->m_sprite = nullptr;
    m_overlay->SetActive(false);
    for (Node* content : m_overlayPowersTransform->Children())
        content->Destroy();
}

void PlayerBoardView::KeepOutcomeInSight(const CardView& p_card)
{
    if (!m_powersHolder)
        return;
    // The outcome stands in the top corner away from the card, which would otherwise hide it.
    Node& box = *m_powersHolder;
    // A card centred at x 300 on a board centred at 500 gives 1, the right corner; a card exactly
    // in the middle gives 0, the left.
    const float side = p_card.node().WorldRect().Center().x < node().WorldRect().Center().x ? 1.f : 0.f;
    const Vec2 position = box.AnchoredPosition();
    // An inset from the right edge has to be negative to stay inside. Taking the absolute value
    // first lets the box change sides repeatedly: 20 becomes -20 on the right and 20 again on the
    // left.
    box.SetAnchorMin({side, 1}).SetAnchorMax({side, 1}).SetPivot({side, 1}).SetAnchoredPosition(
        {side > 0 ? -std::abs(position.x) : std::abs(position.x), position.y});
}

void PlayerBoardView::TintOverlay(const CardView& p_card, Color p_tint, bool p_desaturate, bool p_showPowers)
{
    // Handled before the overlay test because HasOverlay() does not cover the holder, which may
    // exist without the rest.
    if (m_powersHolder)
        m_powersHolder->SetActive(p_showPowers);
    if (!HasOverlay())
        return;
    m_overlayBackground->m_color = p_tint;
    m_overlayBackground->m_grey = p_desaturate;
    m_overlayForeground->m_color = p_card.borderColor().WithAlpha(1);
}

bool PlayerBoardView::HasOverlay() const
{
    return m_overlay && m_overlayBackground && m_overlayForeground && m_overlayPowersTransform;
}

} // namespace tg
