/*
 * Builds the game room and switches the panels of its main and right zones. GameRoomView
 * instantiates the zones in Awake and calls InitView on the main and right ones, which fills their
 * panels from templates. The main zone changes panels on events from the GameRoomViewEvents bus,
 * and itself sends such events when the account state or the back key calls for another panel. The
 * right zone takes no part in the bus: it works out its panel afresh from the network and account
 * state at each change. The pop-up is driven by the same bus, through GameRoomView.
 */
#include "menus/gameroom/GameRoomView.h"

#include "match/scenes/SceneProxy.h"
#include "menus/gameroom/PopUpExtensionView.h"
#include "services/account/S_User.h"
#include "services/connectivity/Connectivity.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{
namespace
{

using enum GameRoomViewEvents::GameRoomViewEvent;
using AuthState = CloudAuth::AuthState;

// Where both share a sorting layer, the account at 3 sorts above the main zone at 2.
constexpr int MAIN_ZONE_ORDER = 2;
constexpr int ACCOUNT_ORDER = 3;

/// Answers the content's sorting view, if it has one.
BaseSortingLayer* FillPanel(const Template& p_content, Animator& p_panel)
{
    // An unset template is allowed: the panel then stays empty and the answer is null, so callers
    // test the result before using it.
    return p_content ? Instantiate(p_content, p_panel.node()).Get<BaseSortingLayer>() : nullptr;
}

} // namespace

void MainZoneView::Awake()
{
    BaseSortingLayer::Awake();
    m_androidBackButton = node().Get<AndroidBackButton>();
}

void MainZoneView::OnEnable()
{
    GameRoomViewEvents::OnGameRoomViewEvent().Add(this, &MainZoneView::HandleGameRoomViewEvent);
    S_User::Instance()->OnConnectionStateChange.Add(this, &MainZoneView::HandleConnectionStateChange);
    S_User::Instance()->OnProfileLoaded.Add(this, &MainZoneView::HandleProfileLoaded);
    if (m_androidBackButton)
        m_androidBackButton->OnAndroidBackButton.Add(this, &MainZoneView::GoBack);
}

void MainZoneView::OnDisable()
{
    GameRoomViewEvents::OnGameRoomViewEvent().RemoveAll(this);
    S_User::Unsubscribe(this);
    if (m_androidBackButton)
        m_androidBackButton->OnAndroidBackButton.RemoveAll(this);
}

void MainZoneView::InitView()
{
    // The selecter is the one content here that gets an explicit order, the same as the zone
    // itself receives below.
    if (BaseSortingLayer* selecter = FillPanel(m_gameSelecterTemplate, *m_gameSelecterAnimator))
        selecter->SetDefaultSortingLayerValues(sortingLayerID(), MAIN_ZONE_ORDER);
    FillPanel(m_createAccountTemplate, *m_createAccountAnimator);
    FillPanel(m_logInAccountTemplate, *m_logInAccountAnimator);
    FillPanel(m_profileAccountTemplate, *m_profileAccountAnimator);
    SetDefaultSortingLayerValues(sortingLayerID(), MAIN_ZONE_ORDER);
    ShowGameConfigPanel();
}

void MainZoneView::ShowLogInPanel() { m_screenManager->OpenPanel(m_logInAccountAnimator); }

void MainZoneView::ShowCreateAccountPanel() { m_screenManager->OpenPanel(m_createAccountAnimator); }

void MainZoneView::ShowProfilePanel() { m_screenManager->OpenPanel(m_profileAccountAnimator); }

// Opens at once, unlike the account panels, and is also how InitView sets the first panel.
void MainZoneView::ShowGameConfigPanel() { m_screenManager->OpenPanelImmediate(m_gameSelecterAnimator); }

bool MainZoneView::IsOpen(const Animator* p_panel) const { return m_screenManager->CurrentlyOpen() == p_panel; }

// Leaves the room only from the game selecter. From an account panel it goes through the bus
// rather than calling ShowGameConfigPanel, so other listeners hear of the change too. With no
// panel open it does nothing.
void MainZoneView::GoBack()
{
    if (IsOpen(m_gameSelecterAnimator))
        SceneProxy::LoadScene(ScenesName::MainMenuScene);
    else if (m_screenManager->CurrentlyOpen())
        GameRoomViewEvents::SendEvent(SHOW_GAME_SELECTER);
}

void MainZoneView::HandleGameRoomViewEvent(GameRoomViewEvent p_event)
{
    switch (p_event)
    {
    case SHOW_LOG_IN: return ShowLogInPanel();
    case SHOW_CREATE_ACCOUNT: return ShowCreateAccountPanel();
    case SHOW_GAME_SELECTER: return ShowGameConfigPanel();
    case SHOW_PROFILE: return ShowProfilePanel();
    default: return;
    }
}

