/*
 * Sends requests from raw clients to a running server and checks which reads and writes of its
 * tree come back as PermissionDenied. The fixture's constructor signs up two accounts and fills
 * the tree; gtest builds a new fixture for each test, so a deletion in one test is not seen by the
 * next. The two helpers try one path by several methods, because a rule that held for Set but not
 * for Update would be no rule. The tests then change what a right rests on, such as membership,
 * room settings or the administrator's role, and try again.
 */
#include "platform/cloud/protocol/Tree.h"
#include "support/ServerTest.h"

namespace tg
{
namespace
{

using cloud::Code;
using cloud::Json;
namespace method = cloud::method;

/// Rook has a profile, a name, and a place and a message in the general room. Wren has only an account.
class AccessRules : public ServerTest
{
protected:
    AccessRules()
    {
        // Signing up has to come before the writes, since the paths below are built from the uid.
        m_rook.SignUp("rook@example.org");
        m_wren.SignUp("wren@example.org");
        m_rook.Set("users/" + m_rook.uid + "/name", "Rook");
        m_rook.Set("stats/" + m_rook.uid + "/game", 1);
        m_rook.Set("usernames/rook", m_rook.uid);
        // The counter starts at 1, which is why the table of refusals below tries 1, 3 and the
        // string "2" but not the number 2.
        m_rook.Set("general/accounts", 1);
        m_rook.Set("chat/z/members/general/" + m_rook.uid, "Rook");
        m_rook.Set("chat/z/messages/general/first", Message(m_rook));
    }

    static Json Message(const RawClient& p_sender, const Json& p_changes = Json::object())
    {
        Json message = {{"uid", p_sender.uid},
                        {"username", "Name"},
                        {"avatarid", 0},
                        {"msg", "Hello"},
                        {"timestamp", cloud::ServerTimestamp()}};
        // Top-level keys are replaced or added, not merged: a changed "msg" takes the place of
        // "Hello", while "messageType" becomes a sixth key.
        message.update(p_changes);
        return message;
    }

    static void ExpectNoRead(RawClient& p_client, const std::string& p_path)
    {
        // One argument object serves all three methods: "listener" is there for Listen, "expected"
        // and "value" for Swap.
        for (const char* way : {method::Get, method::Listen, method::Swap})
            EXPECT_EQ(p_client.Refusal(way, {{"path", p_path}, {"listener", 1}, {"expected", 0}, {"value", 0}}),
                      Code::PermissionDenied)
                << way << ' ' << p_path;
    }

    void ExpectNoWrite(RawClient& p_client, const std::string& p_path, const Json& p_value)
    {
        SCOPED_TRACE(p_path + " = " + p_value.dump());
        EXPECT_EQ(p_client.Refusal(method::Set, {{"path", p_path}, {"value", p_value}}), Code::PermissionDenied);
        // Here the request's own path is the root and the real target is a key in "children", so
        // the server has to judge each child's full path.
        EXPECT_EQ(p_client.Refusal(method::Update, {{"path", ""}, {"children", {{p_path, p_value}}}}),
                  Code::PermissionDenied);
        // Writing null deletes, so a deletion is also tried as a removal left for later; it has to
        // be refused when it is registered.
        if (p_value.is_null())
        {
            EXPECT_EQ(p_client.Refusal(method::OnDisconnect, {{"path", p_path}, {"remove", true}}),
                      Code::PermissionDenied);
        }
    }

