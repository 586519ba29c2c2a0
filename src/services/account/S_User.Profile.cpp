/*
 * Creates, loads, watches and saves the user's profile and game record. A load checks the identity
 * token, starts the listeners and reads the user's node once; that read only decides whether the
 * profile is complete, while the listeners fill the cached fields. An incomplete profile goes
 * through the same creation steps as a new account. `m_creatingUser` and `m_loadingUserData` tell
 * the two apart and keep a load from starting while either runs.
 */
#include "services/account/S_User.h"
#include "framework/Framework.h"
#include "platform/cloud/App.h"
#include "platform/cloud/protocol/Convert.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

// Loading and saving both walk this table, so a field added here is covered in both directions.
constexpr std::pair<const char*, int TollgardUser::*> RECORD_KEYS[] = {
    {"Elo", &TollgardUser::Elo}, {"Extensions", &TollgardUser::Extensions}, {"AvatarID", &TollgardUser::AvatarID}};

/// Unlike the dispatcher's, this post survives a change of scene.
void Post(Delegate<> p_action) { Cloud::cloudApp().link.Post(std::move(p_action)); }

} // namespace

// Creation

void S_User::CreateUser(const std::string& p_email, const std::string& p_password)
{
    m_userGameDatas.emplace();
    if (!m_auth || !m_auth->IsInitialized())
        return;
    // Set before the request, so that a sign-in it brings about cannot start a load of a profile
    // not yet written.
    m_creatingUser = true;
    m_auth->CreateUser(p_email, p_password,
                       {this, [this](bool p_success) { p_success ? CreatePlayerProfile(false) : EndCreation(false); }});
}

// `p_keepRecord` is true when a game record already exists; only the name is then written at the
// end, and the record is left alone.
void S_User::CreatePlayerProfile(bool p_keepRecord)
{
    m_db->SetValue(UsernameChangeLeftRef(), MaxUserNicknameChange);
    m_db->SetValue(UserCreationDateRef(), cloud::ServerTimestamp(),
                   {this, [=, this](bool p_success) {
                        if (p_success)
                            StartRoutine(CreateBaseUserProfil(p_keepRecord));
                        else
                            EndCreation(false);
                    }});
}

Routine S_User::CreateBaseUserProfil(bool p_keepRecord)
{
    // Held across the wait to notice a sign-out: `SetupUserDisconnection` replaces the session,
    // and the name must not then be written.
    const Ref<Object> session = m_session.get();
    // A transaction gives simultaneous creations different numbers. A missing count yields
    // NewPlayer1, and a count of 41 yields NewPlayer42.
    const auto count = m_db->GetReference(m_accountsCountPath)->RunTransaction([](cloud::Json& p_count) {
        p_count = cloud::AsInteger(p_count).value_or(0) + 1;
        return true;
    });
    while (!count.IsCompleted())
        co_await NextFrame();

    const bool success =
        m_db->CheckTaskState(TAG, CloudServices::Database, count, "Incremente account count") && session;
    if (success)
    {
        m_username = Format("NewPlayer{0}", count.Result().Integer());
        if (p_keepRecord)
            m_db->SetValue(UsernameRef(), m_username);
        else
            SaveUserDatas();
    }
    EndCreation(success);
}

void S_User::EndCreation(bool p_success)
{
    // A profile that a load found incomplete and failed to repair is a failed load, which the controller retries.
    const bool repairing = m_loadingUserData && !m_creatingUser;
    // Both flags are cleared on success and failure alike, or `LoadUserDatas` would refuse to run
    // again.
    m_creatingUser = m_loadingUserData = false;
    if (repairing && !p_success)
        return UserDatasLoaded(false);
    Post({this, [=, this] { OnAccountCreated.Raise(p_success); }});
}

// Loading

void S_User::LoadUserDatas()
{
    if (m_creatingUser || m_loadingUserData || !IsConnected() || !m_db)
        return;
    m_loadingUserData = true;
    // The session owns this answer and the read below, so neither acts on a later sign-in.
    m_auth->GetIdToken().Then(m_session.get(), [this](const cloud::Task<std::string>& p_token) {
        if (!m_auth->CheckTaskState(TAG, CloudServices::Auth, p_token, "Check User validity"))
        {
            UserDatasLoaded(false);
            return Signout();
        }
        m_userIdToken = p_token.Result();
        // `SaveUserDatas` does nothing without a record, so a repair that has to write one needs
        // this default.
        if (!m_userGameDatas)
            m_userGameDatas.emplace();
        WatchProfile();
        m_db->GetValue(UserRef(), {m_session.get(), [this](const Snapshot& p_user) { HandleLoadUserData(p_user); }});
    });
}

