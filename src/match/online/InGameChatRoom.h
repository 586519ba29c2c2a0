#pragma once

#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "services/chat/ChatMessage.h"

namespace tg
{

class ChatRoom;

/// Joins the chat room of an online match and keeps its lines for the views. In any other match it switches its node
/// off.
class InGameChatRoom final : public Component
{
public:
    static constexpr const char* TAG = "TG-InGameChatRoom";

    /// Null until the room is joined.
    tg::ChatRoom* ChatRoom() const { return m_chatRoom; }
    const std::vector<ChatMessage>& Messages() const { return m_messages; }

    void JoinRoom(const std::string& p_roomName);
    void SendChatMessage(const std::string& p_text);
    /// The text is markup.
    void AddSystemMessage(std::string p_text);

    /// The line with which a room greets whoever joins it.
    static std::string Greeting(bool p_general);

    Event<tg::ChatRoom&> OnNewChatRoomJoinHandle;

    bool m_specificConfChan = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleClientConnected();
    void HandleNewMessage(tg::ChatRoom& p_room, const ChatMessage& p_message);

    Ref<tg::ChatRoom> m_chatRoom;
    std::vector<ChatMessage> m_messages;
};

} // namespace tg
