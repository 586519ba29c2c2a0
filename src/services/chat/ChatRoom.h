#pragma once

#include "services/chat/ChatMessage.h"
#include "services/cloud/CloudDB.h"

namespace tg
{

TG_ENUM(ConnectionStatus, Disconnected, Connected, Connecting, Disconnecting, Away);

/// One room of one zone. While it is joined the user is among its members and hears what is written from then on.
class ChatRoom final : public Object
{
public:
    /// With `p_specificConf` the room has keys of its own in the remote configuration.
    ChatRoom(CloudDB* p_db, std::string p_roomName, std::string p_mainZone, bool p_specificConf);

    /// The node that holds the messages of all the rooms of a zone.
    static std::string MessagesPath(const std::string& p_mainZone);
    static ChatMessage Parse(const DataSnapshot& p_message);

    const std::string& RoomName() const { return m_roomName; }
    ConnectionStatus Status() const { return m_connectionStatus; }
    bool IsTrackingUsersCount() const { return m_trackUsers; }
    std::int64_t NbUsers() const { return m_nbUsers; }

    std::string PrefixPath() const;
    CloudDB::Reference MessagesRef() const { return RoomRef(messagesPath); }
    CloudDB::Reference MembersRef() const { return RoomRef(membersPath); }
    CloudDB::Reference MembersCountRef() const { return RoomRef(memberCountPath); }
    /// The node of the user who joined, even after a sign-out; none when nobody was signed in.
    CloudDB::Reference MemberRef() const;

    /// Cancels a pending leave.
    void Join();
    /// Unless forced, it waits for a join that is under way, or for the user's return.
    void Leave(bool p_forceImmediate);
    void SetAway(bool p_away);
    /// Tags are removed from the text. The author hears the message like everyone else.
    void Write(const std::string& p_uid, const std::string& p_username, int p_avatarID, std::string_view p_text);

    Event<ChatRoom&, const ChatMessage&> OnNewMessage;
    Event<ChatRoom&, std::int64_t> OnUsersCountChange;

private:
    static constexpr const char* chatRootPath = "chat";
    static constexpr const char* messagesPath = "messages";
    static constexpr const char* membersPath = "members";
    static constexpr const char* memberCountPath = "members_count";

    CloudDB::Reference RoomRef(const char* p_branch) const;
    Routine JoinAsynch();
    void HandleMemberRef(const std::optional<DataSnapshot>& p_node);
    void HandleMemberChange(const DataSnapshot& p_node) { UpdateMemberToRoom(p_node.Exists()); }
    void UpdateMemberToRoom(bool p_listed);
    void HandleNewMessage(const DataSnapshot& p_child);
    void HandleMembersCountChange(const DataSnapshot& p_node);
    Routine LeaveAsynch();
    void LeaveNow();
    void LeaveComplete();

    Ref<CloudDB> m_db;
    std::string m_mainZonePath;
    std::string m_roomName;

    int m_maxMsgToClean = 0;
    /// In milliseconds.
    double m_msgLifetime = 0;
    bool m_deleteRoomOnLeave = false;
    bool m_trackUsers = false;

    ConnectionStatus m_connectionStatus = ConnectionStatus::Disconnected;
    bool m_wantToLeave = false;
    std::string m_memberUid;
    /// Lives from a join to its leave and owns the join's requests, so that a late answer finds nobody.
    std::unique_ptr<Object> m_visit;
    RoutineHandle m_joining;
    cloud::Subscription m_newMessages;
    std::int64_t m_nbUsers = 0;
};

} // namespace tg
