/*
 * Runs one chat room on the cloud database, from joining through messages to leaving. Join opens a
 * visit and starts two things side by side: a read of the member node, whose answer registers the
 * user and adds the listeners, and a routine that clears expired messages before the status
 * becomes Connected. Messages written by Write come back through the ChildAdded subscription and
 * are raised as OnNewMessage. Leave either ends the visit at once or lets LeaveAsynch wait for
 * Connecting to pass. The connection status and m_wantToLeave decide between them what a pause, a
 * return or a late routine may still do.
 */
#include "services/chat/ChatRoom.h"

#include "framework/Framework.h"
#include "services/account/S_User.h"
#include "services/chat/S_Chat.h"
#include "services/settings/S_Settings.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

constexpr const char* TIMESTAMP = "timestamp";

bool IsZoneCharacter(char p_next)
{
    return (p_next >= 'a' && p_next <= 'z') || (p_next >= 'A' && p_next <= 'Z') || (p_next >= '0' && p_next <= '9') ||
           p_next == ' ';
}

// The result becomes one level of a database path, so a slash must not survive. "Europe/West-1"
// gives "EuropeWest1", and "###", with nothing left, gives "nozone".
std::string ZoneKey(std::string p_zone)
{
    std::erase_if(p_zone, std::not_fn(IsZoneCharacter));
    return p_zone.empty() ? "nozone" : p_zone;
}

// Drops each '<' together with everything up to the next '>', provided something stands between
// them. "<b>hi</b>" becomes "hi", while "<>" and "1 < 2" stay as they are.
std::string WithoutTags(std::string_view p_text)
{
    std::string kept;
    for (std::size_t i = 0; i < p_text.size(); ++i)
    {
        const std::size_t end = p_text[i] == '<' ? p_text.find('>', i) : p_text.npos;
        if (end != p_text.npos && end > i + 1)
            i = end;
        else
            kept += p_text[i];
    }
    return kept;
}

} // namespace

ChatRoom::ChatRoom(CloudDB* p_db, std::string p_roomName, std::string p_mainZone, bool p_specificConf)
    : m_db(p_db), m_mainZonePath(ZoneKey(std::move(p_mainZone))), m_roomName(std::move(p_roomName))
{
    // For a room named "lobby" with p_specificConf, the lifetime is read from
    // "chat_msglifetime_lobby", otherwise from "chat_msglifetime". m_roomName is used here, so it
    // must already be set.
    const auto setting = [&](const std::string& p_key) {
        return S_Settings::Instance()->ServerConfig().GetValue(p_specificConf ? p_key + '_' + m_roomName : p_key);
    };
    m_maxMsgToClean = static_cast<int>(setting("chat_msgtoclean").LongValue());
    m_msgLifetime = setting("chat_msglifetime").DoubleValue();
    m_deleteRoomOnLeave = setting("chat_deleteonleave").BooleanValue();
    m_trackUsers = setting("chat_trackusers").BooleanValue();
}

std::string ChatRoom::MessagesPath(const std::string& p_mainZone)
{
    return cloud::JoinPath(cloud::JoinPath(chatRootPath, ZoneKey(p_mainZone)), messagesPath);
}

std::string ChatRoom::PrefixPath() const { return cloud::JoinPath(chatRootPath, m_mainZonePath); }

// Gives paths such as chat/nozone/messages/lobby. Without a database there is no reference, which
// callers have to check.
CloudDB::Reference ChatRoom::RoomRef(const char* p_branch) const
{
    return m_db ? m_db->GetReference(Format("{0}/{1}/{2}", PrefixPath(), p_branch, m_roomName)) : std::nullopt;
}

CloudDB::Reference ChatRoom::MemberRef() const
{
    const auto members = MembersRef();
    return members && !m_memberUid.empty() ? std::optional(members->Child(m_memberUid)) : std::nullopt;
}

// Joining

void ChatRoom::Join()
{
    if (!m_db || !S_Chat::Instancied())
        return;
    const std::string uid = S_User::Instance()->UserUID();
    // Another user's visit is closed while m_memberUid still holds the old uid, because LeaveNow
    // finds the node to remove through it.
    if (m_visit && m_memberUid != uid)
        LeaveNow();
    m_wantToLeave = false;
    // The visit is still open, so cancelling the pending leave was all there was to do.
    if (m_visit)
        return;
    m_memberUid = uid;
    m_visit = std::make_unique<Object>();
    m_joining = S_Chat::Instance()->StartRoutine(JoinAsynch());
}

Routine ChatRoom::JoinAsynch()
{
    m_connectionStatus = ConnectionStatus::Connecting;
    const auto handleMember = [this](const std::optional<DataSnapshot>& p_node) { HandleMemberRef(p_node); };
    m_db->GetValue(MemberRef(), {m_visit.get(), handleMember});

    if (const auto messages = MessagesRef(); messages && m_msgLifetime > 0 && m_maxMsgToClean >= 1)
    {
        // Oldest first, up to the limit. With a server time of 1,000,000 and a lifetime of 60,000,
        // messages stamped 940,000 or earlier are fetched. The status stays Connecting until they
        // are dealt with, and a failed query just skips the cleaning.
        const auto expired = messages->OrderByChild(TIMESTAMP)
                                 .EndAt(m_db->CurrentServerTime() - m_msgLifetime, TIMESTAMP)
                                 .LimitToFirst(m_maxMsgToClean)
                                 .GetValue();
        while (!expired.IsCompleted())
            co_await NextFrame();
        if (expired.Succeeded())
            for (const DataSnapshot& message : expired.Result().Children())
                message.Reference().RemoveValue();
    }
    m_connectionStatus = ConnectionStatus::Connected;
}

