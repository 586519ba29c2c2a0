/*
 * Joins, writes to and leaves chat rooms through the chat service, then compares the member and
 * message lists that the server holds. The signed-in user acts through the service, while a second
 * account writes to the server directly. Stored lists are read only after the exchanges under way
 * have ended, so a check sees the effect of the calls just before it.
 */
#include "AccountTest.h"
#include "services/chat/S_Chat.h"

namespace tg
{
namespace
{

using testing::ElementsAre;

class ChatTest : public AccountTest
{
protected:
    // The zone as it is stored: Join passes "mm-2.a b", which loses its dash and dot but keeps its
    // space.
    static constexpr const char* MEMBERS = "chat/mm2a b/members/";
    static constexpr const char* MESSAGES = "chat/mm2a b/messages/";

    ChatTest()
    {
        m_other.SignUp("other@example.org");
        Chat().OnNewMessage.Add([this](ChatRoom&, const ChatMessage& p_message) { m_heard.push_back(p_message.msg); });
    }

    static S_Chat& Chat() { return *S_Chat::Instance(); }
    static ChatRoom& Join(const std::string& p_room)
    {
        return Chat().JoinRoom(p_room, p_room == "general", "mm-2.a b");
    }

    Json Members(const std::string& p_room = "general") { return Stored(MEMBERS + p_room); }
    Json Me() const { return {{m_uid, "NewPlayer1"}}; }

    RawClient m_other{m_server.endpoint()};
    std::vector<std::string> m_heard;
};

TEST_F(ChatTest, AMemberHearsEachLineOnceWithoutItsTags)
{
    ChatRoom& room = Join("general");
    // A room already joined is returned as it is, and the other zone is ignored.
    EXPECT_EQ(&Chat().JoinRoom("general", true, "elsewhere"), &room);
    EXPECT_EQ(Members(), Me());
    EXPECT_EQ(room.NbUsers(), 1);
    // Nothing is left of this zone's name once its dashes and dots are gone, so the fallback is
    // used.
    EXPECT_EQ(Chat().JoinRoom("hall", false, "-.-").PrefixPath(), "chat/nozone");

    for (const char* text : {"<b>good</b> <i>day</i>", "a <> b", "1 < 2"})
        Chat().Write("general", text, 4);
    // A line for a room that was not joined is dropped.
    Chat().Write("unknown", "lost", 4);
    Settle();
    EXPECT_THAT(m_heard, ElementsAre("good day", "a <> b", "1 < 2"));
}

TEST_F(ChatTest, LeavingBeforeTheJoinIsAnsweredLeavesNoTrace)
{
    // No frame runs between the join and the leave, so the join is still unanswered. Both values
    // of the flag must leave the list empty.
    Chat().LeaveRoom(&Join("general"), true);
    EXPECT_TRUE(Members().is_null());
    Chat().LeaveRoom(&Join("general"), false);
    EXPECT_TRUE(Members().is_null());

    Chat().LeaveRoom(&Join("general"), true);
    Chat().LeaveRoom(&Join("general"), false);
    // The last call wins over the two leaves before it, and the line heard once shows that no
    // earlier join still listens.
    Join("general");
    EXPECT_EQ(Members(), Me());
    Chat().Write("general", "once", 0);
    Settle();
    EXPECT_THAT(m_heard, ElementsAre("once"));
}

TEST_F(ChatTest, LeavingAfterASignOutSparesTheOtherMembers)
{
    // The server would let an administrator delete the whole list.
    m_server.Command({"admin", EMAIL});
    m_other.Set(MEMBERS + ("general/" + m_other.uid), "Other");
    ChatRoom& room = Join("general");
    Settle();
    SignOut();
    // The room still knows its own member key after the sign-out, so leaving removes that entry
    // and not the list above it.
    EXPECT_EQ(room.MemberRef()->Key(), m_uid);
    Chat().LeaveRoom("general");
    EXPECT_EQ(Members(), (Json{{m_other.uid, "Other"}}));

    SignIn();
    Join("general");
    Settle();
    // The reference taken before the sign-out is read again here, so the room object has to
    // outlive its leaving and be reused by the next join.
    EXPECT_EQ(room.NbUsers(), 2);
}

TEST_F(ChatTest, AMemberIsUnlistedWhileAwayAndListedAgainAfterAnOutage)
{
    ChatRoom& room = Join("general");
    Settle();
    Engine::Current().NotifyPause(true);
    EXPECT_TRUE(Members().is_null());
    Engine::Current().NotifyPause(false);
    EXPECT_EQ(Members(), Me());

    m_server.Kill();
    m_server.Start();
    const double before = User().LastConnection();
    ASSERT_TRUE(Await([&] { return User().LastConnection() > before; }));
    EXPECT_EQ(Members(), Me());

    Engine::Current().NotifyPause(true);
    // Left while paused, the room must not be joined again by the return.
    Chat().LeaveRoom("general");
    Engine::Current().NotifyPause(false);
    EXPECT_TRUE(Members().is_null());
    EXPECT_EQ(room.Status(), ConnectionStatus::Disconnected);
}

TEST_F(ChatTest, OnlyAMatchRoomIsEmptiedOnLeaving)
{
    // Each name is paired with the number of lines expected to remain.
    for (const auto& [name, kept] : {std::pair<std::string, int>{"general", 1}, {"1234", 0}})
    {
        Join(name);
        Settle();
        Chat().Write(name, "farewell", 0);
        // Leaves without waiting for the line to be answered, so the emptying must also cover a
        // line just sent.
        Chat().LeaveRoom(name);
        EXPECT_EQ(Stored(MESSAGES + name).size(), kept) << name;
    }
}

TEST_F(ChatTest, AJoinPastTheRoomsThatTheAccountMayBeInIsRefusedOnceAndLeavesTheOthersAlone)
{
    RestartServer({{"roomsPerAccount", 1}});
    Join("general");
    Settle();
    std::vector<Json> heard;
    const auto watch = User()
                           .DataBase()
                           ->GetReference(MEMBERS + ("general/" + m_uid))
                           ->Listen(cloud::ListenEvent::ValueChanged,
                                    [&](const DataSnapshot& p_member) { heard.push_back(p_member.Value()); });
    // The first value has to be heard before the second join, or a brief removal could go
    // unnoticed.
    Settle();

    Join("hall");
    EXPECT_TRUE(Members("hall").is_null());
    EXPECT_EQ(Members(), Me());
    // Trying the refused join again on a new connection would drop the place in the general room, whose rewriting
    // would then be refused in turn.
    EXPECT_THAT(heard, ElementsAre("NewPlayer1"));
}

} // namespace
} // namespace tg
