#pragma once

#include "platform/cloud/Auth.h"
#include "services/cloud/Cloud.h"

namespace tg
{

/// Accounts and the sign-in state. Before the wrapper has started, and without the user it needs, an operation does
/// nothing and calls nothing back.
class CloudAuth final : public Cloud
{
public:
    static constexpr const char* TAG = "BF-CloudAuth";

    TG_NESTED_ENUM(AuthState, Undefined, CreateUserInProgress, SigninInProgress, SignedIn, SignoutInProgress,
                   SignedOut);

    using HandleOnUserCreate = Delegate<bool>;
    using HandleOnUserUpdate = Delegate<bool>;
    using HandleOnUserLoaded = Delegate<bool>;

    AuthState State() const { return m_authState; }
    bool IsConnected() const { return m_user.has_value(); }
    /// Null when there is none. When the server ends the session, the user stays until `SignoutInProgress` is over.
    const cloud::User* CurrentUser() const;
    /// Known only after a password was typed in this run.
    const std::optional<cloud::Credential>& UserCredential() const { return m_userCredential; }

    void CreateUser(const std::string& p_email, const std::string& p_password, HandleOnUserCreate p_delegate = {});
    /// Anonymously when the address is empty. The server has one way to check a password, whatever the last flag.
    void Signin(const std::string& p_email, const std::string& p_password, bool p_useCredentials = false);
    /// The listeners of `SignoutInProgress` can still write as the user.
    void Signout();

    void SendVerificationEmail();
    void ResetPassword(const std::string& p_email);
    /// Gives the password of `UserCredential` again first, as the server asks.
    void SetNewEmail(const std::string& p_email, HandleOnUserUpdate p_delegate = {});
    /// Needs `UserCredential`.
    void SetNewPassword(const std::string& p_password, HandleOnUserUpdate p_delegate = {});
    void DeleteUser();
    void ReloadUser(HandleOnUserLoaded p_delegate = {});
    /// Always asks the server.
    cloud::Task<std::string> GetIdToken();

    /// Every state, in order. A session that the server ends goes through `SignoutInProgress` too.
    Event<AuthState> OnAuthStateChange;
    Event<bool> OnResetPasswordTaskDone;
    Event<bool> ResendMailVerificationTaskDone;

private:
    void Initialize() override;
    void UpdateSignedState();
    void SetState(AuthState p_state);
    void CompleteSignout();
    /// Signs out first and makes the request again after, when a user is signed in.
    bool EndSessionBefore(std::function<void()> p_request);
    void AwaitSession(const cloud::Task<>& p_task, const char* p_taskName,
                      std::optional<cloud::Credential> p_credential, Delegate<bool> p_delegate);
    void Judge(const cloud::Task<>& p_task, const char* p_taskName, Delegate<bool> p_delegate);

    AuthState m_authState = AuthState::Undefined;
    Ref<cloud::Auth> m_auth;
    std::optional<cloud::User> m_user;
    std::optional<cloud::Credential> m_userCredential;
    /// `SignoutInProgress` has been announced and the back end is yet to be signed out of.
    bool m_signingOut = false;
};

} // namespace tg
