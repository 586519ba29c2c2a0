#pragma once

#include "framework/Singleton.h"
#include "services/account/TollgardUser.h"
#include "services/cloud/CloudAuth.h"
#include "services/cloud/CloudDB.h"

namespace tg
{

/// The values of a presence node.
namespace UserConnectionStatus
{
inline constexpr const char* Online = "Online";
inline constexpr const char* Away = "Away";
inline constexpr const char* Offline = "Offline";
} // namespace UserConnectionStatus

/// The user of this device: the account, its profile and game record, and its presence. An account is signed in on one
/// device at a time. Without a `CloudAuth` and a `CloudDB` on its node the user stays signed out.
class S_User final : public Singleton<S_User>
{
public:
    static constexpr const char* TAG = "BF-S_User";

    TG_NESTED_ENUM(NicknameEditResult, Success, Failed, AlreadyUsed, Invalid);

    // The account

    CloudAuth::AuthState AuthState() const { return m_auth ? m_auth->State() : CloudAuth::AuthState::Undefined; }
    bool IsConnected() const { return m_auth && m_auth->IsConnected(); }
    /// Empty while signed out.
    std::string UserUID() const;
    std::string UserMail() const;
    bool IsEmailVerified() const;
    /// As fetched by the last load.
    const std::string& IdToken() const { return m_userIdToken; }
    bool IsDevServer() const;
    CloudDB* DataBase() const { return m_db; }

    void Signin(const std::string& p_email, const std::string& p_password, bool p_useCredentials = false);
    void Signout();
    void CreateUser(const std::string& p_email, const std::string& p_password);
    void SendVerificationEmail();
    void ResetPassword(const std::string& p_email);
    void ReloadAuthUser();
    void UpdateUserPassword(const std::string& p_password, Delegate<bool> p_callback);
    void UpdateUserEmail(const std::string& p_email, Delegate<bool> p_callback);
    /// The account's nodes and its name stay in the database.
    void DeleteAccount();

    // The profile and the game record

    bool IsCreatingUser() const { return m_creatingUser; }
    bool IsLoadingUserData() const { return m_loadingUserData; }
    bool IsUserDataLoaded() const { return m_userDataLoaded; }

    /// Empty, and 0, until a profile has been loaded. Dates are the server's milliseconds since 1970.
    const std::string& Username() const { return m_username; }
    int UsernameChangeLeft() const { return m_usernameChangeLeft; }
    double CreationDate() const { return m_creationDate; }
    double LastConnection() const { return m_lastConnection; }
    const std::optional<TollgardUser>& UserDatas() const { return m_userGameDatas; }
    int AvatarID() const { return m_userGameDatas ? m_userGameDatas->AvatarID : 0; }

    /// Ends in `OnProfileLoaded`, or in `OnAccountCreated` when the profile had to be made anew.
    void LoadUserDatas();
    void SaveUserDatas();
    /// Writes one key of the game record; the cached record follows once the server reports it.
    void SetGameData(std::string_view p_subPath, const cloud::Json& p_value, Delegate<bool> p_callback = {});
    /// With no change left it does nothing and calls nothing back.
    void SetNickname(const std::string& p_name, Delegate<NicknameEditResult> p_callback = {});

    /// Each is none while signed out.
    CloudDB::Reference UserRef() const;
    CloudDB::Reference UserDatasRef(std::string_view p_below = {}) const;
    CloudDB::Reference UsernameRef() const { return ProfileRef(m_usernameSubPath); }
    CloudDB::Reference UsernameChangeLeftRef() const { return ProfileRef(m_usernameChangeLeftSubPath); }
    CloudDB::Reference UserCreationDateRef() const { return ProfileRef(m_creationDateSubPath); }
    CloudDB::Reference UserLastConnectionRef() const { return ProfileRef(m_lastConnectionSubPath); }
    CloudDB::Reference UserGameDatasRef() const { return UserDatasRef(m_gameDatasSubPath); }
    CloudDB::Reference UserConnectionsRef() const { return UserDatasRef(m_connectionsSubPath); }

    /// Removes an owner's handlers from all the events below. Safe when the service is gone.
    static void Unsubscribe(const Object* p_owner);

    int MaxUserNicknameChange = 3;

