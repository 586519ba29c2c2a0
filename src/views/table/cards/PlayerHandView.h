#pragma once

#include "platform/engine/core/Event.h"
#include "rules/model/PlayerAction.h"
#include "views/BasePlayerView.h"

namespace tg
{

class CardView;
class ChainToView;
class CostView;
class PowersView;
class ScrollRect;

/// The row of cards from which the local player makes the pending choice. It scrolls when it is too long.
class PlayerHandView final : public BasePlayerView
{
public:
    /// Shows the cards that this decision is about, if it is about cards.
    void ComputePlayerAction(PlayerActionEvent p_playerActionEvent);
    /// Without a decision the cards cannot be dragged.
    void PopulateHand(const std::vector<int>& p_cardIDs,
                      PlayerActionEvent p_playerActionEvent = PlayerActionEvent::None);

    void RemoveCardFromHand(CardView* p_cardView);
    /// Takes a card back after a cancelled choice.
    void ResetCardInHand(CardView* p_cardView);
    /// Lets a card in flight fall back.
    void ResetCardDragged();
    bool scrollableHand() const;

    // For the tutorial. A card that is not shown gives null, or no strips.

    std::vector<CardView*> GetCardsViews() const;
    CardView* GetCardView(int p_cardID) const;
    std::vector<PowersView*> GetCardsPowersViews() const;
    PowersView* GetCardPowersView(int p_cardID) const;
    std::vector<CostView*> GetCardsCostViews() const;
    CostView* GetCardCostView(int p_cardID) const;
    std::vector<ChainToView*> GetChainToViews() const;
    std::vector<ChainToView*> GetChainToView(int p_cardID) const;

    /// A listener sets each card up in place of the hand.
    Event<CardView&> OnRemoteCardViewSetting;

    Ref<ScrollRect> m_ScrollRect;
    Ref<Node> m_viewPortTransform;
    Ref<Node> m_cardsTransform;
    Template m_cardTemplate;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    bool Shows(const std::vector<int>& p_cardIDs) const;
    void Clear();
    void SetUp(CardView& p_cardView, PlayerActionEvent p_playerActionEvent);
    void SetScrollable(bool p_scrollable);
    void HandleOnShowHelpPopup();

    std::vector<Ref<CardView>> m_cards;
    bool m_lastScrollableState = false;
};

} // namespace tg
