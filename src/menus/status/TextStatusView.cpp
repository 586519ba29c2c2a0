/*
 * Turns a state into a label's colour and an animator's flag. The base class finds its text and
 * animator and applies both; one derived view is driven by the account's sign-in events between
 * enabling and disabling, the other reads the loading state again in its update.
 */
#include "menus/status/TextStatusView.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/draw/Text.h"
#include "services/account/S_User.h"

namespace tg
{

void TextStatusView::Awake()
{
    if (!m_text)
        m_text = node().Get<Text>();
    if (!m_animator)
        m_animator = node().Get<Animator>();
}

void TextStatusView::SetStatus(StatusType p_status)
{
    m_status = p_status;
    if (m_animator)
        m_animator->SetInteger("status", ToInt(p_status));
}

void TextStatusView::Show(Color p_color, bool p_flash)
{
    if (m_text)
        m_text->m_color = p_color;
    if (m_animator)
        m_animator->SetBool("flash", p_flash);
}

void AuthStatusView::OnEnable()
{
    UpdateAuthStatus(S_User::Instance()->AuthState());
    S_User::Instance()->OnConnectionStateChange.Add(this, &AuthStatusView::UpdateAuthStatus);
}

void AuthStatusView::OnDisable() { S_User::Unsubscribe(this); }

void AuthStatusView::UpdateAuthStatus(AuthState p_state)
{
    // States in progress flash; settled ones, and those without a case such as `Undefined`, stand
    // still.
    switch (p_state)
    {
    case AuthState::CreateUserInProgress: return Show(m_colorCreateUserInProgress, true);
    case AuthState::SigninInProgress: return Show(m_colorSigninInProgress, true);
    case AuthState::SignedIn: return Show(m_colorSignedIn, false);
    case AuthState::SignoutInProgress: return Show(m_colorSignoutInProgress, true);
    case AuthState::SignedOut: return Show(m_colorSignedOut, false);
    default: return Show(m_colorDefault, false);
    }
}

void ProfileStatusView::UpdateProfileStatus()
{
    const S_User& user = *S_User::Instance();
    // Loading is asked first, so data that is being loaded again flashes even if an earlier load
    // has finished.
    if (user.IsLoadingUserData())
        Show(m_colorLoading, true);
    else
        Show(user.IsUserDataLoaded() ? m_colorLoaded : m_colorNotLoaded, false);
}

} // namespace tg
