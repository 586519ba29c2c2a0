/*
 * Fills the profile panel from `S_User` and sends the user's edits back to it. OnEnable sets the
 * first values and subscribes to the change events, and OnDisable undoes that. An edit goes out
 * only as a request: the name, the changes left and the highlighted avatar are redrawn when
 * `S_User` raises the matching event. While the on-screen keyboard is open, Update polls it and
 * passes the finished text on.
 */
#include "menus/account/MyProfileView.h"

#include "framework/utilities/Utils.h"
#include "match/online/RemoteURLConfig.h"
#include "menus/account/AuthErrorMessage.h"
#include "menus/account/AvatarChoiceProfileView.h"
#include "menus/gameroom/GameRoomViewEvents.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/input/TouchScreenKeyboard.h"
#include "platform/engine/layout/Layout.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "ui/locale/FontSwitcher.h"
#include "ui/panels/ScreenManager.h"
#include "ui/panels/UIMessages.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

S_User& User() { return *S_User::Instance(); }

bool HasProfile() { return User().IsConnected() && User().IsUserDataLoaded(); }

} // namespace

void MyProfileView::OnEnable()
{
    if (HasProfile())
    {
        InitView();
        m_verifiedAccountScreenManager->OpenPanel(m_verifiedAccountPanel);
    }
    else
        GameRoomViewEvents::SendEvent(GameRoomViewEvent::SHOW_GAME_SELECTER);
    if (m_statsButton)
        m_statsButton->SetActive(RemoteURLConfig::HasNonEmptyValue(k_keyUrlStats));

    AvatarChoiceProfileView::OnClickAvatarChoice().Add(this, &MyProfileView::HandleClickAvatarChoice);
    // Moves the highlight after a click on a tile too, because the click handler itself only sends
    // the choice.
    User().OnUserGameDatasChanged.Add(
        this, [this](const TollgardUser& p_record) { UpdateUIAvatarSelected(p_record.AvatarID); });
    User().OnUsernameChanged.Add(this, &MyProfileView::HandleOnUsernameChanged);
    User().OnUsernameChangeLeftChanged.Add(this, &MyProfileView::UpdateUsernameChangeLeft);
    User().OnResendMailVerification.Add(this, &MyProfileView::HandleOnResendMailVerification);
}

void MyProfileView::OnDisable()
{
    AvatarChoiceProfileView::OnClickAvatarChoice().RemoveAll(this);
    // Counterpart of the four `S_User` subscriptions made in OnEnable.
    S_User::Unsubscribe(this);
    // A name still being typed must not go to whoever signs in next.
    m_touchScreenKeyboard.reset();
}

void MyProfileView::InitView()
{
    m_lblMailAccount->UpdateText("TXT_AccountEmail", {}, {User().UserMail()});
    // The event handlers are called by hand here, since the events only tell of later changes.
    HandleOnUsernameChanged();
    UpdateUsernameChangeLeft(User().UsernameChangeLeft());
    PopulateAvatars();
}

void MyProfileView::ResendMailVerification() { User().SendVerificationEmail(); }

void MyProfileView::HandleOnResendMailVerification(bool p_success)
{
    ShowMailResult("TXT_ResendEmail", p_success, User().UserMail());
}

void MyProfileView::DisconnectUser() { User().Signout(); }

void MyProfileView::GoToStatsPage() { OpenRemoteLink(k_keyUrlStats); }

// The name

void MyProfileView::ClickToModifyUsername()
{
    if (!TouchScreenKeyboard::IsSupported())
        return m_nickname->SetInteractable(true);
    // Open can yield null, and the member then stays as it was.
    if (auto keyboard = TouchScreenKeyboard::Open({.text = User().Username(), .placeholder = User().Username()}))
        m_touchScreenKeyboard = std::move(keyboard);
}

