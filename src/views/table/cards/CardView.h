#pragma once

#include "platform/engine/draw/Sprite.h"
#include "rules/model/Payment.h"
#include "rules/model/PlayerAction.h"
#include "ui/sorting/BaseSortingLayer.h"
#include "views/table/ViewInterfaces.h"

namespace tg
{

class ChainToView;
class CostMiniView;
class CostView;
class DragItem;
class FontSwitcher;
class Image;
class PowersView;
class TG_Player;

/// The full face of a card. In the hand it also carries the ways of paying for it, and shows the best.
class CardView final : public BaseSortingLayer, public ICardView
{
public:
    const Card* card() const override { return m_card; }
    void SetCard(const Card* p_card) override;
    void InitializeCard();

    /// Empty, and `Undefined`, for a decision that pays nothing.
    const std::vector<Payment>& possiblePayments() const { return m_possiblePayments; }
    const Payment& bestPayment() const { return m_bestPayment; }
    void UpdatePaymentsForPlayer(TG_Player* p_player, PlayerActionEvent p_playerActionEvent);
    void SetPayments(std::vector<Payment> p_possible, Payment p_best);
    void UpdateBorderColor();

    bool DragEnabled() const;
    void SetDragEnabled(bool p_enabled);
    /// Covers the new parent.
    void ResetInParent(Node& p_parent);

    SpritePtr illustration() const;
    Color borderColor() const;
    PowersView& powersView();
    CostView& costView();
    CostMiniView& costMiniView();
    std::vector<ChainToView*> GetChainToViews() const;

    /// Set before the card: it makes room for the names of the chained cards.
    bool m_isHelpPreview = false;

    Ref<Image> m_illustrationRenderer;
    Ref<Image> m_backgroundRenderer;
    Ref<Image> m_borderRenderer;
    Ref<FontSwitcher> m_cardNameText;
    Ref<Node> m_powersTransform;
    Template m_powersTemplate;
    Ref<Node> m_costTransform;
    Template m_costTemplate;
    Ref<Node> m_costMiniViewTransform;
    Template m_costMiniViewTemplate;
    Ref<Node> m_chainToTransform;
    Template m_chainToTemplate;
    /// Missing on a card that is never dragged.
    Ref<DragItem> m_dragItem;

    Color m_defaultBorderColor;
    Color m_freeCardBorderColor;
    Color m_selfBuyableBorderColor;
    Color m_playableCardBorderColor;
    Color m_unplayableBorderColor;
    Color m_buyableWithoutMarketBorderColor;
    Color m_chainedBorderColor;
    /// Of the illustration, while the card cannot be played.
    Color m_unplayableTint = Color::White();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleShowPopupHelp(bool p_visible);
    void SetupUISize();
    void InitializeChains();
    Color BorderColorOf(const Payment& p_payment) const;

    std::vector<Payment> m_possiblePayments;
    Payment m_bestPayment;
    Ref<PowersView> m_powersView;
    Ref<CostView> m_costView;
    Ref<CostMiniView> m_costMiniView;
    const Card* m_card = nullptr;
    /// The help pop-up has switched dragging off.
    bool m_lastDragState = false;
};

} // namespace tg
