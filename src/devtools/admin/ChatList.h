#pragma once

#include "devtools/admin/DataSnapShotElement.h"

namespace tg
{

class Image;
struct ChatMessage;

class ChatAdminMessage final : public Component
{
public:
    const std::string& text() const;
    void SetChatMessage(const ChatMessage& p_message);
    void SetCustomMessage(std::string p_text);

    /// That of its own node when left empty.
    Ref<Text> m_text;
    Ref<Image> m_avatarSprite;
    Ref<Node> m_avatarLayout;
    bool m_showAvatar = false;
    bool m_showMessageTime = true;
    bool m_jumpLineAfterPseudo = false;

private:
    void Awake() override;
    void ShowAvatar(bool p_shown);
};

/// The messages of one room.
class ChatAdminView final : public Component
{
public:
    /// None clears the view.
    void UpdateMessages(const std::optional<cloud::DataSnapshot>& p_room);

    Template chatMessageTemplate;
    Ref<Node> contentTransform;

private:
    void Start() override;
};

/// The chat rooms of one zone, for an administrator to read and delete.
class ChatList final : public SnapshotList
{
public:
    /// Signs in with the settings "adminEmail" and "adminPassword" first.
    void UpdateChatList();
    void OnDeleteAllMessages();

    Ref<Button> updateChatListBtn;
    /// Optional.
    Ref<ChatAdminView> chatAdminView;
    int MaxResultPerUpdate = 100;

private:
    void Start() override;
    void Open(const cloud::DataSnapshot& p_room) override { ShowMessages(p_room); }
    void OnChildDeleted() override { ShowMessages(std::nullopt); }

    /// The setting "adminChatMessages", or else the rooms of the match maker's own zone.
    static std::string chatMessages();
    Routine SignInAndList();
    void HandleGeneralRead(const std::optional<cloud::DataSnapshot>& p_general);
    void ShowMessages(const std::optional<cloud::DataSnapshot>& p_room);

    RoutineHandle m_listing;
};

} // namespace tg