void MyProfileView::Update()
{
    if (!m_touchScreenKeyboard || m_touchScreenKeyboard->active)
        return;
    // The exchange empties the member before the text is used, so a closed keyboard is handled
    // once and not again in the next frame. A cancelled one is dropped without a request.
    if (const auto keyboard = std::exchange(m_touchScreenKeyboard, nullptr); !keyboard->wasCanceled)
        UpdateUsername(keyboard->text);
}

bool MyProfileView::UpdateUsername(const std::string& p_text)
{
    const std::string name = Strings::Trim(p_text);
    // Trimming comes before the comparison: with the name "Anna", typing " Anna " counts as
    // unchanged and sends nothing. A true result means only that the request went out;
    // HandleNicknameResult gets the outcome.
    if (!HasProfile() || User().UsernameChangeLeft() <= 0 || name == User().Username())
        return false;
    User().SetNickname(name, {this, &MyProfileView::HandleNicknameResult});
    return true;
}

void MyProfileView::HandleNicknameResult(S_User::NicknameEditResult p_result)
{
    using enum S_User::NicknameEditResult;
    if (p_result == Success)
        return;
    // Results other than the two tested here share the general failure text.
    const char* reason = p_result == AlreadyUsed ? "MSG_NickAlreadyUsed"
                         : p_result == Invalid   ? "MSG_NickInvalid"
                                                 : "MSG_NickEditFailed";
    const S_DataBase& texts = *S_DataBase::Instance();
    UIMessages::Instance()->ShowMessage(texts.UIString("TXT_ChangeName"), texts.UIString(reason),
                                        UIMessages::MessageType::Error);
}

void MyProfileView::HandleOnUsernameChanged() { m_nickname->SetText(User().Username()); }

void MyProfileView::UpdateUsernameChangeLeft(int p_left)
{
    if (p_left > 0)
        m_changeLeft->UpdateText("MSG_NickEditLeft", {}, {std::to_string(p_left)});
    else
        m_changeLeft->UpdateText("MSG_NickEditNoLeft");
}

// The avatars

void MyProfileView::PopulateAvatars()
{
    // InitView runs again whenever the view is enabled with a profile, so the old tiles and the
    // references to them go first.
    TransformExtension::DestroyChildren(m_avatarsContainer);
    m_avatarsView.clear();

    AvatarProxy& proxy = *AvatarProxy::Instance();
    std::vector avatars = proxy.GetAvatarList(false);
    // The beta avatar is added only for accounts created strictly before the limit; one created
    // exactly at it gets none.
    if (const auto beta = proxy.GetAvatar(AvatarProxy::AVATAR_BETA, true);
        beta && User().CreationDate() < AvatarProxy::MAX_BETA_CREATION_DATE)
        avatars.push_back(*beta);

    for (const AvatarProxy::AvatarImage& avatar : avatars)
    {
        auto& tile = Instantiate<AvatarChoiceProfileView>(m_avatarTemplate, *m_avatarsContainer);
        tile.SetAvatar(avatar);
        tile.node().SetName(Format("Avatar{0}", avatar.ID));
        tile.SetSortingLayer(sortingLayerID(), 3);
        m_avatarsView.emplace_back(tile);
    }
    // Comes after the loop because it reads the avatar that SetAvatar gave each tile.
    UpdateUIAvatarSelected(User().AvatarID());
}

void MyProfileView::UpdateAvatarsInteractibility()
{
    // Brings the layout up to date first, as the test below relies on world positions. A tile
    // counts as visible by that single point, not by its whole area.
    Layout::Update(node());
    for (const auto& tile : m_avatarsView)
        tile->SetInteractable(m_avatarsScrollView->ContainsWorldPoint(tile->node().WorldPosition()));
}

void MyProfileView::HandleClickAvatarChoice(int p_avatarID) { User().SetGameData("AvatarID", p_avatarID); }

void MyProfileView::UpdateUIAvatarSelected(int p_avatarID)
{
    // Visits every tile, so the previous highlight goes out in the same pass. An ID that no tile
    // has leaves none selected.
    for (const auto& tile : m_avatarsView)
        tile->SetSelected(tile->Avatar()->ID == p_avatarID);
}

} // namespace tg
