#pragma once

#include "services/account/TollgardUser.h"
#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class ChatRoom;
class ChatView;
class Image;
class Text;

/// Who is signed in, and the general chat room, which the user is in for as long as this view is enabled.
class ConnectedAccountView final : public BaseSortingLayer
{
public:
    static constexpr const char* k_keyUrlForum = "url_forum";

    /// Made on first use.
    ChatView& chatView();

    void GoToForum();
    void JoinChat();
    void UpdateForumUI();
    void UpdateText();
    void UpdateAvatar(const std::optional<TollgardUser>& p_uDatas);

    Ref<Text> m_username;
    Ref<Image> m_avatar;
    /// Optional.
    Ref<Node> m_notVerifiedAccount;
    Ref<Node> m_forumButton;
    std::string m_chatRoomName = "general";
    bool m_specificChatConf = true;
    Template m_chatViewTemplate;
    Ref<Node> m_chatViewTransform;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnAuthProfileLoaded();

    Ref<ChatView> m_chatView;
    Ref<ChatRoom> m_chatRoom;
};

} // namespace tg
