/*
 * Ties the user to the authentication and database components on its node. Authentication events
 * are passed on through this class's own, and changes of state also start or end presence.
 * Database references are built in steps from `UserRef`, so all of them are none while nobody is
 * signed in. `SetupUserDisconnection` is the common end of a sign-in, reached from sign-out,
 * quitting and destruction.
 */
#include "services/account/S_User.h"

#include "platform/cloud/App.h"

namespace tg
{

void S_User::Awake()
{
    node().KeepAcrossScenes();
    m_auth = node().Get<CloudAuth>();
    m_db = node().Get<CloudDB>();
    if (!m_auth)
        return;
    m_auth->OnAuthStateChange.Add(this, &S_User::HandleAuthStateChange);
    m_auth->OnCloudException.Add(
        this, [this](const std::string& p_task, const cloud::Error& p_error, CloudServices p_service) {
            OnCloudException.Raise(p_task, p_error, p_service);
        });
    m_auth->OnResetPasswordTaskDone.Add(this, [this](bool p_success) { OnResetPassword.Raise(p_success); });
    m_auth->ResendMailVerificationTaskDone.Add(this,
                                               [this](bool p_success) { OnResendMailVerification.Raise(p_success); });
}

void S_User::OnDestroy()
{
    Singleton::OnDestroy();
    SetupUserDisconnection();
}

void S_User::Unsubscribe(const Object* p_owner)
{
    if (!Instancied())
        return;
    S_User& user = *Instance();
    // A new event has to be added to this list, or its handlers outlive their owner's call.
    const auto leave = [&](auto&... p_events) { (p_events.RemoveAll(p_owner), ...); };
    leave(user.OnCloudException, user.OnConnectionStateChange, user.OnProfileLoaded, user.OnUsernameChanged,
          user.OnUsernameChangeLeftChanged, user.OnUserGameDatasChanged, user.OnCreationChanged,
          user.OnLastConnectionChanged, user.OnAuthProfileChanged, user.OnResetPassword, user.OnResendMailVerification,
          user.OnAccountCreated);
}

std::string S_User::UserUID() const { return CurrentUser() ? CurrentUser()->UserId : ""; }

// Signed out, this is a text and not an empty string, so test `IsConnected` instead of emptiness.
std::string S_User::UserMail() const { return CurrentUser() ? CurrentUser()->Email : "No Current Auth User"; }

bool S_User::IsEmailVerified() const { return CurrentUser() && CurrentUser()->IsEmailVerified; }

bool S_User::IsDevServer() const { return Cloud::cloudApp().StorageBucket().find("test") != std::string::npos; }

CloudDB::Reference S_User::UserRef() const
{
    return m_db && CurrentUser() ? m_db->GetReference(cloud::JoinPath(m_usersPath, UserUID())) : std::nullopt;
}

CloudDB::Reference S_User::UserDatasRef(std::string_view p_below) const
{
    const auto user = UserRef();
    if (!user)
        return std::nullopt;
    // For a user u1, no argument gives users/u1/datas, and `ProfileRef` with username gives
    // users/u1/datas/profile/username.
    return user->Child(p_below.empty() ? m_datasSubPath : cloud::JoinPath(m_datasSubPath, p_below));
}

CloudDB::Reference S_User::ProfileRef(std::string_view p_key) const
{
    return UserDatasRef(cloud::JoinPath(m_profileSubPath, p_key));
}

void S_User::Signin(const std::string& p_email, const std::string& p_password, bool p_useCredentials)
{
    if (m_auth && !p_email.empty())
        m_auth->Signin(p_email, p_password, p_useCredentials);
}

void S_User::Signout()
{
    if (!m_auth)
        return;
    // Only the load flags change here; the rest is reset when `CloudAuth` reports
    // `SignoutInProgress`.
    m_loadingUserData = m_userDataLoaded = false;
    m_auth->Signout();
}

void S_User::SendVerificationEmail()
{
    if (m_auth)
        m_auth->SendVerificationEmail();
}

void S_User::ResetPassword(const std::string& p_email)
{
    if (m_auth)
        m_auth->ResetPassword(p_email);
}

void S_User::ReloadAuthUser()
{
    if (!m_auth)
        return;
    m_auth->ReloadUser({this, [this](bool p_success) {
                            if (p_success)
                                OnAuthProfileChanged.Raise();
                        }});
}

void S_User::UpdateUserPassword(const std::string& p_password, Delegate<bool> p_callback)
{
    // Without a `CloudAuth` the callback is never called; `UpdateUserEmail` does the same.
    if (m_auth)
        m_auth->SetNewPassword(p_password, std::move(p_callback));
}

void S_User::UpdateUserEmail(const std::string& p_email, Delegate<bool> p_callback)
{
    if (m_auth)
        m_auth->SetNewEmail(p_email, std::move(p_callback));
}

void S_User::DeleteAccount()
{
    if (m_auth)
        m_auth->DeleteUser();
}

void S_User::HandleAuthStateChange(CloudAuth::AuthState p_state)
{
    switch (p_state)
    {
    // Sign-in starts presence only. The profile waits for a call to `LoadUserDatas`.
    case CloudAuth::AuthState::SignedIn: SetupUserConnectionAsynch(); break;
    case CloudAuth::AuthState::SignoutInProgress: SetupUserDisconnection(); break;
    case CloudAuth::AuthState::SignedOut:
        m_currentConnection.reset();
        m_userIdToken.clear();
        break;
    default: break;
    }
    // Raised last, so that handlers find presence and cached values already updated for the new
    // state.
    OnConnectionStateChange.Raise(p_state);
}

void S_User::SetupUserDisconnection()
{
    UnlinkUserFromDatabase();
    // Replacing the session drops the answers still awaited. The flags below must be reset with
    // it, as those answers would have cleared them: a `m_settingUpPresence` left true would block
    // presence at the next sign-in, and `m_loadingUserData` the next load.
    m_session = std::make_unique<Object>();
    m_settingUpPresence = m_loadingUserData = m_userDataLoaded = false;
    m_creationDate = m_lastConnection = 0;
    m_userGameDatas.reset();
    m_username.clear();
}

} // namespace tg
