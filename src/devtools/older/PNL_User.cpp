/*
 * Switches between the sign-in panel and the profile as the connection and the sign-in state
 * change. PNL_User follows the user's connection state only while connectivity is full, and closes
 * itself otherwise. The sign-in and creation forms read their fields through PNL_InputField and
 * pass the texts to S_User.
 */
#include "devtools/older/PNL_User.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/controls/InputField.h"
#include "services/account/S_User.h"
#include "services/connectivity/Connectivity.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

void PNL_User::Awake()
{
    m_screenManager = node().Get<ScreenManager>();
    // The parent may have no screen manager; HandleConnectivityChanged then deactivates this node
    // instead.
    m_parentScreenManager = node().Parent()->Get<ScreenManager>();
}

void PNL_User::OnEnable()
{
    HandleConnectivityChanged();
    // The call above may have closed this panel already. Subscribing regardless would leave a
    // disabled component listening.
    if (IsActiveAndEnabled())
        Connectivity::OnConnectivityChanged().Add(this, &PNL_User::HandleConnectivityChanged);
}

void PNL_User::OnDisable()
{
    Connectivity::OnConnectivityChanged().RemoveAll(this);
    S_User::Unsubscribe(this);
    ConnectionPanelAnim->node().SetActive(false);
    ProfilePanelAnim->node().SetActive(false);
}

void PNL_User::HandleConnectivityChanged()
{
    // Dropped first in either case, so that repeated reports of full connectivity do not add
    // OpenSubPanel twice.
    S_User::Unsubscribe(this);
    if (Connectivity::state() == Connectivity::ConnectivityState::FullConnectivity)
    {
        OpenSubPanel();
        S_User::Instance()->OnConnectionStateChange.Add(this, &PNL_User::OpenSubPanel);
    }
    else if (m_parentScreenManager)
        m_parentScreenManager->CloseCurrent();
    else
        node().SetActive(false);
}

void PNL_User::OpenSubPanel()
{
    // Every state but SignedIn, including a sign-in under way, leads to the connection panel.
    const bool signedIn = S_User::Instance()->AuthState() == CloudAuth::AuthState::SignedIn;
    m_screenManager->OpenPanel(signedIn ? ProfilePanelAnim : ConnectionPanelAnim);
}

std::string PNL_InputField::text() const { return m_inputField ? m_inputField->text() : ""; }

void PNL_InputField::SetText(std::string_view p_text)
{
    if (m_inputField)
        m_inputField->SetText(p_text);
}

void PNL_ConnectionContent::Awake()
{
    ConnectPanel->SetActive(false);
    CreatePanel->SetActive(false);
}

void PNL_ConnectionContent::OnEnable() { ScreenManager::SetSelected(nullptr); }

void PNL_Connect::ConnectUser() { S_User::Instance()->Signin(m_loginEmail->text(), m_loginPwd->text(), true); }

void PNL_Connect::ResetPassword() { S_User::Instance()->ResetPassword(m_loginEmail->text()); }

void PNL_Create::CreateAccount()
{
    // Lasts only if CreateUser has changed the authentication state by the next Update, which
    // otherwise takes the loading view down again.
    ShowLoading(true);
    S_User::Instance()->CreateUser(m_createEmail->text(), m_createPwd->text());
}

void PNL_Create::Update()
{
    // However the creation failed, the user ends up neither signed in nor on the way there.
    const S_User& user = *S_User::Instance();
    // Polled each frame. After a success the user is connected, so the loading view stays up.
    if (!user.IsConnected() && user.AuthState() != CloudAuth::AuthState::CreateUserInProgress)
        ShowLoading(false);
}

void PNL_Create::ShowLoading(bool p_loading)
{
    m_panelEdit->SetActive(!p_loading);
    m_panelLoading->SetActive(p_loading);
}

} // namespace tg