// The profile panel makes no sense without a user, so it closes as soon as a sign-out begins, not
// when it ends. The log-in and account creation panels stay open, since they serve a user who is
// signed out.
void MainZoneView::HandleConnectionStateChange(AuthState p_state)
{
    const bool leaving =
        p_state == AuthState::Undefined || p_state == AuthState::SignoutInProgress || p_state == AuthState::SignedOut;
    if (leaving && IsOpen(m_profileAccountAnimator))
        GameRoomViewEvents::SendEvent(SHOW_GAME_SELECTER);
}

// Moves on to the profile only from the two panels where a user signs in. A profile that loads
// while the game selecter is open does not pull the player away from it, and a failed load changes
// nothing.
void MainZoneView::HandleProfileLoaded(bool p_success)
{
    if (p_success && (IsOpen(m_logInAccountAnimator) || IsOpen(m_createAccountAnimator)))
        GameRoomViewEvents::SendEvent(SHOW_PROFILE);
}

ScreenManager& RightZoneView::RightZoneScreenManager() const
{
    return *Ref<ScreenManager>(node().Get<ScreenManager>());
}

void RightZoneView::InitView()
{
    // Filling the panels twice would duplicate their contents, so later calls return here. The
    // flag also tells UpdateUI that the panels are ready.
    if (std::exchange(m_initialized, true))
        return;
    FillPanel(m_notConnectedTemplate, *m_notConnectedAnimator);
    FillPanel(m_loadingDatasTemplate, *m_loadingDatasAnimator);
    if (BaseSortingLayer* account = FillPanel(m_connectedAccountTemplate, *m_connectedAnimator))
        account->SetDefaultSortingLayerValues(sortingLayerID(), ACCOUNT_ORDER);
    // OnEnable may have run before this, when UpdateUI still had nothing to show, so an active
    // zone catches up now. An inactive one is updated by its next OnEnable.
    if (node().IsActiveInHierarchy())
        UpdateUI();
}

void RightZoneView::OnEnable()
{
    // Shows the present state first, as the events below report only later changes.
    UpdateUI();
    S_User::Instance()->OnConnectionStateChange.Add(this, &RightZoneView::UpdateUI);
    S_User::Instance()->OnProfileLoaded.Add(this, &RightZoneView::UpdateUI);
    Connectivity::OnConnectivityChanged().Add(this, &RightZoneView::UpdateUI);
}

void RightZoneView::OnDisable()
{
    RightZoneScreenManager().CloseCurrent();
    S_User::Unsubscribe(this);
    Connectivity::OnConnectivityChanged().RemoveAll(this);
}

void RightZoneView::UpdateUI()
{
    if (m_initialized)
        RightZoneScreenManager().OpenPanel(PanelToShow(), OpenTiming::Default);
}

// Null stands for an empty zone: without full connectivity, and in the passing states between
// signed in and signed out. A signed-in user whose data is still on its way gets the loading
// panel, until OnProfileLoaded leads back here and the connected panel takes over.
Animator* RightZoneView::PanelToShow() const
{
    if (Connectivity::state() != Connectivity::ConnectivityState::FullConnectivity)
        return nullptr;
    const S_User& user = *S_User::Instance();
    switch (user.AuthState())
    {
    case AuthState::Undefined:
    case AuthState::SignedOut: return m_notConnectedAnimator;
    case AuthState::SignedIn: return user.IsUserDataLoaded() ? m_connectedAnimator : m_loadingDatasAnimator;
    default: return nullptr;
    }
}

void GameRoomView::Awake()
{
    BaseSortingLayer::Awake();
    Instantiate(m_leftZoneViewTemplate, *m_leftZoneViewTransform);
    m_mainZoneView = Instantiate<MainZoneView>(m_mainZoneViewTemplate, *m_mainZoneViewTransform);
    m_mainZoneView->InitView();
    m_rightZoneView = Instantiate<RightZoneView>(m_rightZoneViewTemplate, *m_rightZoneViewTransform);
    m_rightZoneView->InitView();
}

void GameRoomView::OnEnable()
{
    GameRoomViewEvents::OnGameRoomViewEvent().Add(this, &GameRoomView::HandleGameRoomViewEvent);
}

void GameRoomView::OnDisable() { GameRoomViewEvents::OnGameRoomViewEvent().RemoveAll(this); }

PopUpExtensionView& GameRoomView::popUpExtensionView()
{
    // Made on first use and then kept, so a room where no pop-up is asked for never builds one. It
    // hangs under the active scene's root, not under this view.
    if (!m_popUpExtensionView)
        m_popUpExtensionView = Instantiate<PopUpExtensionView>(m_popUpExtensionTemplate, Scenes().ActiveRoot());
    return *m_popUpExtensionView;
}

void GameRoomView::HandleGameRoomViewEvent(GameRoomViewEvent p_event)
{
    if (p_event == POPUP_CHIEFTAINS)
        popUpExtensionView().ShowPopUp(GameExtension::Chieftains);
    else if (p_event == POPUP_HARBORS)
        popUpExtensionView().ShowPopUp(GameExtension::Harbors);
}

} // namespace tg
