#include "menus/account/DeleteAccountView.h"

#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "ui/panels/UIMessages.h"

namespace tg
{

void DeleteAccountView::Confirm()
{
    Close();
    S_User::Unsubscribe(this);
    S_User& user = *S_User::Instance();
    user.OnConnectionStateChange.Add(this, &DeleteAccountView::HandleAuthStateChange);
    user.OnCloudException.Add(this, [this] { S_User::Unsubscribe(this); });
    user.DeleteAccount();
}

void DeleteAccountView::HandleAuthStateChange(CloudAuth::AuthState p_state)
{
    if (p_state != CloudAuth::AuthState::SignedOut)
        return;
    S_User::Unsubscribe(this);
    UIMessages::Instance()->ShowMessage(S_DataBase::Instance()->UIString("MSG_AuthError"), S_DataBase::Instance()->UIString("MSG_AccountDeleted"),
                                        UIMessages::MessageType::Info);
}

} // namespace tg