    /// The errors of the `CloudAuth`.
    Event<const std::string& /*taskName*/, const cloud::Error&, CloudServices> OnCloudException;
    Event<CloudAuth::AuthState> OnConnectionStateChange;
    Event<bool /*success*/> OnProfileLoaded;
    Event<const std::string&> OnUsernameChanged;
    Event<int> OnUsernameChangeLeftChanged;
    Event<const TollgardUser&> OnUserGameDatasChanged;
    Event<double> OnCreationChanged;
    Event<double> OnLastConnectionChanged;
    /// `ReloadAuthUser` succeeded.
    Event<> OnAuthProfileChanged;
    Event<bool /*success*/> OnResetPassword;
    Event<bool /*success*/> OnResendMailVerification;
    Event<bool /*success*/> OnAccountCreated;

private:
    static constexpr const char* m_usersPath = "users";
    static constexpr const char* m_datasSubPath = "datas";
    static constexpr const char* m_profileSubPath = "profile";
    static constexpr const char* m_usernameSubPath = "username";
    static constexpr const char* m_usernameChangeLeftSubPath = "usernamechangeleft";
    static constexpr const char* m_creationDateSubPath = "creationdate";
    static constexpr const char* m_lastConnectionSubPath = "lastconnection";
    static constexpr const char* m_connectionsSubPath = "connections";
    static constexpr const char* m_gameDatasSubPath = "tollgard";
    static constexpr const char* m_usernamesPath = "usernames";
    static constexpr const char* m_accountsCountPath = "general/accounts";

    using Snapshot = std::optional<DataSnapshot>;

    void Awake() override;
    void OnApplicationPause(bool p_paused) override;
    void OnApplicationQuit() override { SetupUserDisconnection(); }
    void OnDestroy() override;

    const cloud::User* CurrentUser() const { return m_auth ? m_auth->CurrentUser() : nullptr; }
    CloudDB::Reference ProfileRef(std::string_view p_key) const;
    void HandleAuthStateChange(CloudAuth::AuthState p_state);
    void SetupUserDisconnection();

    // S_User.Presence.cpp
    void SetupUserConnectionAsynch();
    void HandleUserConnectionsLoaded(const Snapshot& p_connections);
    void SetConnectionStatus(const char* p_status);
    void HandleConnectionKeyChange(const DataSnapshot& p_node);
    void SetupUserAway(bool p_away);
    void HandleSetAwayConnectionState(const Snapshot& p_node);
    void UnlinkUserFromDatabase();

    // S_User.Profile.cpp
    void CreatePlayerProfile(bool p_keepRecord);
    Routine CreateBaseUserProfil(bool p_keepRecord);
    void EndCreation(bool p_success);
    void WatchProfile();
    void HandleLoadUserData(const Snapshot& p_user);
    void UserDatasLoaded(bool p_success);
    void HandleUserGameDatasChange(const DataSnapshot& p_node);
    void HandleUsernameChange(const DataSnapshot& p_node);
    void HandleUsernameLeftChange(const DataSnapshot& p_node);
    void HandleCreationDateChange(const DataSnapshot& p_node);
    void HandleLastConnectionChange(const DataSnapshot& p_node);

    // S_User.Nickname.cpp
    bool IsValidNickname(const std::string& p_lowerName) const;
    CloudDB::Reference ReservationRef(const std::string& p_lowerName) const;
    Routine SetNicknameAsynch(std::string p_name, Delegate<NicknameEditResult> p_callback);
    void UseNicknameChange();

    Ref<CloudAuth> m_auth;
    Ref<CloudDB> m_db;
    /// Owns the requests of one sign-in, so that their answers lapse with it.
    std::unique_ptr<Object> m_session = std::make_unique<Object>();
    std::string m_userIdToken;

    std::string m_username;
    int m_usernameChangeLeft = 0;
    double m_creationDate = 0;
    double m_lastConnection = 0;
    std::optional<TollgardUser> m_userGameDatas;
    bool m_creatingUser = false;
    bool m_loadingUserData = false;
    bool m_userDataLoaded = false;

    bool m_settingUpPresence = false;
    bool m_userAway = false;
    /// This device's presence node.
    CloudDB::Reference m_currentConnection;
};

} // namespace tg
