#pragma once

#include "ui/sorting/BaseSortingLayer.h"

namespace tg
{

class ChatRoom;
class InGameChatRoom;
class InputField;
class PNL_UsersCount;
struct ChatMessage;

/// The chat box of the game room, the lobby and the end of a match. It joins nothing itself, and has lines only while
/// it is shown. An audio source on its node announces each new one.
class ChatView final : public BaseSortingLayer
{
public:
    /// Also shows the lines that the match's room has kept, and follows it when it joins.
    void SetChatRoom(InGameChatRoom* p_matchRoom);
    void SetChatRoom(ChatRoom* p_room);
    void Send();

    Ref<InputField> m_inputField;
    Ref<Node> m_messagesParent;
    /// Of a `ChatInGameMessageView`.
    Template m_chatTextTemplate;
    Ref<PNL_UsersCount> m_playersCountPanel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitView();
    void ListenForRoomJoins(bool p_listen);
    void HandleOnNewChatRoomJoin(ChatRoom& p_room) { SetChatRoom(&p_room); }
    void HandleNewMessage(ChatRoom& p_room, const ChatMessage& p_message);
    void AddLine(const ChatMessage& p_message);

    Ref<InGameChatRoom> m_inGameChatRoom;
    Ref<ChatRoom> m_chatRoom;
};

/// Plays the node's audio source, if it has one that is silent.
void ChimeForMessage(const Node& p_node);

} // namespace tg
