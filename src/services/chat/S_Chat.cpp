/*
 * Keeps the rooms by name and passes their messages on through a single event. JoinRoom makes a
 * room on first use and connects its messages to HandleNewMessage; LeaveRoom disconnects them but
 * keeps the room for a later join. Pausing the application sets the rooms away, and resuming
 * brings them back.
 */
#include "services/chat/S_Chat.h"

#include "services/account/S_User.h"

namespace tg
{

CloudDB* S_Chat::Database() const { return m_db ? m_db.Get() : S_User::Instance()->DataBase(); }

ChatRoom& S_Chat::JoinRoom(const std::string& p_roomName, bool p_specificConf, const std::string& p_mainZone)
{
    ChatRoom* room = GetRoom(p_roomName);
    if (!room)
        room =
            m_rooms.emplace_back(std::make_unique<ChatRoom>(Database(), p_roomName, p_mainZone, p_specificConf)).get();
    room->Join();
    // Joining a room twice would otherwise add a second handler and deliver each message twice.
    room->OnNewMessage.RemoveAll(this);
    room->OnNewMessage.Add(this, &S_Chat::HandleNewMessage);
    return *room;
}

ChatRoom* S_Chat::GetRoom(const std::string& p_roomName) const
{
    // The name alone decides, so the same name with another zone finds the existing room.
    const auto found = std::ranges::find(m_rooms, p_roomName, &ChatRoom::RoomName);
    return found == m_rooms.end() ? nullptr : found->get();
}

void S_Chat::LeaveRoom(ChatRoom* p_room, bool p_forceImmediate)
{
    if (!p_room)
        return;
    // Messages stop here at once, even if the room itself waits before leaving.
    p_room->OnNewMessage.RemoveAll(this);
    p_room->Leave(p_forceImmediate);
}

void S_Chat::LeaveAllRooms(bool p_forceImmediate)
{
    for (const auto& room : m_rooms)
        LeaveRoom(room.get(), p_forceImmediate);
}

void S_Chat::Write(const std::string& p_roomName, const std::string& p_text, int p_pictoID)
{
    if (ChatRoom* room = GetRoom(p_roomName))
        room->Write(S_User::Instance()->UserUID(), S_User::Instance()->Username(), p_pictoID, p_text);
}

void S_Chat::OnApplicationPause(bool p_paused)
{
    for (const auto& room : m_rooms)
        room->SetAway(p_paused);
}

} // namespace tg
