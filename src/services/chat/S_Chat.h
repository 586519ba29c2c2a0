#pragma once

#include "framework/Singleton.h"
#include "services/chat/ChatRoom.h"

namespace tg
{

/// The chat rooms that this device has joined. A room, once made, keeps its zone and settings for the rest of the run.
class S_Chat final : public Singleton<S_Chat>
{
public:
    CloudDB* Database() const;

    ChatRoom& JoinRoom(const std::string& p_roomName, bool p_specificConf, const std::string& p_mainZone);
    ChatRoom* GetRoom(const std::string& p_roomName) const;
    void LeaveRoom(const std::string& p_roomName) { LeaveRoom(GetRoom(p_roomName), false); }
    void LeaveRoom(ChatRoom* p_room, bool p_forceImmediate);
    void LeaveAllRooms(bool p_forceImmediate);
    /// As the signed-in user.
    void Write(const std::string& p_roomName, const std::string& p_text, int p_pictoID);

    /// From every joined room.
    Event<ChatRoom&, const ChatMessage&> OnNewMessage;

    /// The user service's when left empty.
    Ref<CloudDB> m_db;

private:
    void OnApplicationPause(bool p_paused) override;
    void OnApplicationQuit() override { LeaveAllRooms(true); }
    void HandleNewMessage(ChatRoom& p_room, const ChatMessage& p_message) { OnNewMessage.Raise(p_room, p_message); }

    std::vector<std::unique_ptr<ChatRoom>> m_rooms;
};

} // namespace tg
