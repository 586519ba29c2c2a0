/*
 * Shows the messages of one chat room as lines and sends what is typed. Both `SetChatRoom`
 * overloads end in `InitView`, which rebuilds the lines from those the match's room has kept.
 * While the view is enabled, `HandleNewMessage` appends further lines, and a join reported by the
 * match's room switches to the new chat room. Disabling unsubscribes and destroys the lines, and
 * enabling builds them again.
 */
#include "views/chat/ChatView.h"

#include "framework/utilities/Utils.h"
#include "match/online/InGameChatRoom.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/controls/InputField.h"
#include "services/account/S_User.h"
#include "services/chat/S_Chat.h"
#include "views/chat/ChatLines.h"
#include "views/chat/PNL_UsersCount.h"

namespace tg
{

void ChatView::SetChatRoom(InGameChatRoom* p_matchRoom)
{
    if (!p_matchRoom || p_matchRoom == m_inGameChatRoom)
        return;
    // Done while the member still points to the old room, which could not be reached after the
    // assignment.
    ListenForRoomJoins(false);
    m_inGameChatRoom = p_matchRoom;
    SetChatRoom(p_matchRoom->ChatRoom());
    // A hidden view does not listen yet; `OnEnable` subscribes it later.
    ListenForRoomJoins(IsActiveAndEnabled());
}

void ChatView::SetChatRoom(ChatRoom* p_room)
{
    m_chatRoom = p_room;
    InitView();
}

void ChatView::Send()
{
    if (!m_chatRoom)
        return;
    // Text made only of blanks becomes empty and is not sent, though the field is still cleared.
    const std::string text = Strings::Trim(m_inputField->text());
    if (const auto& record = S_User::Instance()->UserDatas(); record && !text.empty())
        S_Chat::Instance()->Write(m_chatRoom->RoomName(), text, record->AvatarID);
    m_inputField->SetText("");
}

void ChatView::OnEnable()
{
    // The match's room may have joined while this view was hidden.
    if (m_inGameChatRoom)
        m_chatRoom = m_inGameChatRoom->ChatRoom();
    InitView();
    S_Chat::Instance()->OnNewMessage.Add(this, &ChatView::HandleNewMessage);
    ListenForRoomJoins(true);
}

void ChatView::OnDisable()
{
    // The service may be gone before this view, so its existence is checked before it is used.
    if (S_Chat::Instancied())
        S_Chat::Instance()->OnNewMessage.RemoveAll(this);
    ListenForRoomJoins(false);
    TransformExtension::DestroyChildren(m_messagesParent);
}

void ChatView::InitView()
{
    // Cleared first, so that a rebuild does not repeat lines and a missing room leaves the box
    // empty.
    TransformExtension::DestroyChildren(m_messagesParent);
    if (!m_chatRoom)
        return;
    m_playersCountPanel->ShowFor(m_chatRoom);
    if (m_inGameChatRoom)
        for (const ChatMessage& message : m_inGameChatRoom->Messages())
            AddLine(message);
}

void ChatView::ListenForRoomJoins(bool p_listen)
{
    if (!m_inGameChatRoom)
        return;
    // Removed even when about to listen, so that repeated calls leave a single subscription and a
    // join is handled once.
    m_inGameChatRoom->OnNewChatRoomJoinHandle.RemoveAll(this);
    if (p_listen)
        m_inGameChatRoom->OnNewChatRoomJoinHandle.Add(this, &ChatView::HandleOnNewChatRoomJoin);
}

void ChatView::HandleNewMessage(ChatRoom& p_room, const ChatMessage& p_message)
{
    // The service's event carries the room along, and messages of other rooms are dropped here.
    if (&p_room != m_chatRoom)
        return;
    AddLine(p_message);
    ChimeForMessage(node());
}

void ChatView::AddLine(const ChatMessage& p_message)
{
    // `SetChatRoom` can get here on a hidden view. Nothing is lost, as `OnEnable` rebuilds the
    // lines from the kept messages.
    if (!node().IsActiveInHierarchy())
        return;
    auto& line = Instantiate<ChatInGameMessageView>(m_chatTextTemplate, *m_messagesParent);
    line.SetSortingLayer(sortingLayerID(), 10);
    // A system message has no author to show, and its text is used as markup, without escaping.
    if (p_message.messageType == ChatMessageType::SYSTEM)
        line.SetCustomMessage(p_message.msg);
    else
        line.SetChatMessage(p_message);
}

void ChimeForMessage(const Node& p_node)
{
    // A sound still playing is not restarted, so a burst of messages does not cut its own chime
    // short.
    if (auto* audio = p_node.Get<AudioSource>(); audio && !audio->IsPlaying())
        audio->Play();
}

} // namespace tg
