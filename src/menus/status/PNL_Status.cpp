/*
 * Shows the player's avatar, name and offline mark from the account service and the connectivity.
 * The connectivity decides whether the account's events are heard at all: only full connectivity
 * subscribes to them, and the connection state then settles the name, the mark and whether the
 * user's data must be loaded. Disabling drops both sets of subscriptions.
 */
#include "menus/status/PNL_Status.h"

#include "framework/Framework.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "ui/panels/UIMessages.h"
#include "ui/pictures/AvatarProxy.h"

namespace tg
{

void PNL_Status::OnEnable()
{
    UpdateAvatar();
    HandleConnectivityChanged(Connectivity::state());
    Connectivity::OnConnectivityChanged().Add(this, &PNL_Status::HandleConnectivityChanged);
}

void PNL_Status::OnDisable()
{
    Connectivity::OnConnectivityChanged().RemoveAll(this);
    S_User::Unsubscribe(this);
}

void PNL_Status::HandleConnectivityChanged(Connectivity::ConnectivityState p_state)
{
    // Comes before either branch: going offline must silence the account's events, and a repeated
    // report of full connectivity must not add the same handlers twice.
    S_User::Unsubscribe(this);
    if (p_state != Connectivity::ConnectivityState::FullConnectivity)
    {
        m_offlineFlag->node().SetActive(true);
        return UpdateTextPlayer(false);
    }

    S_User& user = *S_User::Instance();
    HandleConnectionStateChange(user.AuthState());
    user.OnConnectionStateChange.Add(this, &PNL_Status::HandleConnectionStateChange);
    user.OnUserGameDatasChanged.Add(this, &PNL_Status::UpdateAvatar);
    user.OnUsernameChanged.Add(this, [this] { UpdateTextPlayer(true); });
    user.OnCloudException.Add(this, [](const std::string& p_taskName, const cloud::Error& p_error, CloudServices) {
        if (UIMessages::Instancied())
            UIMessages::Instance()->ShowMessage(p_taskName, p_error.what(), UIMessages::MessageType::Error);
    });
}

void PNL_Status::HandleConnectionStateChange(CloudAuth::AuthState p_state)
{
    const bool signedIn = p_state == CloudAuth::AuthState::SignedIn;
    UpdateTextPlayer(signedIn);
    UpdateAvatar();
    m_offlineFlag->node().SetActive(!signedIn);
    // Data that is already loaded, as when only the connection came back, is not asked for again.
    if (signedIn && !S_User::Instance()->IsUserDataLoaded())
        S_User::Instance()->LoadUserDatas();
}

void PNL_Status::UpdateTextPlayer(bool p_connected)
{
    const S_User& user = *S_User::Instance();
    // The name is formatted only while its panel is shown; until a username is known, the loading
    // message stands between the dashes.
    if (m_panelPlayerText->SetActive(p_connected && user.IsConnected()).IsActiveSelf())
        m_playerText->SetLiteral(Format(
            "- {0} -", user.Username().empty() ? S_DataBase::Instance()->UIString("MSG_Loading") : user.Username()));
}

void PNL_Status::UpdateAvatar()
{
    m_imageAvatar->m_sprite = AvatarProxy::Instance()->GetSpriteAvatar(S_User::Instance()->AvatarID());
}

} // namespace tg
