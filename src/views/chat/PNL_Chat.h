#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

class Animator;
class ChatRoom;
class InputField;
class PNL_UsersCount;

/// The older, self-contained chat panel: it is in its room while it is enabled, and shows the lines of every joined
/// room.
class PNL_Chat final : public Component
{
public:
    const std::string& RoomName() const { return m_room; }
    tg::ChatRoom* ChatRoom() const { return m_chatRoom; }

    void JoinRoom();
    /// The text is markup.
    void AddCustomMessage(std::string p_text);
    void Send();

    std::string m_room = "general";
    bool m_specificConfChan = false;
    /// Optional.
    Ref<PNL_UsersCount> m_usersCount;
    Ref<InputField> m_inputField;
    Ref<Node> m_content;
    /// Of a `UIChatMessage`.
    Template m_chatTextTemplate;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<tg::ChatRoom> m_chatRoom;
};

/// Sets an animator's flag "visible" while the user is online with a loaded profile.
class ChatHiderView final : public Component
{
public:
    Ref<Animator> m_animator;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateVisibility();
};

/// Opens the chat for a verified e-mail address only. Its node needs a `ScreenManager`.
class PNL_ChatValidated final : public Component
{
public:
    Ref<Animator> m_chatPanel;
    Ref<Animator> m_lockedPanel;

private:
    void Awake() override;
    void OnEnable() override;
};

} // namespace tg
