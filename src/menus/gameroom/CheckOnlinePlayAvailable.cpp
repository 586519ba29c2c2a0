/*
 * Keeps one panel open to match whether online play is possible: the play button, or the first
 * obstacle found. Awake builds the status panels from their templates; OnEnable shows the current
 * state and then subscribes to account, network, database and game mode events. Those events
 * merely raise a flag, which Update turns into one Refresh, and Refresh opens whatever PanelToShow
 * picks.
 */
#include "menus/gameroom/CheckOnlinePlayAvailable.h"

#include "match/setup/GameManager.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "services/connectivity/Connectivity.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

bool CheckOnlinePlayAvailable::HasInternetConnection()
{
    return Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity;
}

bool CheckOnlinePlayAvailable::IsDatabaseLoaded() { return S_DataBase::Instance()->IsLoaded(); }

bool CheckOnlinePlayAvailable::IsDatabaseSync()
{
    return S_DataBase::Instance()->SyncStatus() == S_DataBase::SyncState::Synchronized;
}

bool CheckOnlinePlayAvailable::IsUserConnectAndReady()
{
    return S_User::Instance()->IsConnected() && S_User::Instance()->IsUserDataLoaded();
}

void CheckOnlinePlayAvailable::Awake()
{
    BaseSortingLayer::Awake();
    m_screenManager = node().Get<ScreenManager>();
    m_noInternetConnectionAnimator = MakeStatusPanel(m_noConnectionTemplate);
    m_databaseStatusAnimator = MakeStatusPanel(m_databaseStatusTemplate);
    m_userNotConnectedAnimator = MakeStatusPanel(m_playerStatusTemplate);
}

Animator* CheckOnlinePlayAvailable::MakeStatusPanel(const Template& p_template)
{
    auto* status = Instantiate(p_template, node()).Get<PlayStatusView>();
    if (!status)
        return nullptr;
    // One order above this view on the same layer: with this view at 4, the panel gets 5.
    status->SetSortingLayer(sortingLayerID(), sortingOrder() + 1);
    return status->animator();
}

void CheckOnlinePlayAvailable::OnEnable()
{
    Refresh();
    const auto follow = [this](auto& p_event) { p_event.Add(this, &CheckOnlinePlayAvailable::RequestRefresh); };
    follow(S_User::Instance()->OnProfileLoaded);
    follow(S_User::Instance()->OnConnectionStateChange);
    follow(Connectivity::OnConnectivityChanged());
    follow(S_DataBase::Instance()->OnSynchStateChanged);
    follow(S_DataBase::Instance()->OnDatabaseLoaded);
    follow(GameManager::Instance()->OnGameModeChange);
}

void CheckOnlinePlayAvailable::OnDisable()
{
    S_User::Unsubscribe(this);
    Connectivity::OnConnectivityChanged().RemoveAll(this);
    if (S_DataBase::Instancied())
    {
        S_DataBase::Instance()->OnSynchStateChanged.RemoveAll(this);
        S_DataBase::Instance()->OnDatabaseLoaded.RemoveAll(this);
    }
    if (GameManager::Instancied())
        GameManager::Instance()->OnGameModeChange.RemoveAll(this);
}

void CheckOnlinePlayAvailable::Update()
{
    // The flag is cleared before the work, so several events in one frame cost one refresh, and a
    // request raised during Refresh is kept for the next frame.
    if (std::exchange(m_needUpdate, false))
        Refresh();
}

void CheckOnlinePlayAvailable::Refresh()
{
    // In an offline mode nothing is opened or closed here.
    if (m_screenManager && GameManager::IsOnlineMode(GameManager::Instance()->GameMode()))
        m_screenManager->OpenPanel(PanelToShow());
}

// The order of the tests decides which obstacle is named: without network and without a user, the
// connection panel wins. Rules that are loaded but not synchronised are reported only once the
// user is ready, with the same panel as rules that are not loaded.
Animator* CheckOnlinePlayAvailable::PanelToShow() const
{
    if (!HasInternetConnection())
        return m_noInternetConnectionAnimator;
    if (!IsDatabaseLoaded())
        return m_databaseStatusAnimator;
    if (!IsUserConnectAndReady())
        return m_userNotConnectedAnimator;
    return IsDatabaseSync() ? m_playButtonAnimator : m_databaseStatusAnimator;
}

} // namespace tg
