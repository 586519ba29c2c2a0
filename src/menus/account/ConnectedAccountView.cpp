/*
 * Shows the signed-in user's name and avatar, the forum button and a chat room, and refreshes them
 * on S_User's events. The room is joined once the user data are loaded and left when the view is
 * disabled.
 */
#include "menus/account/ConnectedAccountView.h"

#include "match/network/TG_NetworkManager.h"
#include "match/online/RemoteURLConfig.h"
#include "menus/account/AuthErrorMessage.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "services/account/S_User.h"
#include "services/chat/S_Chat.h"
#include "ui/pictures/ImageProxy.h"
#include "views/chat/ChatView.h"

namespace tg
{

// Created on first use and kept, so a later JoinChat hands its new room to the same view.
ChatView& ConnectedAccountView::chatView()
{
    if (!m_chatView)
    {
        m_chatView = Instantiate<ChatView>(m_chatViewTemplate, *m_chatViewTransform);
        m_chatView->SetDefaultSortingLayerValues(sortingLayerID(), 2);
    }
    return *m_chatView;
}

void ConnectedAccountView::OnEnable()
{
    // Run by hand because the profile may have loaded before this view subscribed.
    HandleOnAuthProfileLoaded();
    UpdateForumUI();
    S_User& user = *S_User::Instance();
    user.OnAuthProfileChanged.Add(this, &ConnectedAccountView::HandleOnAuthProfileLoaded);
    user.OnUsernameChanged.Add(this, &ConnectedAccountView::UpdateText);
    user.OnUserGameDatasChanged.Add(this, &ConnectedAccountView::UpdateAvatar);
}

void ConnectedAccountView::OnDisable()
{
    if (S_Chat::Instancied())
        S_Chat::Instance()->LeaveRoom(m_chatRoomName);
    // Without this, JoinChat would take the room for joined after the next OnEnable and not enter
    // it again.
    m_chatRoom = nullptr;
    S_User::Unsubscribe(this);
}

void ConnectedAccountView::HandleOnAuthProfileLoaded()
{
    JoinChat();
    UpdateText();
    UpdateAvatar(S_User::Instance()->UserDatas());
}

void ConnectedAccountView::JoinChat()
{
    // Each profile event comes through here, so this keeps the room from being joined twice or
    // before the user data are there.
    if (m_chatRoom || !S_User::Instance()->IsUserDataLoaded())
        return;
    m_chatRoom =
        S_Chat::Instance()->JoinRoom(m_chatRoomName, m_specificChatConf, TG_NetworkManager::Instance()->m_matchHost);
    chatView().SetChatRoom(m_chatRoom.Get());
}

void ConnectedAccountView::GoToForum() { OpenRemoteLink(k_keyUrlForum); }

void ConnectedAccountView::UpdateForumUI()
{
    m_forumButton->SetActive(RemoteURLConfig::HasNonEmptyValue(k_keyUrlForum));
}

void ConnectedAccountView::UpdateText()
{
    m_username->node().SetActive(true);
    m_username->SetLiteral(S_User::Instance()->Username());
    if (m_notVerifiedAccount)
        m_notVerifiedAccount->SetActive(false);
}

void ConnectedAccountView::UpdateAvatar(const std::optional<TollgardUser>& p_uDatas)
{
    // Without user data the picture is cleared, so the avatar of an earlier user does not stay.
    m_avatar->m_sprite = p_uDatas ? ImageProxy::Instance()->GetAvatarIllustration(p_uDatas->AvatarID) : nullptr;
}

} // namespace tg
