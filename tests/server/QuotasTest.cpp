/*
 * Starts the server with small limits and sends requests up to and just past them, checking which
 * one is refused, with what code, and what is stored afterwards. The clients of a test all come
 * from one address, so an account's limit shows with one client and the address's limit only once
 * a second client adds to the count. The exact number and order of requests therefore matter: one
 * more or one fewer shifts every later expectation in that test.
 */
#include "platform/cloud/protocol/Tree.h"
#include "support/ServerTest.h"

namespace tg
{
namespace
{

using namespace testing;
using cloud::Code;
using cloud::Json;
namespace method = cloud::method;

class Quotas : public ServerTest
{
protected:
    RawClient& NewAccount()
    {
        RawClient& client = m_clients.emplace_back(m_server.endpoint());
        client.SignUp(std::to_string(m_clients.size()) + "@example.org");
        return client;
    }

    // Gives the code of the refusal, or nothing when the line was stored. The line is the key
    // under which it is kept, and stored lines are read back in the order of their keys, so tests
    // choose keys that sort as they were posted.
    static std::optional<Code> Post(RawClient& p_author, const std::string& p_line, const std::string& p_text,
                                    const std::string& p_room = "general")
    {
        const Json line = {{"uid", p_author.uid},
                           {"username", "Name"},
                           {"avatarid", 0},
                           {"msg", p_text},
                           {"timestamp", cloud::ServerTimestamp()}};
        return p_author.Refusal(method::Set, {{"path", "chat/z/messages/" + p_room + '/' + p_line}, {"value", line}});
    }

