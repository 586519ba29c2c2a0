/*
 * Starts the deletion of the signed-in account and turns the sign-out or cloud error that follows
 * into a message.
 */
#include "menus/account/DeleteAccountView.h"

#include "menus/account/AuthErrorMessage.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "ui/panels/UIMessages.h"

namespace tg
{

void DeleteAccountView::Confirm()
{
    Close();
    // Drops handlers left by an earlier attempt, so that one outcome is not reported twice.
    S_User::Unsubscribe(this);
    S_User& user = *S_User::Instance();
    user.OnConnectionStateChange.Add(this, &DeleteAccountView::HandleAuthStateChange);
    user.OnCloudException.Add(this, [this](const std::string&, const cloud::Error& p_error, CloudServices) {
        S_User::Unsubscribe(this);
        AuthErrorMessage::ShowAuthErrorMessage(p_error.ErrorCode());
    });
    user.DeleteAccount();
}

void DeleteAccountView::HandleAuthStateChange(CloudAuth::AuthState p_state)
{
    // Other states keep the subscription, so the later SignedOut still arrives.
    if (p_state != CloudAuth::AuthState::SignedOut)
        return;
    S_User::Unsubscribe(this);
    UIMessages::Instance()->ShowMessage(S_DataBase::Instance()->UIString("MSG_AuthError"),
                                        S_DataBase::Instance()->UIString("MSG_AccountDeleted"),
                                        UIMessages::MessageType::Info);
}

} // namespace tg
