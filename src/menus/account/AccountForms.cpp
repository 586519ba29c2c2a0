/*
 * Passes what the player types to S_User and shows the answers that come back as events. The base
 * form handles errors and clears the password; the sign-in and creation forms add their own
 * subscriptions on top, so their OnEnable has to call the base one.
 */
#include "menus/account/AccountForms.h"

#include "menus/account/AuthErrorMessage.h"
#include "platform/engine/controls/InputField.h"
#include "services/account/S_User.h"

namespace tg
{

void AccountForm::OnEnable() { S_User::Instance()->OnCloudException.Add(this, &AccountForm::HandleOnCloudException); }

void AccountForm::OnDisable()
{
    // The derived forms do not override OnDisable, so this call has to cover their subscriptions
    // too.
    S_User::Unsubscribe(this);
    // Or the next person at this device could sign in with it.
    m_passwordInput->SetText("");
}

void AccountForm::HandleOnCloudException(const std::string&, const cloud::Error& p_error, CloudServices)
{
    AuthErrorMessage::ShowAuthErrorMessage(p_error.ErrorCode());
}

void LogInAccountView::OnEnable()
{
    AccountForm::OnEnable();
    S_User::Instance()->OnResetPassword.Add(this, &LogInAccountView::HandleOnResetPassword);
}

void LogInAccountView::SignIn(bool p_useCredentials)
{
    S_User& user = *S_User::Instance();
    // An empty password or a user who is already connected makes this do nothing, without a
    // message.
    if (!user.IsConnected() && !m_passwordInput->text().empty())
        user.Signin(m_mailInput->text(), m_passwordInput->text(), p_useCredentials);
}

void LogInAccountView::ResetPassword() { S_User::Instance()->ResetPassword(m_mailInput->text()); }

void LogInAccountView::HandleOnResetPassword(bool p_success)
{
    ShowMailResult("TXT_ForgotPassword", p_success, m_mailInput->text());
}

void CreateAccountView::OnEnable()
{
    AccountForm::OnEnable();
    // Applied by hand once, because the event only tells of later changes and the controls must
    // fit the present state from the start.
    HandleOnConnectionStateChange(S_User::Instance()->AuthState());
    S_User::Instance()->OnConnectionStateChange.Add(this, &CreateAccountView::HandleOnConnectionStateChange);
}

void CreateAccountView::CreateAccount()
{
    S_User::Instance()->CreateUser(m_mailInput->text(), m_passwordInput->text());
}

void CreateAccountView::SetInteractibility(bool p_interactable)
{
    for (const Ref<Selectable>& control : m_selectables)
        control->SetInteractable(p_interactable);
}

void CreateAccountView::HandleOnConnectionStateChange(CloudAuth::AuthState p_state)
{
    // Undefined counts as signed out; in other states the controls are locked.
    SetInteractibility(p_state == CloudAuth::AuthState::Undefined || p_state == CloudAuth::AuthState::SignedOut);
}

} // namespace tg
