/*
 * Follows the back end's session and turns it into one AuthState, which listeners hear through
 * posted events. A request for a new session first ends the old one, then waits for its task in
 * AwaitSession, while the signed-in state itself arrives through OnUserChanged and
 * UpdateSignedState. Signing out takes two steps, so that listeners can act on SignoutInProgress
 * while the session still exists. The credential of the last successful sign-in is kept in memory,
 * because changing the email or password requires it again.
 */
#include "services/cloud/CloudAuth.h"

#include "platform/cloud/App.h"

namespace tg
{

using enum CloudAuth::AuthState;

void CloudAuth::Initialize()
{
    m_auth = cloudApp().auth;
    UpdateSignedState();
    m_auth->OnUserChanged.Add(this, &CloudAuth::UpdateSignedState);
}

const cloud::User* CloudAuth::CurrentUser() const
{
    // If the back end's session has ended but the sign-out is not complete, m_user still answers,
    // so listeners can see whose session is ending. Before Initialize both are empty and the
    // result is null.
    const auto& user = m_auth && m_auth->CurrentUser() ? m_auth->CurrentUser() : m_user;
    return user ? &*user : nullptr;
}

void CloudAuth::UpdateSignedState()
{
    // During a sign-out the changes of the back end are ignored; CompleteSignout calls this again
    // when it is done.
    if (m_signingOut)
        return;
    // A session that ends by itself takes the same path as a requested sign-out, so listeners get
    // SignoutInProgress before SignedOut.
    if (m_authState == SignedIn && !m_auth->CurrentUser())
        return Signout();

    m_user = m_auth->CurrentUser();
    // The credential belonged to the session before. AwaitSession stores the new one once its task
    // has succeeded.
    m_userCredential.reset();
    // An old session's end is not the verdict on a sign-in that is under way.
    if (m_user || (m_authState != SigninInProgress && m_authState != CreateUserInProgress))
        SetState(m_user ? SignedIn : SignedOut);
}

void CloudAuth::SetState(AuthState p_state)
{
    // Setting the same state again raises nothing. The event carries the state it was posted for,
    // even if m_authState has moved on by the time it runs.
    if (std::exchange(m_authState, p_state) != p_state)
        Post([=, this] { OnAuthStateChange.Raise(p_state); });
}

void CloudAuth::CreateUser(const std::string& p_email, const std::string& p_password, HandleOnUserCreate p_delegate)
{
    if (!m_auth || EndSessionBefore([=, this] { CreateUser(p_email, p_password, p_delegate); }))
        return;
    // If a sign-out was already under way, it is finished here instead of waiting for its post.
    // That post then finds m_signingOut cleared and does nothing.
    CompleteSignout();
    SetState(CreateUserInProgress);
    const cloud::Credential credential{p_email, p_password};
    AwaitSession(m_auth->CreateUser(credential), "Create user.", credential, std::move(p_delegate));
}

void CloudAuth::Signin(const std::string& p_email, const std::string& p_password, bool p_useCredentials)
{
    if (!m_auth || EndSessionBefore([=, this] { Signin(p_email, p_password, p_useCredentials); }))
        return;
    CompleteSignout();
    SetState(SigninInProgress);
    // An empty email asks for an anonymous session, which has no credential to keep.
    if (p_email.empty())
        return AwaitSession(m_auth->SignInAnonymously(), "Signin", std::nullopt, {});
    const cloud::Credential credential{p_email, p_password};
    AwaitSession(m_auth->SignIn(credential), "Signin", credential, {});
}

void CloudAuth::AwaitSession(const cloud::Task<>& p_task, const char* p_taskName,
                             std::optional<cloud::Credential> p_credential, Delegate<bool> p_delegate)
{
    // The continuation is handed its task: holding a copy of it would keep an unanswered request alive for good.
    p_task.Then(this, [=, this](const cloud::Task<>& p_done) {
        // Success changes no state here, since that is left to UpdateSignedState. A failure ends
        // in SignedOut, through Signout if a user is still held. A cancellation leaves the state
        // alone, but the delegate still hears false.
        const bool success = CheckTaskState(TAG, CloudServices::Auth, p_done, p_taskName);
        if (success)
            m_userCredential = p_credential;
        else if (!p_done.FailedWith(cloud::Code::Cancelled))
            m_user ? Signout() : SetState(SignedOut);
        p_delegate(success);
    });
}

void CloudAuth::Signout()
{
    if (!m_auth || std::exchange(m_signingOut, true))
        return;
    // SetState posts its event before the completion is posted, and posts run in order, so
    // listeners hear SignoutInProgress while the session is still open.
    SetState(SignoutInProgress);
    Post([this] { CompleteSignout(); });
}

bool CloudAuth::EndSessionBefore(std::function<void()> p_request)
{
    // Whatever watches the session lets go of it as at any sign-out, while the server still knows it; otherwise the
    // old session's watches would outlive it and take the new one for a duplicate.
    if (!m_user || m_signingOut)
        return false;
    // Signout posts its completion ahead of the request. When the request runs, m_user is empty,
    // so it goes through instead of being put off again.
    Signout();
    Post(std::move(p_request));
    return true;
}

void CloudAuth::CompleteSignout()
{
    if (!m_signingOut)
        return;
    // m_signingOut is still set during SignOut, so a change reported meanwhile is ignored. It must
    // be cleared before UpdateSignedState, which would otherwise return at once.
    m_auth->SignOut();
    m_signingOut = false;
    UpdateSignedState();
}

// The common ending of requests that open no session: errors are reported through CheckTaskState,
// and the delegate gets the plain result.
void CloudAuth::Judge(const cloud::Task<>& p_task, const char* p_taskName, Delegate<bool> p_delegate)
{
    p_task.Then(this, [=, this](const cloud::Task<>& p_done) {
        p_delegate(CheckTaskState(TAG, CloudServices::Auth, p_done, p_taskName));
    });
}

void CloudAuth::SendVerificationEmail()
{
    if (CurrentUser())
        Judge(m_auth->SendVerificationEmail(), "Sending verification email",
              [this](bool p_success) { ResendMailVerificationTaskDone.Raise(p_success); });
}

void CloudAuth::ResetPassword(const std::string& p_email)
{
    if (m_auth)
        Judge(m_auth->SendPasswordResetEmail(p_email), "Reset password",
              [this](bool p_success) { OnResetPasswordTaskDone.Raise(p_success); });
}

void CloudAuth::SetNewEmail(const std::string& p_email, HandleOnUserUpdate p_delegate)
{
    if (!CurrentUser())
        return;
    const auto change = [=, this] {
        Judge(m_auth->UpdateEmail(p_email), "Set user email", [=, this](bool p_success) {
            // The kept credential follows the change, or the next Reauthenticate would use the old
            // address. It is tested again because the session may have changed while the answer
            // was on its way.
            if (p_success && m_userCredential)
                m_userCredential->email = p_email;
            p_delegate(p_success);
        });
    };
    // The server changes the address only just after the password has been given again. Without a kept credential
    // it refuses, and the delegate hears so.
    if (!m_userCredential)
        return change();
    Judge(m_auth->Reauthenticate(*m_userCredential), "Reauthenticate User",
          [=](bool p_success) { p_success ? change() : p_delegate(false); });
}

void CloudAuth::SetNewPassword(const std::string& p_password, HandleOnUserUpdate p_delegate)
{
    if (!CurrentUser() || !m_userCredential)
        return;
    // Replaces the kept password only after the server has accepted the new one, so a refused
    // change leaves a credential that still works.
    const auto updated = [=, this](bool p_success) {
        if (p_success && m_userCredential)
            m_userCredential->password = p_password;
        p_delegate(p_success);
    };
    Judge(m_auth->Reauthenticate(*m_userCredential), "Reauthenticate User", [=, this](bool p_success) {
        p_success ? Judge(m_auth->UpdatePassword(p_password), "Update Password", updated) : p_delegate(false);
    });
}

void CloudAuth::DeleteUser()
{
    // There is no delegate here; a failure shows up through OnCloudException.
    if (CurrentUser())
        Judge(m_auth->DeleteUser(), "Delete user", {});
}

void CloudAuth::ReloadUser(HandleOnUserLoaded p_delegate)
{
    if (CurrentUser())
        Judge(m_auth->Reload(), "Reload user", std::move(p_delegate));
}

// Asks the shared app directly instead of m_auth, so it does not depend on Initialize having run.
cloud::Task<std::string> CloudAuth::GetIdToken() { return cloudApp().auth.GetIdToken(); }

} // namespace tg
