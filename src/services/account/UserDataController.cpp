/*
 * Starts S_User's data load on enabling, on a connectivity change, on sign-in and after an account
 * has been created. All but the last ask NeedLoadData first, so an event that arrives while a load
 * is running starts no second one. A failed load starts Retry, which a successful load or
 * OnDisable stops.
 */
#include "services/account/UserDataController.h"

#include "services/account/S_User.h"
#include "services/connectivity/Connectivity.h"

namespace tg
{

bool UserDataController::NeedLoadData() const
{
    const S_User& user = *S_User::Instance();
    return Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity && user.IsConnected() &&
           !user.IsUserDataLoaded() && !user.IsLoadingUserData() && !user.IsCreatingUser();
}

void UserDataController::LoadTollgardDataUser() { S_User::Instance()->LoadUserDatas(); }

void UserDataController::OnEnable()
{
    LoadIfNeeded();
    Connectivity::OnConnectivityChanged().Add(this, &UserDataController::LoadIfNeeded);
    S_User& user = *S_User::Instance();
    user.OnConnectionStateChange.Add(this, [this](CloudAuth::AuthState p_state) {
        if (p_state == CloudAuth::AuthState::SignedIn)
            LoadIfNeeded();
    });
    user.OnProfileLoaded.Add(this, &UserDataController::HandleProfileLoaded);
    user.OnAccountCreated.Add(this, [this](bool p_success) {
        if (p_success)
            LoadTollgardDataUser();
    });
}

void UserDataController::OnDisable()
{
    m_retry.Stop();
    Connectivity::OnConnectivityChanged().RemoveAll(this);
    S_User::Unsubscribe(this);
}

void UserDataController::LoadIfNeeded()
{
    if (NeedLoadData())
        LoadTollgardDataUser();
}

void UserDataController::HandleProfileLoaded(bool p_success)
{
    if (p_success)
        m_retry.Stop();
    else
        m_retry = StartRoutine(Retry());
}

// Waits before the first attempt too. A load still running when the wait ends makes NeedLoadData
// false and ends the loop; if that load fails, HandleProfileLoaded starts a new one.
Routine UserDataController::Retry()
{
    co_await Seconds{m_poolReloadDataTime};
    while (NeedLoadData())
    {
        LoadTollgardDataUser();
        co_await Seconds{m_poolReloadDataTime};
    }
}

} // namespace tg
