#pragma once

#include "platform/engine/core/Color.h"
#include "services/cloud/CloudAuth.h"

namespace tg
{

class Animator;
class Text;

/// A label whose colour, and whose animator's flag "flash", tell a state.
class TextStatusView : public Component
{
public:
    TG_NESTED_ENUM(StatusType, IDLE, WORKING, COMPLETE);

    StatusType Status() const { return m_status; }
    /// Goes to the animator's parameter "status".
    void SetStatus(StatusType p_status);

    /// Those of the same node when left empty; either may be absent.
    Ref<Text> m_text;
    Ref<Animator> m_animator;

protected:
    void Awake() override;
    void Show(Color p_color, bool p_flash);

private:
    StatusType m_status = StatusType::IDLE;
};

/// Of the sign-in.
class AuthStatusView final : public TextStatusView
{
public:
    using AuthState = CloudAuth::AuthState;

    void UpdateAuthStatus(AuthState p_state);
    void DEBUG_AuthState_SignedIn() { UpdateAuthStatus(AuthState::SignedIn); }
    void DEBUG_AuthState_SigninInProgress() { UpdateAuthStatus(AuthState::SigninInProgress); }
    void DEBUG_AuthState_SignoutInProgress() { UpdateAuthStatus(AuthState::SignoutInProgress); }
    void DEBUG_AuthState_CreateUserInProgress() { UpdateAuthStatus(AuthState::CreateUserInProgress); }
    void DEBUG_AuthState_SignedOut() { UpdateAuthStatus(AuthState::SignedOut); }
    void DEBUG_AuthState_Undefined() { UpdateAuthStatus(AuthState::Undefined); }

    Color m_colorSignedIn;
    Color m_colorSignedOut;
    Color m_colorSigninInProgress;
    Color m_colorSignoutInProgress;
    Color m_colorCreateUserInProgress;
    Color m_colorDefault;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Of the profile's loading.
class ProfileStatusView final : public TextStatusView
{
public:
    void UpdateProfileStatus();

    Color m_colorNotLoaded;
    Color m_colorLoading;
    Color m_colorLoaded;

private:
    void Update() override { UpdateProfileStatus(); }
};

} // namespace tg
