/*
 * Runs the overlay itself: its set-up and teardown, the message bubble with its previews, and the
 * views lifted above the shade. The game and player views are looked up on first use and cached;
 * SetGameView replaces them and moves the event subscriptions along. MoveFront records each lifted
 * view in m_LightedObjects, Update makes the flashing ones pulse, and RestoreAll puts them back
 * and empties the list. Taps on the bubble or the shade both come out as OnClick.
 */
#include "views/screen/tutorial/DidactitielView.h"

#include "ui/input/DragItem.h"
#include "views/screen/GameView.h"
#include "views/screen/PlayerView.h"
#include "views/screen/help/PopupHelpView.h"
#include "views/screen/tutorial/DidactitielPopupView.h"
#include "views/table/cards/PlayerHandView.h"

namespace tg
{
namespace
{

// Orders on the overlay's layer, where the shade has 0.
constexpr int LIFTED_ORDER = 1;
constexpr int BUBBLE_ORDER = 100;
constexpr float HINT_DELAY = 2;

} // namespace

void DidactitielView::Awake()
{
    BaseSortingLayer::Awake();
    SetDefaultSortingLayerValues(SortingLayer::Tutorial, 0);
    SetBackgroundEnabled(false);
    // This already creates the bubble and reads the preview area, so the template, the centre
    // anchor and m_previewsTransfrom must be set before Awake.
    HideMessage();
    DragItem::OnBeginDragObjectEvent().Add(this, &DidactitielView::HandleStartDragEvent);
    DragItem::OnEndDragObjectEvent().Add(this, &DidactitielView::HandleStopDragEvent);
}

void DidactitielView::Update()
{
    for (MovedView& lifted : m_LightedObjects)
        lifted.Pulse(Time::DeltaTime());
}

void DidactitielView::OnDestroy()
{
    // These events belong to DragItem rather than to this object, so handlers left on them would
    // be called on a destroyed overlay.
    DragItem::OnBeginDragObjectEvent().RemoveAll(this);
    DragItem::OnEndDragObjectEvent().RemoveAll(this);
    LeavePlayerView();
}

GameView& DidactitielView::gameView()
{
    if (!m_gameView)
        m_gameView = Scenes().Find<GameView>(Inactive::Include);
    return *m_gameView;
}

PlayerView& DidactitielView::playerView()
{
    // Looking the screen up here subscribes to nothing; only SetGameView connects the handlers.
    if (!m_playerView)
        m_playerView = gameView().playerView();
    return *m_playerView;
}

void DidactitielView::SetGameView(GameView& p_view)
{
    // Must come before playerView() below: it empties the cache, so the lookup goes through the
    // new game view. It also keeps a repeated call with the same view from subscribing twice.
    LeavePlayerView();
    m_gameView = p_view;
    PlayerView& screen = playerView();
    screen.OnShowPaymentChoices.Add(this, &DidactitielView::HandleOpenPlayerChoices);
    screen.OnPlayerCancelChoices.Add(this, &DidactitielView::HandleCancelPlayerChoices);
    screen.OnOpenValidationPanel.Add(this, &DidactitielView::HandleOpenValidationPanel);
    screen.OnPlayerMakeChoice.Add(this, &DidactitielView::HandleCloseValidationPanel);
    screen.playerHandView().OnRemoteCardViewSetting.Add(this, &DidactitielView::HandleRemoteCardViewSetting);
}

void DidactitielView::LeavePlayerView()
{
    // Clears the cache and keeps the old screen in one step, so a second call finds null and does
    // nothing.
    PlayerView* screen = std::exchange(m_playerView, {});
    if (!screen)
        return;
    for (Event<>* event : {&screen->OnShowPaymentChoices, &screen->OnPlayerCancelChoices,
                           &screen->OnOpenValidationPanel, &screen->OnPlayerMakeChoice})
        event->RemoveAll(this);
    screen->playerHandView().OnRemoteCardViewSetting.RemoveAll(this);
}

// The bubble

DidactitielPopupView& DidactitielView::messagePopupView()
{
    if (!m_messagePopup)
    {
        m_messagePopup = Instantiate<DidactitielPopupView>(m_messagePopupTemplate, *m_MsgPosCenterTransfrom);
        AddSortingLayerChild(m_messagePopup, BUBBLE_ORDER);
        // Raised whatever m_clickEnabled says; that flag holds back only taps on the shade.
        m_messagePopup->OnBubbleClick.Add(this, [this] { OnClick.Raise(); });
    }
    return *m_messagePopup;
}

void DidactitielView::SetBackgroundEnabled(bool p_enabled)
{
    if (m_background)
        m_background->SetActive(p_enabled);
}

void DidactitielView::SendBackgroundClick()
{
    if (m_clickEnabled)
        OnClick.Raise();
}

void DidactitielView::SetMessage(std::string p_message, bool p_clickToContinue, TutoPosition p_position,
                                 SpritePtr p_image)
{
    DidactitielPopupView& bubble = messagePopupView();
    // With an undefined position the bubble keeps its place and its pictures, and p_image is
    // ignored.
    if (IsDefined(p_position))
    {
        // Indexed by the position's value, so the order here must follow that of TutoPosition.
        const Ref<Node> anchors[] = {m_MsgPosCenterTransfrom, m_MsgPosTopTransfrom, m_MsgPosBottomTransfrom,
                                     m_MsgPosScoreTransfrom};
        bubble.node().SetParent(*anchors[ToInt(p_position)]);
        // At these two positions the picture goes under the text. The other slot is emptied so
        // that the last message's picture does not linger.
        const bool pictureBelow = p_position == TutoPosition::Top || p_position == TutoPosition::Score;
        bubble.SetTopSprite(pictureBelow ? nullptr : p_image);
        bubble.SetBottomSprite(pictureBelow ? p_image : nullptr);
    }
    bubble.SetMessage(std::move(p_message));
    // Takes down a hint left by the previous message at once; the next call asks for the new one
    // after HINT_DELAY.
    bubble.SetClickToContinue(false);
    bubble.SetClickToContinue(p_clickToContinue, HINT_DELAY);
    bubble.node().SetActive(true);
}

void DidactitielView::SetMessage(std::string p_message, bool p_clickToContinue, const Views& p_objects)
{
    SetMessage(std::move(p_message), p_clickToContinue, TutoPosition::Score, nullptr);
    for (BaseSortingLayer* view : p_objects)
    {
        // The views become children of the preview area, where RemovePreviews destroys them. Pass
        // views made for this purpose, not ones still in use on the table. Previews from an
        // earlier call stay until they are removed.
        AddSortingLayerChild(view);
        view->node().SetParent(*m_previewsTransfrom);
    }
}

void DidactitielView::HideMessage()
{
    RemovePreviews();
    DidactitielPopupView& bubble = messagePopupView();
    bubble.SetTopSprite(nullptr);
    bubble.SetBottomSprite(nullptr);
    bubble.node().SetActive(false).SetScale(0);
}

void DidactitielView::RemovePreviews()
{
    for (Node* preview : m_previewsTransfrom->Children())
        preview->Destroy();
}

// Lifting

void DidactitielView::MoveFront(BaseSortingLayer* p_view, HighlightType p_type)
{
    // A second record of the same view would note the overlay's layer as its origin. The first
    // type also stands: a view lifted as Simple does not start flashing.
    if (!p_view || std::ranges::count(m_LightedObjects, p_view, &MovedView::view) > 0)
        return;
    // The record reads the view's present layer, order and scale, so it must be made before the
    // layer changes.
    m_LightedObjects.emplace_back(*p_view, p_type == HighlightType::Flashing);
    p_view->SetSortingLayer(sortingLayerID(), LIFTED_ORDER);
}

void DidactitielView::RestoreAll()
{
    // Last first: a view lifted after its parent has noted the overlay's layer as its own.
    for (; !m_LightedObjects.empty(); m_LightedObjects.pop_back())
        m_LightedObjects.back().Restore();
}

void HelpDisableClickEvent::Start()
{
    if (!m_didactitielView)
        m_didactitielView = node().Get<DidactitielView>();
    PopupHelpView::Instance()->OnShowPopup.Add(this,
                                               [this](bool p_open) { m_didactitielView->m_clickEnabled = !p_open; });
}

void HelpDisableClickEvent::OnDestroy()
{
    // At teardown the pop-up may already be gone, and then there is nothing to unsubscribe from.
    if (PopupHelpView::Instancied())
        PopupHelpView::Instance()->OnShowPopup.RemoveAll(this);
}

} // namespace tg
