#pragma once

#include "framework/Framework.h"

namespace tg
{

class Animator;
class Dropdown;
class InputField;
class ScreenManager;

// The account screens from before the game room's: the ways in. The profile is in PNL_Profile.h.

/// Opens the sign-in content or the profile, and closes without a connection. Its node needs a `ScreenManager`.
class PNL_User final : public Component
{
public:
    Ref<Animator> ConnectionPanelAnim;
    Ref<Animator> ProfilePanelAnim;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleConnectivityChanged();
    void OpenSubPanel();

    Ref<ScreenManager> m_screenManager;
    Ref<ScreenManager> m_parentScreenManager;
};

class PNL_InputField final : public Component
{
public:
    /// Empty without a field.
    std::string text() const;
    void SetText(std::string_view p_text);
    void ClearText() { SetText(""); }

    Ref<InputField> m_inputField;
};

class PNL_ConnectionContent final : public Component
{
public:
    Ref<Node> ConnectPanel;
    Ref<Node> CreatePanel;

private:
    void Awake() override;
    void OnEnable() override;
};

class PNL_Connect final : public Component
{
public:
    void ConnectUser();
    void ResetPassword();

    Ref<PNL_InputField> m_loginEmail;
    Ref<PNL_InputField> m_loginPwd;
    Ref<Node> m_createPanel;

private:
    void OnEnable() override { m_createPanel->SetActive(false); }
};

class PNL_Create final : public Component
{
public:
    void CreateAccount();

    Ref<PNL_InputField> m_createEmail;
    Ref<PNL_InputField> m_createPwd;
    Ref<Node> m_panelEdit;
    Ref<Node> m_panelLoading;

private:
    void OnEnable() override { ShowLoading(false); }
    void Update() override;
    void ShowLoading(bool p_loading);
};

// These two are wired to their controls, and have nothing to do.

class PNL_LocalDropdown final : public Component
{
public:
    void ConnectUser() {}

    Ref<Dropdown> dropdown;
};

class PNL_BottomMenu final : public Component
{
public:
    void OnSettingsBtnClick() {}
};

} // namespace tg
