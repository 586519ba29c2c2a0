/*
 * Decides which hand cards the learner may drag and which zones take them, and runs the pointing
 * hand that mimes the expected gesture. Each gesture passes through UpdateTutoHandState, which
 * stores it in m_pendingGesture and has LaunchPendingGesture start it after a delay.
 * m_currentHighLight keeps the lesson's own gesture, so the hand can return to it after a drag or
 * a cancelled payment. While m_locktutoHand is set, the end of a drag does not bring the hand
 * back.
 */
#include "views/screen/tutorial/DidactitielView.h"

#include "rules/model/Card.h"
#include "ui/input/DragItem.h"
#include "ui/tutorial/HandController.h"
#include "views/screen/PlayerView.h"
#include "views/screen/panels/PayementChoicesView.h"
#include "views/screen/panels/PaymentView.h"
#include "views/screen/tutorial/TutoPlayer.h"
#include "views/table/board/DiscardZoneView.h"
#include "views/table/board/PlayerBoardView.h"
#include "views/table/cards/CardView.h"
#include "views/table/monument/MonumentBarView.h"

namespace tg
{
namespace
{

constexpr float GESTURE_DELAY = 0.5f;

float GlideSeconds(DidactitielView::HighlightType p_type)
{
    using enum DidactitielView::HighlightType;
    switch (p_type)
    {
    case LongPress: return 1.5f;
    case SlideDown:
    case SlideUp: return 0.25f;
    case PlayCard:
    case PlayMonument:
    case DiscardCard: return 0.5f;
    default: return 0;
    }
}

} // namespace

// What the learner may do

void DidactitielView::HandleRemoteCardViewSetting(CardView& p_cardView)
{
    const TutoPlayer* learner = Learner();
    if (!learner)
        return;
    // Free mode opens every zone but does not make a card draggable: that depends on
    // m_interactMode alone.
    if (m_freeMode)
        unlockUI();
    else
        setupUIforActionType(m_interactMode == CardsInteractionMode::None ? CardActionType::NONE
                                                                          : learner->NextActionToPlay());

    const bool draggable =
        m_interactMode == CardsInteractionMode::All ||
        (m_interactMode == CardsInteractionMode::OnlyOne && p_cardView.card()->CardID() == learner->NextCardToPlay());
    if (draggable)
        p_cardView.UpdatePaymentsForPlayer(playerView().player(), playerView().playerActionEvent());
    p_cardView.SetDragEnabled(draggable);
}

void DidactitielView::setupUIforActionType(CardActionType p_type)
{
    using enum CardActionType;
    // Relies on the enum's order: a value up to CLONE sets every zone, closing those that do not
    // match, while a later value leaves the zones as they were.
    if (p_type <= CLONE)
        OpenDropZones(p_type == PLAY || p_type == PICK_HERO || p_type == CLONE, p_type == BUILD_MONUMENT,
                      p_type == SELL);
}

void DidactitielView::OpenDropZones(bool p_board, bool p_monument, bool p_discard)
{
    PlayerView& screen = playerView();
    screen.playerBoard().SetDropZOneEnabled(p_board);
    screen.monumentBarView().SetDropZOneEnabled(p_monument);
    screen.leftDiscardZone().SetDropZOneEnabled(p_discard);
    screen.rightDiscardZone().SetDropZOneEnabled(p_discard);
}

void DidactitielView::SetInteractionMode(CardsInteractionMode p_mode)
{
    // Stored before the hand is computed, so that a card set up during ComputeHand is judged by
    // the new mode.
    m_interactMode = p_mode;
    playerView().ComputeHand();
}

// The pointing hand

void DidactitielView::ShowGesture(HighlightType p_type, BaseSortingLayer* p_origin, BaseSortingLayer* p_destination)
{
    // Without a destination the gesture ends where it began, as LaunchPendingGesture refuses a
    // highlight that lacks either end.
    m_currentHighLight = {p_type, p_origin, p_destination ? p_destination : p_origin};
    UpdateTutoHandState(*m_currentHighLight);
}

void DidactitielView::UpdateTutoHandState(const CurrentHighlight& p_highlight)
{
    // At most one launch is ever waiting. A second request 0.2 s after the first drops it, and the
    // hand starts at 0.7 s with the second gesture.
    CancelInvoke(&DidactitielView::LaunchPendingGesture);
    m_pendingGesture = p_highlight;
    Invoke(&DidactitielView::LaunchPendingGesture, GESTURE_DELAY);
}

void DidactitielView::LaunchPendingGesture()
{
    const auto& [type, origin, destination] = m_pendingGesture;
    // Tested at launch rather than at the request, because a drag may have begun during the delay.
    if (!origin || !destination || type == HighlightType::PaymentChoice || DragItem::draggedObject())
        return;
    m_tutoHand->LaunchGesture(
        std::make_shared<GestureTuto>(GestureTuto{origin->node(), AnimGestureTuto::MOUSE_DOWN, destination->node(),
                                                  AnimGestureTuto::MOUSE_UP, GlideSeconds(type)}));
}

// A learner quicker than the delay must not be shown a gesture already made.
void DidactitielView::StopHand()
{
    CancelInvoke(&DidactitielView::LaunchPendingGesture);
    m_tutoHand->Stop();
}

void DidactitielView::HandleStartDragEvent()
{
    if (m_currentHighLight)
        StopHand();
}

void DidactitielView::HandleStopDragEvent()
{
    if (m_currentHighLight && !m_locktutoHand)
        UpdateTutoHandState(*m_currentHighLight);
}

void DidactitielView::HandleOpenPlayerChoices()
{
    if (m_freeMode || !m_currentHighLight || m_currentHighLight->hightLightType != HighlightType::PlayCard)
        return;
    // The drag that opened the choices may end after this, and would otherwise replace the click
    // with the card gesture.
    m_locktutoHand = true;
    PaymentView& first = playerView().paymentChoicesView().paymentView1();
    // Passed directly rather than through ShowGesture, so m_currentHighLight still holds the
    // PlayCard gesture for HandleCancelPlayerChoices to replay.
    UpdateTutoHandState({HighlightType::Click, first, first});
}

void DidactitielView::HandleCancelPlayerChoices()
{
    m_locktutoHand = false;
    StopHand();
    if (m_currentHighLight)
        UpdateTutoHandState(*m_currentHighLight);
}

void DidactitielView::HandleOpenValidationPanel()
{
    if (!m_currentHighLight)
        return;
    m_locktutoHand = true;
    StopHand();
}

void DidactitielView::HandleCloseValidationPanel()
{
    // Unlike a cancel, this does not replay the lesson's gesture; the hand waits for the next
    // request or the end of another drag.
    m_locktutoHand = false;
    StopHand();
}

} // namespace tg
