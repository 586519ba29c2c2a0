/*
 * Builds a row of card views from a list of card ids and prepares each one for the pending
 * decision. `ComputePlayerAction` chooses the list, `PopulateHand` rebuilds the row only if the
 * ids differ, and `SetUp` then runs on the cards, new or kept. `LateUpdate` compares the present
 * need to scroll with the last state and switches when they disagree. `m_cards` keeps the order of
 * the hand, which `ResetCardInHand` uses to put a returned card back in place.
 */
#include "views/table/cards/PlayerHandView.h"

#include "platform/engine/controls/ScrollRect.h"
#include "platform/engine/draw/TextStyle.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"
#include "ui/input/DragItem.h"
#include "views/screen/help/PopupHelpView.h"
#include "views/table/cards/CardView.h"

namespace tg
{

void PlayerHandView::ComputePlayerAction(PlayerActionEvent p_playerActionEvent)
{
    if (!player())
        return;
    switch (p_playerActionEvent)
    {
    case PlayerActionEvent::SetCardAction:
    case PlayerActionEvent::PickHero: return PopulateHand(player()->PlayerHand(), p_playerActionEvent);
    case PlayerActionEvent::PlayHero: return PopulateHand(player()->Heroes(), p_playerActionEvent);
    case PlayerActionEvent::Clone: return PopulateHand(player()->GetClonableCards(), p_playerActionEvent);
    case PlayerActionEvent::PlayFromDiscard:
        if (game())
            PopulateHand(game()->Discard(), p_playerActionEvent);
        return;
    default: return;
    }
}

void PlayerHandView::PopulateHand(const std::vector<int>& p_cardIDs, PlayerActionEvent p_playerActionEvent)
{
    const bool changed = !Shows(p_cardIDs);
    // Old cards go even if there is no player to build new ones for.
    if (changed)
        Clear();
    // Turning scrolling off here makes `LateUpdate` see a change for a long row, so it switches
    // scrolling on again and also hands the scroll rect to the cards created below.
    SetScrollable(false);
    if (!player())
        return;

    if (changed)
        for (const int cardID : p_cardIDs)
            if (const Card* card = S_DataBase::Instance()->GetCard(cardID))
            {
                auto& cardView = Instantiate<CardView>(m_cardTemplate, *m_cardsTransform);
                cardView.SetCard(card);
                AddSortingLayerChild(cardView, 0);
                m_cards.push_back(cardView);
            }

    // Kept cards are set up as well, since the decision may be a new one although the ids are the
    // same.
    for (CardView* cardView : GetCardsViews())
        SetUp(*cardView, p_playerActionEvent);
}

bool PlayerHandView::Shows(const std::vector<int>& p_cardIDs) const
{
    // Ids and views must match in number and order: 3, 7 against 7, 3 counts as different. So does
    // a view that is gone.
    return std::ranges::equal(p_cardIDs, m_cards, [](int p_cardID, const CardView* p_view) {
        return p_view && p_view->card()->CardID() == p_cardID;
    });
}

void PlayerHandView::Clear()
{
    // `RemoveCardFromHand` erases from `m_cards`, so the loop runs over a copy.
    for (CardView* cardView : GetCardsViews())
        RemoveCardFromHand(cardView);
    m_cards.clear();
}

void PlayerHandView::SetUp(CardView& p_cardView, PlayerActionEvent p_playerActionEvent)
{
    // Tested first, so without a decision dragging is off even when a listener is present.
    if (p_playerActionEvent == PlayerActionEvent::None)
        p_cardView.SetDragEnabled(false);
    else if (OnRemoteCardViewSetting.HasListeners())
        OnRemoteCardViewSetting.Raise(p_cardView);
    else
        p_cardView.UpdatePaymentsForPlayer(player(), p_playerActionEvent);
}

void PlayerHandView::RemoveCardFromHand(CardView* p_cardView)
{
    if (!p_cardView)
        return;
    // The list and the sorting children let go of the view before its node is destroyed.
    std::erase(m_cards, p_cardView);
    RemoveSortingLayerChild(p_cardView);
    p_cardView->node().Destroy();
}

void PlayerHandView::ResetCardInHand(CardView* p_cardView)
{
    if (!p_cardView)
        return;
    // Parented first, because the loop below moves only children of the row. If B comes back
    // behind C, moving A, B and C to the end in turn restores A, B, C.
    p_cardView->ResetInParent(*m_cardsTransform);
    p_cardView->SetDragEnabled(true);
    p_cardView->SetSortingLayerID(sortingLayerID());

    // It goes back to its own place rather than to the end of the row.
    for (CardView* cardView : GetCardsViews())
        if (cardView->node().Parent() == m_cardsTransform)
            cardView->node().SetAsLastSibling();
}

void PlayerHandView::ResetCardDragged()
{
    // A drag of something other than a card goes on.
    if (DragItem* item = DragItem::draggedObject(); item && item->node().Get<CardView>())
        item->OnEndDrag({});
}

bool PlayerHandView::scrollableHand() const
{
    return m_viewPortTransform && m_cardsTransform && m_cardsTransform->SizeDelta().x > 0;
}

void PlayerHandView::SetScrollable(bool p_scrollable)
{
    m_lastScrollableState = p_scrollable;
    m_cardsTransform->SetPivot(p_scrollable ? Align::TopLeft : Align::Top);
    if (!p_scrollable)
    {
        // Movement left over would shift the row away from the position reset below.
        m_ScrollRect->StopMovement();
        m_cardsTransform->SetAnchoredPosition({});
    }
    m_ScrollRect->m_horizontal = p_scrollable;
    for (CardView* cardView : GetCardsViews())
        if (cardView->m_dragItem)
            cardView->m_dragItem->m_scrollRect = p_scrollable ? m_ScrollRect : nullptr;
}

void PlayerHandView::HandleOnShowHelpPopup()
{
    if (m_lastScrollableState)
    {
        // The row may rest beyond its end: an x of 1.2 becomes 1, while y is kept.
        const Vec2 position = m_ScrollRect->NormalizedPosition();
        m_ScrollRect->SetNormalizedPosition({std::clamp(position.x, 0.f, 1.f), position.y});
    }
}

std::vector<CardView*> PlayerHandView::GetCardsViews() const
{
    std::vector<CardView*> cardViews(m_cards.begin(), m_cards.end());
    // A view destroyed elsewhere leaves a null reference, which callers never get to see.
    std::erase(cardViews, nullptr);
    return cardViews;
}

CardView* PlayerHandView::GetCardView(int p_cardID) const
{
    for (CardView* cardView : GetCardsViews())
        if (cardView->card()->CardID() == p_cardID)
            return cardView;
    return nullptr;
}

std::vector<PowersView*> PlayerHandView::GetCardsPowersViews() const
{
    std::vector<PowersView*> views;
    for (CardView* cardView : GetCardsViews())
        views.push_back(&cardView->powersView());
    return views;
}

PowersView* PlayerHandView::GetCardPowersView(int p_cardID) const
{
    CardView* cardView = GetCardView(p_cardID);
    return cardView ? &cardView->powersView() : nullptr;
}

std::vector<CostView*> PlayerHandView::GetCardsCostViews() const
{
    std::vector<CostView*> views;
    for (CardView* cardView : GetCardsViews())
        views.push_back(&cardView->costView());
    return views;
}

CostView* PlayerHandView::GetCardCostView(int p_cardID) const
{
    CardView* cardView = GetCardView(p_cardID);
    return cardView ? &cardView->costView() : nullptr;
}

std::vector<ChainToView*> PlayerHandView::GetChainToViews() const
{
    std::vector<ChainToView*> strips;
    for (const CardView* cardView : GetCardsViews())
        std::ranges::copy(cardView->GetChainToViews(), std::back_inserter(strips));
    return strips;
}

std::vector<ChainToView*> PlayerHandView::GetChainToView(int p_cardID) const
{
    const CardView* cardView = GetCardView(p_cardID);
    return cardView ? cardView->GetChainToViews() : std::vector<ChainToView*>();
}

void PlayerHandView::OnEnable()
{
    BasePlayerView::OnEnable();
    if (PopupHelpView* help = PopupHelpView::Instance())
        help->OnEndGesture.Add(this, &PlayerHandView::HandleOnShowHelpPopup);
}

void PlayerHandView::OnDisable()
{
    // The popup view may be gone before this one, so its existence is checked first.
    if (PopupHelpView::Instancied())
        PopupHelpView::Instance()->OnEndGesture.Remove(this, &PlayerHandView::HandleOnShowHelpPopup);
    BasePlayerView::OnDisable();
}

// A card may be away in a panel.
void PlayerHandView::OnDestroy() { Clear(); }

void PlayerHandView::LateUpdate()
{
    // `SetScrollable` stores the new state, so a change is applied once and not on each frame.
    if (scrollableHand() != m_lastScrollableState)
        SetScrollable(scrollableHand());
}

} // namespace tg
