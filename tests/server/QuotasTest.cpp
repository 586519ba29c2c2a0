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

    std::deque<RawClient> m_clients;
};

TEST_F(Quotas, AnalyticsAreLimitedByAccountAndByAddressAndKeptWithinTheirSize)
{
    m_server.Start({{"eventsPerAccount", 2}, {"eventsPerAddress", 4}, {"eventsKiB", 1}});
    const Json event = {{"name", "end_game"},
                        {"parameters", Json::array({Json::array({"scores_total", std::string(400, '7')})})}};
    Json huge = {{"name", "end_game"}, {"parameters", Json::array()}};
    for (int i = 0; i < 25; ++i)
        huge["parameters"].push_back(Json::array({std::to_string(i), std::string(400, '7')}));

    RawClient& player = NewAccount();
    EXPECT_EQ(player.Refusal(method::LogEvent, huge), Code::TooLarge);
    EXPECT_EQ(player.Refusal(method::LogEvent, event), std::nullopt);
    EXPECT_EQ(player.Refusal(method::LogEvent, event), std::nullopt);
    EXPECT_EQ(player.Refusal(method::LogEvent, event), Code::TooManyRequests);
    // Not signed in, from the same address.
    RawClient visitor(m_server.endpoint());
    EXPECT_EQ(visitor.Refusal(method::LogEvent, event), std::nullopt);
    EXPECT_EQ(visitor.Refusal(method::LogEvent, event), Code::TooManyRequests);

    // Three events of some 430 bytes are more than a kilobyte: the oldest goes.
    const std::string kept = m_server.Command({"events"});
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
    EXPECT_EQ(set(rook, home + "/a", std::string(5000, 'x')), std::nullopt);
    EXPECT_EQ(set(rook, home + "/b", std::string(5000, 'x')), Code::TooLarge);
    EXPECT_EQ(rook.Get(home + "/b"), Json());
    EXPECT_EQ(set(rook, home + "/a", std::string(7000, 'x')), std::nullopt);
    EXPECT_EQ(set(rook, "stats/" + rook.uid + "/b", std::string(5000, 'x')), std::nullopt);
    EXPECT_EQ(set(rook, home + "/a", nullptr), std::nullopt);
    EXPECT_EQ(set(rook, home + "/b", 1), std::nullopt);
    EXPECT_EQ(set(rook, home + "/c", 1), Code::TooManyRequests);

    RawClient& wren = NewAccount();
    EXPECT_EQ(set(wren, "users/" + wren.uid + "/a", 1), std::nullopt);
    EXPECT_EQ(set(wren, "users/" + wren.uid + "/a", 2), std::nullopt);
    EXPECT_EQ(set(wren, "users/" + wren.uid + "/a", 3), Code::TooManyRequests);
}

TEST_F(Quotas, ChatLinesAreShortFewAndOnlyTheNewestAreKept)
{
    m_server.Start({{"chatLinesPerAccount", 3}, {"chatLinesPerAddress", 5}, {"chatLinesKept", 4}});
    RawClient& rook = NewAccount();
    EXPECT_EQ(Post(rook, "0", std::string(4000, 'x')), Code::TooLarge);
    for (const char* line : {"1", "2", "3"})
        EXPECT_EQ(Post(rook, line, "Hello"), std::nullopt);
    EXPECT_EQ(Post(rook, "4", "Hello"), Code::TooManyRequests);
    RawClient& wren = NewAccount();
    for (const char* line : {"4", "5"})
        EXPECT_EQ(Post(wren, line, "Hello"), std::nullopt);
    EXPECT_EQ(Post(wren, "6", "Hello"), Code::TooManyRequests);

    const Json room = wren.Get("chat/z/messages/general");
    std::vector<std::string> lines;
    for (const auto& [key, line] : room.items())
        lines.push_back(key);
    EXPECT_THAT(lines, ElementsAre("2", "3", "4", "5"));
}

TEST_F(Quotas, TheServerDeletesLinesPastTheirRoomsLifetimeByItself)
{
    m_server.Start({{"chatSweepSeconds", 0.05}});
    m_server.Command({"set", "chat_msglifetime_general", "1"});
    m_server.Command({"set", "chat_msglifetime_lasting", "0"});
    RawClient& rook = NewAccount();
    EXPECT_EQ(Post(rook, "1", "Stays", "lasting"), std::nullopt);
    EXPECT_EQ(Post(rook, "1", "Goes"), std::nullopt);
    EXPECT_TRUE(Await([&] { return rook.Get("chat/z/messages/general").is_null(); }));
    EXPECT_EQ(rook.Get("chat/z/messages/lasting/1/msg"), "Stays");
}

} // namespace
} // namespace tg