void ChatRoom::HandleMemberRef(const std::optional<DataSnapshot>& p_node)
{
    UpdateMemberToRoom(p_node && p_node->Exists());
    m_db->AddValueChangedListener(MemberRef(), {this, &ChatRoom::HandleMemberChange});
    // The start is rounded down so that a message stamped within the current millisecond is still
    // heard: at 1000.7 the query begins at 1000.
    if (const auto messages = MessagesRef())
        m_newMessages = messages->OrderByChild(TIMESTAMP)
                            .StartAt(std::floor(m_db->CurrentServerTime()))
                            .Listen(cloud::ListenEvent::ChildAdded, {this, &ChatRoom::HandleNewMessage});
    if (m_trackUsers)
        m_db->AddValueChangedListener(MembersCountRef(), {this, &ChatRoom::HandleMembersCountChange});
}

// The member listener ends up here as well, so a node that disappears while the user is present is
// written again. Away is the exception, as SetAway has taken the node out itself.
void ChatRoom::UpdateMemberToRoom(bool p_listed)
{
    const auto member = MemberRef();
    if (!member)
        return;
    // First, so that no moment is left in which a crash would strand the node.
    member->RemoveOnDisconnect();
    if (!p_listed && m_connectionStatus != ConnectionStatus::Away)
        m_db->SetValue(member, S_User::Instance()->Username());
}

void ChatRoom::HandleMembersCountChange(const DataSnapshot& p_node)
{
    m_nbUsers = p_node.Integer();
    OnUsersCountChange.Raise(*this, m_nbUsers);
}

// Messages

void ChatRoom::Write(const std::string& p_uid, const std::string& p_username, int p_avatarID, std::string_view p_text)
{
    // Push gives every message a key of its own. The server sets the time, so the order and the
    // expiry do not depend on the clocks of the devices.
    if (const auto messages = MessagesRef())
        messages->Push().UpdateChildren({{"uid", p_uid},
                                         {"username", p_username},
                                         {"avatarid", p_avatarID},
                                         {"msg", WithoutTags(p_text)},
                                         {TIMESTAMP, cloud::ServerTimestamp()}});
}

ChatMessage ChatRoom::Parse(const DataSnapshot& p_message)
{
    return {.uid = p_message.Child("uid").Text(),
            .username = p_message.Child("username").Text(),
            .avatarid = static_cast<int>(p_message.Child("avatarid").Integer()),
            .msg = p_message.Child("msg").Text(),
            .timestamp = p_message.Child(TIMESTAMP).Real()};
}

void ChatRoom::HandleNewMessage(const DataSnapshot& p_child) { OnNewMessage.Raise(*this, Parse(p_child)); }

// Leaving

void ChatRoom::SetAway(bool p_away)
{
    // Only a Connected room goes away. A pause during Connecting changes nothing here.
    if (p_away && m_connectionStatus == ConnectionStatus::Connected)
    {
        m_db->RemoveValue(MemberRef());
        m_connectionStatus = ConnectionStatus::Away;
    }
    else if (!p_away && m_connectionStatus == ConnectionStatus::Away)
    {
        // A leave asked for while the user was away found the status neither Connecting nor
        // Connected, so LeaveAsynch ended and left the flag set. It is carried out now.
        if (m_wantToLeave)
            return LeaveNow();
        // The status has to change first, since UpdateMemberToRoom writes no member node while it
        // is Away.
        m_connectionStatus = ConnectionStatus::Connected;
        UpdateMemberToRoom(false);
    }
}

void ChatRoom::Leave(bool p_forceImmediate)
{
    // The flag is set before anything else, and a second unforced call finds it set and starts no
    // second routine.
    const bool wasPending = std::exchange(m_wantToLeave, true);
    if (!S_Chat::Instancied())
        return;
    if (p_forceImmediate)
        LeaveNow();
    else if (!wasPending)
        S_Chat::Instance()->StartRoutine(LeaveAsynch());
}

Routine ChatRoom::LeaveAsynch()
{
    while (m_connectionStatus == ConnectionStatus::Connecting)
        co_await NextFrame();
    // Checked again after the wait, because a Join in the meantime clears the flag and so cancels
    // the leave.
    if (m_wantToLeave && m_connectionStatus == ConnectionStatus::Connected)
        LeaveNow();
}

void ChatRoom::LeaveNow()
{
    m_joining.Stop();
    m_connectionStatus = ConnectionStatus::Disconnecting;
    m_visit.reset();
    // m_newMessages is filled by HandleMemberRef, along with the other listeners. If it is empty,
    // the member read was not answered and there is nothing to take down.
    if (std::exchange(m_newMessages, {}) && m_db)
    {
        m_db->RemoveValueChangedListener(MembersCountRef(), {this, &ChatRoom::HandleMembersCountChange});
        if (const auto member = MemberRef())
        {
            // The listener goes before the node does. Otherwise the removal would reach
            // UpdateMemberToRoom, which would write the user back in.
            m_db->RemoveValueChangedListener(member, {this, &ChatRoom::HandleMemberChange});
            // The node is removed before its removal on disconnect is cancelled, so a connection
            // lost between the two still clears it.
            member->RemoveValue().Then(this, &ChatRoom::LeaveComplete);
            member->CancelOnDisconnect();
        }
    }
    m_connectionStatus = ConnectionStatus::Disconnected;
    m_wantToLeave = false;
}

void ChatRoom::LeaveComplete()
{
    // The answer to the removal comes later, and a new Join may have opened another visit by then.
    // In that case the messages are kept.
    const bool joinedAgain = m_visit != nullptr;
    if (const auto messages = MessagesRef();
        messages && !joinedAgain && m_deleteRoomOnLeave && (!m_trackUsers || m_nbUsers == 0))
        messages->RemoveValue();
}

} // namespace tg
