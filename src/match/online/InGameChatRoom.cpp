/*
 * Ties a chat room to the relay match being played. Once the client connects, the match's network
 * id becomes the room name, so players of the same match meet in the same room. S_Chat then
 * delivers lines through OnNewMessage, and those of this room are kept until the component is
 * disabled.
 */
#include "match/online/InGameChatRoom.h"

#include "framework/Framework.h"
#include "match/network/TG_NetworkManager.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"
#include "services/chat/S_Chat.h"

namespace tg
{

void InGameChatRoom::OnEnable()
{
    TG_NetworkManager::Instance()->OnClientConnectDelegate.Add(this, &InGameChatRoom::HandleClientConnected);
    S_Chat::Instance()->OnNewMessage.Add(this, &InGameChatRoom::HandleNewMessage);
}

void InGameChatRoom::OnDisable()
{
    // Asking Instancied first avoids reaching for a service that is already gone, as may happen at
    // shutdown.
    if (S_Chat::Instancied())
    {
        S_Chat::Instance()->OnNewMessage.RemoveAll(this);
        S_Chat::Instance()->LeaveRoom(m_chatRoom, false);
    }
    if (TG_NetworkManager::Instancied())
        TG_NetworkManager::Instance()->OnClientConnectDelegate.RemoveAll(this);
    m_chatRoom = nullptr;
    m_messages.clear();
}

void InGameChatRoom::HandleClientConnected()
{
    if (const auto& match = TG_NetworkManager::Instance()->CurrentMatch())
        JoinRoom(std::to_string(match->networkId));
    else
        node().SetActive(false);
}

void InGameChatRoom::JoinRoom(const std::string& p_roomName)
{
    if (p_roomName.empty())
        return;
    m_chatRoom =
        S_Chat::Instance()->JoinRoom(p_roomName, m_specificConfChan, TG_NetworkManager::Instance()->m_matchHost);
    // Added before the event, so a view that fills itself on OnNewChatRoomJoinHandle already finds
    // the greeting.
    AddSystemMessage(Greeting(m_specificConfChan));
    OnNewChatRoomJoinHandle.Raise(*m_chatRoom);
}

std::string InGameChatRoom::Greeting(bool p_general)
{
    return Format("<i>{0}</i>",
                  S_DataBase::Instance()->UIString(p_general ? "MSG_YouJoinGeneralChat" : "MSG_YouJoinTheChat"));
}

void InGameChatRoom::SendChatMessage(const std::string& p_text)
{
    if (m_chatRoom)
        S_Chat::Instance()->Write(m_chatRoom->RoomName(), p_text, S_User::Instance()->AvatarID());
}

void InGameChatRoom::AddSystemMessage(std::string p_text)
{
    m_messages.push_back({.messageType = ChatMessageType::SYSTEM, .msg = std::move(p_text)});
}

void InGameChatRoom::HandleNewMessage(tg::ChatRoom& p_room, const ChatMessage& p_message)
{
    // Rooms are told apart by address, so lines of another room are skipped, and so are those that
    // come while no room is joined.
    if (m_chatRoom == &p_room)
        m_messages.push_back(p_message);
}

} // namespace tg