    // m_server comes from the base class, so it exists before these clients ask for its endpoint
    // and outlives them.
    RawClient m_rook{m_server.endpoint()};
    RawClient m_wren{m_server.endpoint()};
};

TEST_F(AccessRules, WhatTheTableDoesNotAllowIsRefusedByEveryRoad)
{
    // Compared with the tree at the end of the test: a request that is refused must also leave
    // nothing behind.
    const Json before = m_server.Read("");
    const std::string rook = m_rook.uid;
    const std::string wren = m_wren.uid;
    const std::string room = "chat/z/messages/general";

    // The empty path is the root. Parents are tried as well as leaves, since reading or deleting a
    // parent would take in everything below it.
    for (const std::string& path : std::vector<std::string>{"", "users", "users/" + rook, "users/" + rook + "/name",
                                                            "stats", "stats/" + rook, "usernames", "general", "chat",
                                                            "chat/z", "chat/z/messages", "chat/z/members", "other"})
    {
        ExpectNoRead(m_wren, path);
        ExpectNoWrite(m_wren, path, 1);
        ExpectNoWrite(m_wren, path, nullptr);
    }

    // Mostly near misses: a taken name, a free name claimed for another uid, a message under
    // another's uid or with a timestamp of its own choosing, and a well-formed message over the
    // existing "first". The entries ending in "/x" try to put a child beneath a leaf.
    for (const auto& [path, value] :
         std::vector<std::pair<std::string, Json>>{{"usernames/rook", wren},
                                                   {"usernames/rook", nullptr},
                                                   {"usernames/rook/x", wren},
                                                   {"usernames/free", rook},
                                                   {"usernames/free/x", wren},
                                                   {"general/accounts", 1},
                                                   {"general/accounts", 3},
                                                   {"general/accounts", "2"},
                                                   {"general/accounts", nullptr},
                                                   {"general/accounts/x", 2},
                                                   {room, nullptr},
                                                   {room, {{"new", Message(m_wren)}}},
                                                   {room + "/new", Message(m_rook)},
                                                   {room + "/new", Message(m_wren, {{"timestamp", 4e12}})},
                                                   {room + "/new", Message(m_wren, {{"msg", {{"not", "text"}}}})},
                                                   {room + "/new", Message(m_wren, {{"messageType", 1}})},
                                                   {room + "/first", Message(m_wren)},
                                                   {room + "/first", nullptr},
                                                   {room + "/first/msg", "Forged"},
                                                   {"chat/z/members/general", nullptr},
                                                   {"chat/z/members/general/" + rook, "Wren"},
                                                   {"chat/z/members/general/" + rook, nullptr},
                                                   {"chat/z/members/general/" + wren, {{"a", "two"}, {"b", "members"}}},
                                                   {"chat/z/members_count/general", 9}})
        ExpectNoWrite(m_wren, path, value);
    // Having written a message gives no right to change it afterwards.
    ExpectNoWrite(m_rook, room + "/first/msg", "Edited");

    // One refused part spoils the whole update.
    EXPECT_EQ(m_wren.Refusal(method::Update, {{"path", "users"}, {"children", {{wren, 1}, {rook, 1}}}}),
              Code::PermissionDenied);

    // This client never signs in, so even the free name and the room's messages are closed to it.
    RawClient nobody(m_server.endpoint());
    for (const std::string& path :
         std::vector<std::string>{"users/" + rook, "usernames/free", "general/accounts", room})
    {
        ExpectNoRead(nobody, path);
        ExpectNoWrite(nobody, path, 2);
    }
    EXPECT_EQ(m_server.Read(""), before);
}

TEST_F(AccessRules, TheServerCountsMembers)
{
    const std::string count = "chat/z/members_count/general";
    // The first notice carries the present count, 1 for Rook from the constructor. Wren's joining
    // makes it 2.
    m_wren.Call(method::Listen, {{"path", count}, {"listener", 1}});
    m_wren.Set("chat/z/members/general/" + m_wren.uid, "Wren");
    // Rook never removes its membership itself: signing out carries out the removal registered
    // here, and the count falls back to 1.
    m_rook.Call(method::OnDisconnect, {{"path", "chat/z/members/general/" + m_rook.uid}, {"remove", true}});
    m_rook.Call(method::SignOut, {{"token", m_rook.token}});
    m_wren.Set("chat/z/members/general/" + m_wren.uid, nullptr);

    Json heard;
    for (const Json& notice : m_wren.notices)
        heard.push_back(notice["args"]["value"]);
    // When the last member leaves, the count is gone (null) rather than 0.
    EXPECT_EQ(heard, "[1, 2, 1, null]"_json);
}

TEST_F(AccessRules, MessagesAreDeletedAsTheRoomsConfigurationSaysAndOnlyByTheLastToLeave)
{
    m_rook.Call(method::Update, {{"path", "chat/z/messages/42/first"}, {"children", Message(m_rook)}});
    // Wren has never been in room 42, so it may delete neither the single message nor the whole
    // room's.
    ExpectNoWrite(m_wren, "chat/z/messages/42/first", nullptr);
    ExpectNoWrite(m_wren, "chat/z/messages/42", nullptr);
    // Joining and leaving makes Rook the last to leave the room, which is what the deletion after
    // it rests on.
    m_rook.Set("chat/z/members/42/" + m_rook.uid, "Rook");
    m_rook.Set("chat/z/members/42/" + m_rook.uid, nullptr);
    m_rook.Set("chat/z/messages/42", nullptr);

    // A lifetime of 0 does not make messages expire at once: the deletion is still refused.
    m_server.Command({"set", "chat_msglifetime_general", "0"});
    ExpectNoWrite(m_wren, "chat/z/messages/general/first", nullptr);
    m_server.Command({"set", "chat_msglifetime_general", "1"});
    // The wait goes by the server's own time, the clock that stamped the message, so the test
    // machine's clock plays no part.
    const double expiry = m_wren.Get("chat/z/messages/general/first/timestamp").get<double>() + 1;
    ASSERT_TRUE(Await([&] { return m_wren.Call(method::Time) > expiry; }));
    m_wren.Set("chat/z/messages/general/first", nullptr);

    m_server.Command({"set", "chat_deleteonleave_general", "true"});
    ExpectNoWrite(m_wren, "chat/z/messages/general", nullptr);
    // Rook was the room's only member. Wren is refused both before and after it leaves, as an
    // empty room alone gives no right; the setting serves the one who left last.
    m_rook.Set("chat/z/members/general/" + m_rook.uid, nullptr);
    ExpectNoWrite(m_wren, "chat/z/messages/general", nullptr);
    m_rook.Set("chat/z/messages/general", nullptr);
}

TEST_F(AccessRules, AnAdministratorReadsAndDeletesAnywhereButForgesNothing)
{
    // Wren is already connected, so the grant, and the revocation further down, must take effect
    // without a new sign-in.
    m_server.Command({"admin", "wren@example.org"});
    EXPECT_EQ(m_wren.Get(""), m_server.Read(""));
    ExpectNoWrite(m_wren, "users/" + m_rook.uid + "/name", "Crow");
    m_wren.Set("chat/z/members", nullptr);
    m_wren.Set("chat/z/messages", nullptr);
    // Nothing is left under "chat": the member count went with the members, and a parent without
    // children reads as null.
    EXPECT_EQ(m_wren.Get("chat"), nullptr);

    m_server.Command({"admin", "wren@example.org", "--revoke"});
    ExpectNoRead(m_wren, "users");
}

TEST_F(AccessRules, RightsEndWithWhatTheyRestedOn)
{
    m_rook.Call(method::Listen, {{"path", "users/" + m_rook.uid}, {"listener", 1}});
    // The removal is registered while the name is Rook's, but by the time signing out sets it off
    // the name belongs to Wren, and it must stay.
    m_rook.Call(method::OnDisconnect, {{"path", "usernames/rook"}, {"remove", true}});
    m_rook.Set("usernames/rook", nullptr);
    m_wren.Set("usernames/rook", m_wren.uid);
    m_rook.Call(method::SignOut, {{"token", m_rook.token}});
    EXPECT_EQ(m_wren.Get("usernames/rook"), m_wren.uid);

    // Drops the notices that Listen brought while Rook was signed in, so that only later ones
    // count.
    m_rook.notices.clear();
    m_wren.SignIn("rook@example.org");
    m_wren.Set("users/" + m_rook.uid + "/name", "Secret");
    // A round trip on Rook's connection gives any notice of Wren's write the chance to arrive
    // before the list is checked.
    m_rook.Call(method::Time);
    EXPECT_THAT(m_rook.notices, testing::IsEmpty());
}

} // namespace
} // namespace tg
