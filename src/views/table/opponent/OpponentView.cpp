/*
 * Fills an opponent's band with name, Monument picture and bars, and opens or closes the drop-down
 * board. InitView makes the bars, while RegisterView fills in the player and follows later
 * changes. Swipes on the band and on the board both reach HandleSwipe, which calls
 * OpenOpponentBoard or CloseOpponentBoard; these keep `m_screenParts` in step with the board and
 * finish in ShowBoard.
 */
#include "views/table/opponent/OpponentView.h"

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "platform/engine/input/HitArea.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"
#include "ui/audio/FXManager.h"
#include "ui/input/Tactile.h"
#include "ui/pictures/ImageProxy.h"
#include "views/table/ScreenParts.h"
#include "views/table/ScreenType.h"
#include "views/table/bars/InfoBarView.h"
#include "views/table/opponent/LastActionBarView.h"
#include "views/table/opponent/OpponentBoardView.h"
#include "views/table/opponent/SmartBarView.h"

namespace tg
{

void OpponentView::InitView()
{
    if (ScreenType::IsSmartPhone())
    {
        // The bar spans 0.75 - 0.3 = 45% of its parent's height here, against 0.5 - 0.2 = 30% on
        // other screens.
        m_smartBarTransform->SetAnchorMin({0, 0.3f}).SetAnchorMax({1, 0.75f});
        // On a phone the info bar is one of the smart bar's pages. Storing it here makes
        // infoBarView() answer that one instead of making a second.
        m_infoBarView = smartBarView().infoBarView();
    }
    else
    {
        m_smartBarTransform->SetAnchorMin({0, 0.2f}).SetAnchorMax({1, 0.5f});
        infoBarView();
        smartBarView();
    }
    lastActionBarView();
    // Comes after the last action bar is made, so that an already registered view can put the base
    // powers there.
    InitPlayer();
}

InfoBarView& OpponentView::infoBarView() { return LazySubView(m_infoBarView, m_infoBarTemplate, *m_infoBarTransform); }

SmartBarView& OpponentView::smartBarView()
{
    return LazySubView(m_smartBarView, m_smartBarTemplate, *m_smartBarTransform);
}

LastActionBarView& OpponentView::lastActionBarView()
{
    return LazySubView(m_lastActionBarView, m_lastActionBarTemplate, *m_lastActionBarTransform);
}

void OpponentView::InitializeSortingLayerChildren()
{
    AddSortingLayerChild(m_background.Get());
    AddSortingLayerChild(m_name.Get());
}

void OpponentView::OnEnable()
{
    BasePlayerView::OnEnable();
    if (m_collider)
        Tactile::Instance()->AddSwipeListener(*m_collider, {this, &OpponentView::HandleSwipe});
    // While this is attached, the board leaves its swipes to this view instead of just hiding
    // itself.
    m_BoardView->onSwipeGesture.Add(this, &OpponentView::HandleSwipe);
}

void OpponentView::OnDisable()
{
    BasePlayerView::OnDisable();
    if (m_collider && Tactile::Instancied())
        Tactile::Instance()->RemoveSwipListener(*m_collider);
    m_BoardView->onSwipeGesture.Remove(this, &OpponentView::HandleSwipe);
}

// The player

void OpponentView::OnPlayerChanged()
{
    m_BoardView->SetPlayer(player());
    // Only the empty case is handled here; with a player, RegisterView does the filling.
    if (!player())
        InitPlayer();
}

void OpponentView::RegisterView()
{
    InitPlayer();
    player()->OnPlayerNameChanged.Add(this, &OpponentView::UpdateName);
    player()->OnMonumentChanged.Add(this, &OpponentView::HandleMonumentChanged);
    player()->OnPlayerTypeChanged.Add(this, &OpponentView::UpdateName);
}

void OpponentView::UnregisterView()
{
    player()->OnPlayerNameChanged.Remove(this, &OpponentView::UpdateName);
    player()->OnMonumentChanged.Remove(this, &OpponentView::HandleMonumentChanged);
    player()->OnPlayerTypeChanged.Remove(this, &OpponentView::UpdateName);
}

void OpponentView::InitPlayer()
{
    if (!player())
    {
        m_name->SetText("No Player");
        m_background->m_sprite = nullptr;
        return;
    }
    // Sets the name too, through UpdateName.
    HandleMonumentChanged(player()->MonumentID());
    // While the table is hidden the Monument may still change: the strip waits until the view registers.
    if (registeredView() && m_lastActionBarView && !m_lastActionBarView->HasLastActionView())
        m_lastActionBarView->ShowMonumentPowerBase();
}

void OpponentView::UpdateName() { m_name->SetText(player()->FormatedName()); }

void OpponentView::HandleMonumentChanged(int p_monumentID)
{
    m_background->m_sprite =
        ImageProxy::Instance()->GetMonumentIllustration(p_monumentID, ImageProxy::MonumentIllustrationType::Full);
    UpdateName();
}

// The drop-down board

void OpponentView::HandleSwipe(const GestureRecognizer& p_gesture)
{
    // A gesture is reported in several states; acting on the last one alone gives one move per
    // swipe.
    if (p_gesture.state() != GestureState::Ended)
        return;
    const GestureDirection direction = Tactile::GetGestureDirection(p_gesture);
    if (direction == GestureDirection::Down)
        OpenOpponentBoard(false);
    else if (direction == GestureDirection::Up)
        CloseOpponentBoard(false);
}

void OpponentView::OpenOpponentBoard(bool p_force)
{
    // Does nothing when the board is already open, when there is no game, or when opening is
    // disabled and not forced.
    if (m_BoardView->node().IsActiveInHierarchy() || !(m_enableOpponentBoard || p_force) || !game())
        return;
    const int playerCount = game()->PlayerNumberGame();
    // The Monument's face takes a strip of its own, above the cards.
    const int strips = int(player()->Board().size()) + 1;
    const auto shape = ScreenParts::GetMask(playerCount, strips, m_opponentOrder, node());
    m_screenParts = shape.mask;
    // An empty mask means the board does not open, and no event is raised.
    if (shape.mask == 0)
        return;

    // Raised after `m_screenParts` is set, so listeners can already read the area about to be
    // covered, and before the board is laid out and shown.
    OnBoardWillOpen.Raise(*this);
    ScreenType::SetupOpponentBoard(*this, playerCount, shape.nbColumns);
    ShowBoard(true);
}

void OpponentView::CloseOpponentBoard(bool p_force)
{
    if (!m_BoardView->node().IsActiveInHierarchy() || !(m_enableOpponentBoard || p_force))
        return;
    // Cleared before ShowBoard, so listeners to OnBoardOpen find no covered strips.
    m_screenParts = 0;
    ShowBoard(false);
}

void OpponentView::ShowBoard(bool p_open)
{
    using enum FXManager::UIFX_Type;
    FXManager::Instance()->PlayUIFX(p_open ? OpponentBoardOpen : OpponentBoardClose);
    m_BoardView->node().SetActive(p_open);
    // The last action bar and the board take turns: one is hidden while the other shows.
    m_lastActionBarTransform->SetActive(!p_open);
    OnBoardOpen.Raise(p_open);
}

} // namespace tg
