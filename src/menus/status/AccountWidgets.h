#pragma once

#include "platform/engine/core/Color.h"
#include "services/cloud/CloudAuth.h"

// Small components that make the label or control on their node follow the account.

namespace tg
{

class Animator;
class ScreenManager;

/// Switches its node off unless a profile is loaded. Only something else can switch it on again.
class ActiveOnlyWhenConnected final : public Component
{
    void OnEnable() override;
    void OnDisable() override;
};

/// Appends each sign-in state to its label, in red on a development server.
class AuthStateText final : public Component
{
    void OnEnable() override;
    void OnDisable() override;
    void Append(CloudAuth::AuthState p_state);
};

class InteractableFromAuthState final : public Component
{
public:
    std::vector<CloudAuth::AuthState> m_interactableAuthStates;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(CloudAuth::AuthState p_state);
};

/// A button that is usable while the panel that it opens is hidden.
class ButtonPopUpConnection final : public Component
{
public:
    Ref<Node> m_linkedPanel;
    Color m_textColorInteractable;
    Color m_textColorNotInteractable;

private:
    void Update() override;
};

/// A button that asks for the verification mail, at most once a minute.
class BTN_ResendValidationEmail final : public Component
{
public:
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override { m_wait.Stop(); }
    Routine WaitAndEnable();

    RoutineHandle m_wait;
};

/// Leaves the notice of an unverified address for the unlocked panel.
class PNL_NoValidatedEmail final : public Component
{
public:
    void HandleAuthUserLoaded();

    Ref<ScreenManager> m_screenManager;
    Ref<Animator> m_unlockedScreen;
    /// Optional.
    Ref<Animator> m_loadingScreen;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tg
