/*
 * Fills the board with one strip for the Monument face and one for each known card, and rebuilds
 * them all on each board update. It also listens for swipes while enabled, handing them to a
 * listener or closing itself.
 */
#include "views/table/opponent/OpponentBoardView.h"

#include "platform/engine/input/HitArea.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/TG_Player.h"
#include "ui/input/Tactile.h"
#include "views/table/board/ColorTheme.h"
#include "views/table/cards/HorizontalCardView.h"

namespace tg
{

void OpponentBoardView::OnEnable()
{
    BasePlayerView::OnEnable();
    if (m_collider)
        Tactile::Instance()->AddSwipeListener(*m_collider, {this, &OpponentBoardView::HandleSwipe});
}

void OpponentBoardView::OnDisable()
{
    BasePlayerView::OnDisable();
    // Tactile may already be gone at this point, so its existence is checked before the listener
    // is removed.
    if (m_collider && Tactile::Instancied())
        Tactile::Instance()->RemoveSwipListener(*m_collider);
}

void OpponentBoardView::RegisterView()
{
    RefreshBoard();
    RedrawOn(ActionView::UPDATE_BOARD, [this] { RefreshBoard(); });
}

void OpponentBoardView::RefreshBoard()
{
    for (Node* strip : m_contentTransform->Children())
    {
        RemoveSortingLayerChild(strip->Get<HorizontalCardView>());
        strip->Destroy();
    }
    // Runs through the colours from last to first, so an order of a, b, c gives strips for c, b,
    // a. Cards of one colour keep their order on the player's board.
    for (auto theme = ColorTheme::Order.rbegin(); theme != ColorTheme::Order.rend(); ++theme)
    {
        // The face goes in ahead of any cards that share its colour.
        if (const MonumentFace* face = player()->GetMonumentFace(); face && *theme == ColorTheme::Of(Element::Monument))
            AddStrip().SetMonumentFace(face);
        for (const int cardID : player()->Board())
            if (const Card* card = S_DataBase::Instance()->GetCard(cardID); card && card->Color() == *theme)
                AddStrip().SetCard(card);
    }
}

HorizontalCardView& OpponentBoardView::AddStrip()
{
    auto& strip = Instantiate<HorizontalCardView>(m_horizontalCardTemplate, *m_contentTransform);
    AddSortingLayerChild(&strip);
    return strip;
}

void OpponentBoardView::HandleSwipe(const GestureRecognizer& p_gesture)
{
    if (onSwipeGesture.HasListeners())
        onSwipeGesture.Raise(p_gesture);
    else if (p_gesture.state() == GestureState::Ended &&
             Tactile::GetGestureDirection(p_gesture) == GestureDirection::Up)
        node().SetActive(false);
}

} // namespace tg
