/*
 * Shows and edits the user's profile through four components that share the S_User singleton
 * instead of calling one another. PNL_Profile picks the panel to open, PNL_ProfileInfos displays
 * the values, and the other two send a new name or avatar. Three of them subscribe in OnEnable and
 * must unsubscribe in OnDisable.
 */
#pragma once

#include "services/account/S_User.h"

namespace tg
{

class Animator;
class Button;
class FlashMessage;
class FontSwitcher;
class InputField;
class PNL_Avatar;
class ScreenManager;
class Text;

/// The older profile, which is locked until the address is verified. Its node needs a `ScreenManager`.
class PNL_Profile final : public Component
{
public:
    void Disconnect() { S_User::Instance()->Signout(); }
    void DeleteAccount() { S_User::Instance()->DeleteAccount(); }

    Ref<Animator> m_ContentPanel;
    Ref<Animator> m_LockedContentPanel;
    Ref<Animator> m_LoadingPanel;
    Ref<Animator> m_AvatarChoicePanel;
    Ref<Animator> m_UsernameChoicePanel;

private:
    void Awake() override;
    void OnEnable() override;
    // Ends what OnEnable subscribed to; otherwise the user's events would go on calling a disabled
    // component, and enabling it again would subscribe twice.
    void OnDisable() override { S_User::Unsubscribe(this); }
    void OpenProfile();

    // Taken from this component's own node in Awake, before OnEnable needs it.
    Ref<ScreenManager> m_screenManager;
};

class PNL_ProfileInfos final : public Component
{
public:
    Ref<Text> m_username;
    Ref<Button> m_changesernameBtn;
    Ref<FontSwitcher> m_changeLeft;
    Ref<PNL_Avatar> m_avatar;

private:
    void OnEnable() override;
    void OnDisable() override { S_User::Unsubscribe(this); }
    void ShowUsername(const std::string& p_name);
    void ShowAvatar(const TollgardUser& p_user);
    void ShowChangesLeft(int p_left);
};

class PNL_EditUsername final : public Component
{
public:
    /// Sends the name as it was typed.
    void SetUsername();

    Ref<InputField> m_usernameField;
    Ref<FontSwitcher> m_changeLeft;
    Ref<FontSwitcher> m_messageField;
    // The panel that m_screenManager opens once a name change has succeeded.
    Ref<Animator> ProfilePanelAnim;
    Ref<ScreenManager> m_screenManager;

private:
    void OnEnable() override;
    void OnDisable() override { S_User::Unsubscribe(this); }
    void HandleSetUsername(S_User::NicknameEditResult p_result);
};

class PNL_AvatarChoice final : public Component
{
public:
    /// Does nothing while no avatar is selected.
    void SetNewAvatar();

    Ref<Button> m_buttonUpdateAvatar;
    Ref<Node> m_avatarsParent;
    /// Of a `PNL_Avatar` with a button.
    Template m_avatarTemplate;
    Ref<FlashMessage> m_flashMessage;

private:
    void OnEnable() override;
    void Select(PNL_Avatar& p_avatar);
    void OnSetNewAvatar(bool p_success);

    // Empty until Select is called, and reset at each enabling because the entries are built anew.
    Ref<PNL_Avatar> m_currAvatarSelected;
};

} // namespace tg