void S_User::WatchProfile()
{
    m_db->AddValueChangedListener(UserGameDatasRef(), {this, &S_User::HandleUserGameDatasChange});
    m_db->AddValueChangedListener(UsernameRef(), {this, &S_User::HandleUsernameChange});
    m_db->AddValueChangedListener(UsernameChangeLeftRef(), {this, &S_User::HandleUsernameLeftChange});
    m_db->AddValueChangedListener(UserCreationDateRef(), {this, &S_User::HandleCreationDateChange});
    m_db->AddValueChangedListener(UserLastConnectionRef(), {this, &S_User::HandleLastConnectionChange});
}

void S_User::HandleLoadUserData(const Snapshot& p_user)
{
    if (!p_user)
        return UserDatasLoaded(false);
    const DataSnapshot datas = p_user->Child(m_datasSubPath);
    const DataSnapshot profile = datas.Child(m_profileSubPath);
    // Both keys are required. With either missing, the load stays open until `EndCreation` closes
    // it.
    if (profile.HasChild(m_usernameSubPath) && profile.HasChild(m_creationDateSubPath))
        UserDatasLoaded(true);
    else
        CreatePlayerProfile(datas.HasChild(m_gameDatasSubPath));
}

void S_User::UserDatasLoaded(bool p_success)
{
    m_loadingUserData = false;
    m_userDataLoaded = p_success;
    if (!OnProfileLoaded.HasListeners())
        return;
    Trace::TLogDebug(TAG, "Calling 'OnProfileLoaded' soon...");
    // The flag is read when the post runs, so a sign-out in between is reported as a failed load.
    Post({this, [this] {
              Trace::TLogDebug(TAG, "Call 'OnProfileLoaded' on Main Thread...");
              OnProfileLoaded.Raise(m_userDataLoaded);
          }});
}

void S_User::HandleUserGameDatasChange(const DataSnapshot& p_node)
{
    if (!p_node.Exists())
        return;
    // Starting from a fresh record gives keys missing from the node their default instead of the
    // value cached before.
    TollgardUser record;
    for (const auto& [key, field] : RECORD_KEYS)
        if (p_node.HasChild(key))
            record.*field = static_cast<int>(p_node.Child(key).Integer());
    m_userGameDatas = record;
    OnUserGameDatasChanged.Raise(record);
}

void S_User::HandleUsernameChange(const DataSnapshot& p_node)
{
    if (p_node.Exists())
        OnUsernameChanged.Raise(m_username = p_node.Text());
}

void S_User::HandleUsernameLeftChange(const DataSnapshot& p_node)
{
    // This cached count is what `SetNickname` checks; it drops when the server reports the new
    // value.
    if (p_node.Exists())
        OnUsernameChangeLeftChanged.Raise(m_usernameChangeLeft = static_cast<int>(p_node.Integer()));
}

void S_User::HandleCreationDateChange(const DataSnapshot& p_node)
{
    if (p_node.Exists())
        OnCreationChanged.Raise(m_creationDate = p_node.Real());
}

void S_User::HandleLastConnectionChange(const DataSnapshot& p_node)
{
    if (p_node.Exists())
        OnLastConnectionChanged.Raise(m_lastConnection = p_node.Real());
}

// Saving

void S_User::SaveUserDatas()
{
    if (!m_userGameDatas || !m_db)
        return;
    cloud::Json record;
    for (const auto& [key, field] : RECORD_KEYS)
        record[key] = (*m_userGameDatas).*field;
    m_db->SetValue(UsernameRef(), m_username);
    m_db->SetValue(UserGameDatasRef(), record);
}

void S_User::SetGameData(std::string_view p_subPath, const cloud::Json& p_value, Delegate<bool> p_callback)
{
    // "/Elo" and "Elo" name the same key. A path of "/" or "" is ignored without calling back, as
    // it would address the whole record.
    if (p_subPath.starts_with('/'))
        p_subPath.remove_prefix(1);
    if (const auto record = UserGameDatasRef(); record && !p_subPath.empty())
        m_db->SetValue(record->Child(p_subPath), p_value, std::move(p_callback));
}

} // namespace tg