    // A deque keeps the references that NewAccount returned valid as further clients are added.
    std::deque<RawClient> m_clients;
};

TEST_F(Quotas, AnalyticsAreLimitedByAccountAndByAddressAndKeptWithinTheirSize)
{
    m_server.Start({{"eventsPerAccount", 2}, {"eventsPerAddress", 4}, {"eventsKiB", 1}});
    const Json event = {{"name", "end_game"},
                        {"parameters", Json::array({Json::array({"scores_total", std::string(400, '7')})})}};
    Json huge = {{"name", "end_game"}, {"parameters", Json::array()}};
    // Adds up to 25 values of 400 characters, some 10,000 in one event.
    for (int i = 0; i < 25; ++i)
        huge["parameters"].push_back(Json::array({std::to_string(i), std::string(400, '7')}));

    RawClient& player = NewAccount();
    // This refusal costs no allowance: the account may still log both of its two events.
    EXPECT_EQ(player.Refusal(method::LogEvent, huge), Code::TooLarge);
    EXPECT_EQ(player.Refusal(method::LogEvent, event), std::nullopt);
    EXPECT_EQ(player.Refusal(method::LogEvent, event), std::nullopt);
    // What the account is refused costs its address nothing.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(player.Refusal(method::LogEvent, event), Code::TooManyRequests);
    // Not signed in, from the same address.
    RawClient visitor(m_server.endpoint());
    // The player's two accepted events and these two make the address's four, so the visitor's
    // third is refused.
    EXPECT_EQ(visitor.Refusal(method::LogEvent, event), std::nullopt);
    EXPECT_EQ(visitor.Refusal(method::LogEvent, event), std::nullopt);
    EXPECT_EQ(visitor.Refusal(method::LogEvent, event), Code::TooManyRequests);

    // Four events of some 430 bytes are more than a kilobyte: the oldest go.
    const std::string kept = m_server.Command({"events"});
    // The output has a line for each event. Two of them, some 860 bytes, fit in 1,024, and a third
    // would not.
    EXPECT_EQ(std::ranges::count(kept, '\n'), 2) << kept;
}

TEST_F(Quotas, AnAccountsOwnNodesAreBoundedInSizeAndItsWritesInRate)
{
    m_server.Start({{"ownNodeKiB", 8}, {"writesPerAccount", 6}, {"writesPerAddress", 8}});
    RawClient& rook = NewAccount();
    const std::string home = "users/" + rook.uid;
    const auto set = [](RawClient& p_client, const std::string& p_path, const Json& p_value) {
        return p_client.Refusal(method::Set, {{"path", p_path}, {"value", p_value}});
    };
    // The bound is 8,192 bytes for all that the account keeps under its node: 5,000 fit, and
    // another 5,000 beside them do not.
    EXPECT_EQ(set(rook, home + "/a", std::string(5000, 'x')), std::nullopt);
    EXPECT_EQ(set(rook, home + "/b", std::string(5000, 'x')), Code::TooLarge);
    EXPECT_EQ(rook.Get(home + "/b"), Json());
    // A new value counts in place of the old one. Added to the 5,000 it replaces, it would come to
    // 12,000 and be refused.
    EXPECT_EQ(set(rook, home + "/a", std::string(7000, 'x')), std::nullopt);
    // What lies under stats is not added to what lies under users, where 7,000 bytes are already
    // in use.
    EXPECT_EQ(set(rook, "stats/" + rook.uid + "/b", std::string(5000, 'x')), std::nullopt);
    EXPECT_EQ(set(rook, home + "/a", nullptr), std::nullopt);
    EXPECT_EQ(set(rook, home + "/b", 1), std::nullopt);
    // The seventh write of an account that may make six. The one refused for its size was counted
    // among them, while reading is free.
    EXPECT_EQ(set(rook, home + "/c", 1), Code::TooManyRequests);

    RawClient& wren = NewAccount();
    // The first account's six writes leave two of the address's eight, so the third is refused
    // although this account has made only two.
    EXPECT_EQ(set(wren, "users/" + wren.uid + "/a", 1), std::nullopt);
    EXPECT_EQ(set(wren, "users/" + wren.uid + "/a", 2), std::nullopt);
    EXPECT_EQ(set(wren, "users/" + wren.uid + "/a", 3), Code::TooManyRequests);
}

TEST_F(Quotas, TheStatisticsKeepTheNewestRecordsOfManyMatchesAndRefuseNone)
{
    m_server.Start({{"ownNodeKiB", 8}, {"statsRecordKiB", 2}, {"statsRecordsKept", 5}});
    RawClient& rook = NewAccount();
    const std::string stats = "stats/" + rook.uid;
    const Json record = {{"gameMode", 0}, {"cards", std::string(1500, 'c')}};
    // The game's own keys sort by the time they were made.
    const auto key = [](int p_match) {
        // Padded with zeros to ten digits, as in 0000000295, so that the order of the keys as text
        // is that of the numbers. Without it 1000 would sort before 295.
        const std::string digits = std::to_string(p_match);
        return std::string(10 - digits.size(), '0') + digits;
    };
    // The records come to some 450,000 characters, far above the 8 KiB of an own node, yet none
    // may be refused: older ones make room instead.
    for (int match = 0; match < 300; ++match)
        ASSERT_EQ(rook.Refusal(method::Set, {{"path", stats + '/' + key(match)}, {"value", record}}), std::nullopt)
            << match;
    const Json records = rook.Get(stats);
    std::vector<std::string> kept;
    for (const auto& [match, value] : records.items())
        kept.push_back(match);
    // The five that are kept are those with the highest keys, here also the last written.
    EXPECT_THAT(kept, ElementsAre(key(295), key(296), key(297), key(298), key(299)));

    // One record still has its bound, however it is written.
    const Json huge = {{"cards", std::string(3000, 'c')}};
    // The 3,000 characters exceed the 2 KiB of a record when written as a record, inside a write
    // of the whole node, and as a child added to a record that is already there.
    EXPECT_EQ(rook.Refusal(method::Set, {{"path", stats + "/zz"}, {"value", huge}}), Code::TooLarge);
    EXPECT_EQ(rook.Refusal(method::Set, {{"path", stats}, {"value", {{"a", huge}}}}), Code::TooLarge);
    EXPECT_EQ(rook.Refusal(method::Set, {{"path", stats + '/' + key(299) + "/more"}, {"value", huge.at("cards")}}),
              Code::TooLarge);
    // A refused write changes nothing: not even the one aimed at the whole node has replaced the
    // five records.
    EXPECT_EQ(rook.Get(stats).size(), 5);
}

TEST_F(Quotas, AnAccountHoldsAFewNamesAndIsInAFewChatRoomsAtOnce)
{
    m_server.Start({{"namesPerAccount", 2}, {"roomsPerAccount", 3}});
    RawClient& rook = NewAccount();
    const auto set = [&](const std::string& p_path, const Json& p_value) {
        return rook.Refusal(method::Set, {{"path", p_path}, {"value", p_value}});
    };
    EXPECT_EQ(set("usernames/rook", rook.uid), std::nullopt);
    EXPECT_EQ(set("usernames/castle", rook.uid), std::nullopt);
    // The third name is one more than the account may hold, and the refused claim must not leave
    // the name taken.
    EXPECT_EQ(set("usernames/tower", rook.uid), Code::PermissionDenied);
    EXPECT_EQ(rook.Get("usernames/tower"), Json());
    // Giving up one lets it claim another, as the game does on a change of name.
    EXPECT_EQ(set("usernames/rook", nullptr), std::nullopt);
    EXPECT_EQ(set("usernames/tower", rook.uid), std::nullopt);

    // These three places use up the limit, which counts rooms across different parents under chat.
    for (const char* room : {"z/members/general", "z/members/lobby", "y/members/match"})
        EXPECT_EQ(set("chat/" + std::string(room) + '/' + rook.uid, "Tower"), std::nullopt) << room;
    EXPECT_EQ(set("chat/x/members/made-up/" + rook.uid, "Tower"), Code::PermissionDenied);
    // The count of members is kept apart from the members themselves, so it too must be untouched
    // by the refusal.
    EXPECT_EQ(rook.Get("chat/x/members_count/made-up"), Json());
    // Staying in a room is no new place.
    EXPECT_EQ(set("chat/z/members/general/" + rook.uid, "Tower"), std::nullopt);
    // Writing null leaves the room, which frees a place for the one that was refused before.
    EXPECT_EQ(set("chat/z/members/lobby/" + rook.uid, nullptr), std::nullopt);
    EXPECT_EQ(set("chat/x/members/made-up/" + rook.uid, "Tower"), std::nullopt);
}

TEST_F(Quotas, ChatLinesAreShortFewAndOnlyTheNewestAreKept)
{
    m_server.Start({{"chatLinesPerAccount", 3}, {"chatLinesPerAddress", 5}, {"chatLinesKept", 4}});
    RawClient& rook = NewAccount();
    // A line that is too long costs no allowance, since three more are accepted after it.
    EXPECT_EQ(Post(rook, "0", std::string(4000, 'x')), Code::TooLarge);
    for (const char* line : {"1", "2", "3"})
        EXPECT_EQ(Post(rook, line, "Hello"), std::nullopt);
    EXPECT_EQ(Post(rook, "4", "Hello"), Code::TooManyRequests);
    RawClient& wren = NewAccount();
    for (const char* line : {"4", "5"})
        EXPECT_EQ(Post(wren, line, "Hello"), std::nullopt);
    // The two lines of this account and the three of the first make the address's five, so it is
    // refused with one of its own three left.
    EXPECT_EQ(Post(wren, "6", "Hello"), Code::TooManyRequests);

    const Json room = wren.Get("chat/z/messages/general");
    std::vector<std::string> lines;
    for (const auto& [key, line] : room.items())
        lines.push_back(key);
    // Five lines were stored and four are kept, so the oldest, 1, is gone. The refused ones
    // displaced nothing.
    EXPECT_THAT(lines, ElementsAre("2", "3", "4", "5"));
}

TEST_F(Quotas, AWriteOfSeveralChatLinesTakesTheAllowanceForAllOfThemOrForNone)
{
    m_server.Start({{"chatLinesPerAccount", 3}, {"roomsPerAccount", 1}});
    RawClient& rook = NewAccount();
    // Takes the only place in a room that the account may have, so that a second one can be
    // refused below.
    EXPECT_EQ(rook.Refusal(method::Set, {{"path", "chat/z/members/general/" + rook.uid}, {"value", "Name"}}),
              std::nullopt);
    const auto line = [&](std::string p_text) {
        return Json{{"uid", rook.uid},
                    {"username", "Name"},
                    {"avatarid", 0},
                    {"msg", std::move(p_text)},
                    {"timestamp", cloud::ServerTimestamp()}};
    };
    const auto update = [&](const std::string& p_path, const Json& p_children) {
        return rook.Refusal(method::Update, {{"path", p_path}, {"children", p_children}});
    };
    const std::string room = "chat/z/messages/general";
    // Two of the three lines are spent here, which leaves one for all that follows.
    EXPECT_EQ(update(room, {{"a", line("Hello")}, {"b", line("Hello")}}), std::nullopt);

    // Refused whole: more lines than are left, a line too long, or a place in one room too many.
    EXPECT_EQ(update(room, {{"c", line("Hello")}, {"d", line("Hello")}}), Code::TooManyRequests);
    EXPECT_EQ(update(room, {{"e", line("Hello")}, {"f", line(std::string(4000, 'x'))}}), Code::TooLarge);
    // A single update can reach both the members and the messages. The line by itself would be
    // allowed, but it falls together with the place in a second room.
    EXPECT_EQ(update("chat/z", {{"members/hall/" + rook.uid, "Name"}, {"messages/general/g", line("Hello")}}),
              Code::PermissionDenied);

    // None of those cost the line that is left.
    EXPECT_EQ(Post(rook, "h", "Hello"), std::nullopt);
    EXPECT_EQ(Post(rook, "i", "Hello"), Code::TooManyRequests);
    const Json stored = rook.Get(room);
    std::vector<std::string> lines;
    for (const auto& [key, value] : stored.items())
        lines.push_back(key);
    // Of each refused update not even the part that was within its limits has been stored.
    EXPECT_THAT(lines, ElementsAre("a", "b", "h"));
}

TEST_F(Quotas, TheServerDeletesLinesPastTheirRoomsLifetimeByItself)
{
    m_server.Start({{"chatSweepSeconds", 0.05}});
    // The lifetimes are set per room, by its name at the end of the key. The test expects 0 to
    // keep lines for good.
    m_server.Command({"set", "chat_msglifetime_general", "1"});
    m_server.Command({"set", "chat_msglifetime_lasting", "0"});
    RawClient& rook = NewAccount();
    // Posted before the line that is to go, so it is the older of the two. That it outlasts the
    // other is due to its room's lifetime, not to its age.
    EXPECT_EQ(Post(rook, "1", "Stays", "lasting"), std::nullopt);
    EXPECT_EQ(Post(rook, "1", "Goes"), std::nullopt);
    // Nothing but reads is sent from here on, so no later write can be what removes the line.
    EXPECT_TRUE(Await([&] { return rook.Get("chat/z/messages/general").is_null(); }));
    EXPECT_EQ(rook.Get("chat/z/messages/lasting/1/msg"), "Stays");
}

} // namespace
} // namespace tg
