#pragma once

#include "services/cloud/CloudAuth.h"

namespace tg
{

class InputField;
class Selectable;

/// An address and a password, sent as typed. While it is enabled it toasts the account service's errors.
class AccountForm : public Component
{
public:
    Ref<InputField> m_mailInput;
    Ref<InputField> m_passwordInput;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleOnCloudException(const std::string& p_taskName, const cloud::Error& p_error, CloudServices p_service);
};

class LogInAccountView final : public AccountForm
{
public:
    void SignIn(bool p_useCredentials);
    void ResetPassword();

private:
    void OnEnable() override;
    void HandleOnResetPassword(bool p_success);
};

class CreateAccountView final : public AccountForm
{
public:
    void CreateAccount();
    void SetInteractibility(bool p_interactable);

    /// Usable only while signed out.
    std::vector<Ref<Selectable>> m_selectables;

private:
    void OnEnable() override;
    void HandleOnConnectionStateChange(CloudAuth::AuthState p_state);
};

} // namespace tg
