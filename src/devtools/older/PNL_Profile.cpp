/*
 * Drives the profile panels from the state of the S_User singleton. One component chooses between
 * the loading, locked and content panels, while the others show the name, the avatar and the
 * remaining name changes, or send edits. Apart from the avatar choice, they read the current
 * values when enabled and then subscribe to the user's events, so they start correct and follow
 * later changes. Edits are sent with a callback that reports the outcome.
 */
#include "devtools/older/PNL_Profile.h"

#include "framework/utilities/Utils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/controls/InputField.h"
#include "rules/database/S_DataBase.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/FlashMessage.h"
#include "ui/panels/ScreenManager.h"
#include "views/chat/PNL_Avatar.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

// Used by both the profile and the name editor, so the two word it alike. Zero or less gets a
// message without a number.
void WriteChangesLeft(FontSwitcher& p_label, int p_left)
{
    if (p_left > 0)
        p_label.UpdateText("MSG_NickEditLeft", {}, {std::to_string(p_left)});
    else
        p_label.UpdateText("MSG_NickEditNoLeft");
}

const char* MessageKey(S_User::NicknameEditResult p_result)
{
    using enum S_User::NicknameEditResult;
    switch (p_result)
    {
    case Success: return "MSG_NickEditSuccess";
    case Invalid: return "MSG_NickInvalid";
    case AlreadyUsed: return "MSG_NickAlreadyUsed";
    // Takes every result without a text of its own, so an enumerator added later still gives a
    // message.
    default: return "MSG_NickEditFailed";
    }
}

} // namespace

void PNL_Profile::Awake()
{
    m_screenManager = node().Get<ScreenManager>();
    // All start inactive; OnEnable then opens one through the screen manager.
    for (const auto& panel :
         {m_ContentPanel, m_LockedContentPanel, m_LoadingPanel, m_AvatarChoicePanel, m_UsernameChoicePanel})
        panel->node().SetActive(false);
}

void PNL_Profile::OnEnable()
{
    S_User& user = *S_User::Instance();
    if (user.IsLoadingUserData())
        m_screenManager->OpenPanel(m_LoadingPanel);
    else
        OpenProfile();
    // When the data was still loading above, this event is what replaces the loading panel with
    // the profile.
    user.OnProfileLoaded.Add(this, &PNL_Profile::OpenProfile);
}

void PNL_Profile::OpenProfile()
{
    m_screenManager->OpenPanel(S_User::Instance()->IsEmailVerified() ? m_ContentPanel : m_LockedContentPanel);
}

void PNL_ProfileInfos::OnEnable()
{
    S_User& user = *S_User::Instance();
    ShowUsername(user.Username());
    // There may be no record yet. The avatar is then left alone until OnUserGameDatasChanged
    // brings one.
    if (user.UserDatas())
        ShowAvatar(*user.UserDatas());
    ShowChangesLeft(user.UsernameChangeLeft());
    user.OnUserGameDatasChanged.Add(this, &PNL_ProfileInfos::ShowAvatar);
    user.OnUsernameChanged.Add(this, &PNL_ProfileInfos::ShowUsername);
    user.OnUsernameChangeLeftChanged.Add(this, &PNL_ProfileInfos::ShowChangesLeft);
}

void PNL_ProfileInfos::ShowUsername(const std::string& p_name) { m_username->SetLiteral(p_name); }

void PNL_ProfileInfos::ShowAvatar(const TollgardUser& p_user)
{
    m_avatar->InitAvatarImage(AvatarProxy::Instance()->GetSpriteAvatar(p_user.AvatarID), p_user.AvatarID);
}

void PNL_ProfileInfos::ShowChangesLeft(int p_left)
{
    // Uses the same limit as WriteChangesLeft, so the button is disabled exactly when the label
    // says that no change is left.
    m_changesernameBtn->SetInteractable(p_left > 0);
    WriteChangesLeft(*m_changeLeft, p_left);
}

void PNL_EditUsername::OnEnable()
{
    S_User& user = *S_User::Instance();
    // Hides the result of an earlier edit, which would otherwise still show when the panel is
    // opened again.
    m_messageField->node().SetActive(false);
    m_usernameField->SetText(user.Username());
    WriteChangesLeft(*m_changeLeft, user.UsernameChangeLeft());
    // The lambda is registered under this component, which is also what OnDisable passes to
    // Unsubscribe.
    user.OnUsernameChangeLeftChanged.Add(this, [this](int p_left) { WriteChangesLeft(*m_changeLeft, p_left); });
}

void PNL_EditUsername::SetUsername()
{
    m_messageField->node().SetActive(false);
    S_User::Instance()->SetNickname(m_usernameField->text(), {this, &PNL_EditUsername::HandleSetUsername});
}

void PNL_EditUsername::HandleSetUsername(S_User::NicknameEditResult p_result)
{
    // The text is set before the node is activated, so the previous message does not reappear.
    m_messageField->UpdateText(MessageKey(p_result));
    m_messageField->node().SetActive(true);
    // Any other result keeps the editor open, with the typed name still in its field.
    if (p_result == S_User::NicknameEditResult::Success)
        m_screenManager->OpenPanel(ProfilePanelAnim);
}

void PNL_AvatarChoice::OnEnable()
{
    TransformExtension::DestroyChildren(m_avatarsParent.Get());
    // The selection refers to one of the entries just destroyed, so Select must not find it any
    // more.
    m_currAvatarSelected = {};
    const std::optional<TollgardUser>& record = S_User::Instance()->UserDatas();
    for (const AvatarProxy::AvatarImage& image : AvatarProxy::Instance()->GetAvatarList(false))
    {
        auto& avatar = Instantiate<PNL_Avatar>(m_avatarTemplate, *m_avatarsParent);
        avatar.InitAvatarImage(image);
        avatar.Button()->OnClick.Add(this, [this, &avatar] { Select(avatar); });
        // Marks the account's present avatar. Without a record or a matching image nothing is
        // selected, and SetNewAvatar does nothing until a click.
        if (record && record->AvatarID == image.ID)
            Select(avatar);
    }
}

void PNL_AvatarChoice::Select(PNL_Avatar& p_avatar)
{
    // The old entry is unmarked before the new one is marked, so clicking the selected avatar
    // again leaves it selected.
    if (m_currAvatarSelected)
        m_currAvatarSelected->SetSelected(false);
    m_currAvatarSelected = p_avatar;
    p_avatar.SetSelected(true);
}

void PNL_AvatarChoice::SetNewAvatar()
{
    if (!m_currAvatarSelected)
        return;
    // Stays disabled until OnSetNewAvatar runs, so the button cannot send a second update while
    // one is pending.
    m_buttonUpdateAvatar->SetInteractable(false);
    S_User::Instance()->SetGameData("AvatarID", m_currAvatarSelected->ID_Illustration(),
                                    {this, &PNL_AvatarChoice::OnSetNewAvatar});
}

void PNL_AvatarChoice::OnSetNewAvatar(bool p_success)
{
    const S_DataBase& texts = *S_DataBase::Instance();
    m_flashMessage->UpdateText(p_success ? Format("<color=#2D8031FF>{0}</color>", texts.UIString("MSG_AvatarUpdated"))
                                         : Format("<color=red>{0}</color>", texts.UIString("MSG_AvatarNotUpdated")));
    // Enabled again after a failure too, so that the user can retry.
    m_buttonUpdateAvatar->SetInteractable(true);
}

} // namespace tg
