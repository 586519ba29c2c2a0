#include "support/ServerTest.h"

namespace tg
{
namespace
{

using cloud::Json;
namespace method = cloud::method;

using Reads = ServerTest;

/// So many leaves of so many bytes each, keyed by their number as the format spells it.
Json Leaves(int p_count, std::size_t p_bytes, const char* p_key = "{0}")
{
    Json leaves;
    for (int leaf = 0; leaf < p_count; ++leaf)
        leaves[Format(p_key, leaf)] = std::string(p_bytes, 'x');
    return leaves;
}

// Reads run on threads of their own and may finish after later requests; neither their answers nor what they say may
// move with them.
TEST_F(Reads, AReadIsAnsweredInTurnWithTheNodeAsItStoodWhenItWasAsked)
{
    m_server.Start({{"ownNodeKiB", 4096}});
    RawClient client(m_server.endpoint());
    client.SignUp("rook@example.org");
    const std::string heap = "users/" + client.uid + "/heap";
    Json before;
    for (int part = 0; part < 4; ++part)
    {
        const Json children = Leaves(500, 200);
        client.Call(method::Update, {{"path", heap + '/' + std::to_string(part)}, {"children", children}});
        before[std::to_string(part)] = children;
    }

    // A listener's notice of the write comes after the read that was asked before it, never between.
    client.Call(method::Listen, {{"path", heap + "/0/0"}, {"listener", 1}});
    const auto heardOf = [&](int p_round) {
        return std::ranges::any_of(client.notices, [&](const Json& p_notice) {
            return p_notice.dump().find(Format("\"value\":{0}", p_round)) != std::string::npos;
        });
    };
    for (int round = 0; round < 20; ++round)
    {
        client.Send(method::Get, {{"path", heap}});
        client.Send(method::Set, {{"path", heap + "/0/0"}, {"value", round}});
        const Json read = client.Answer();
        ASSERT_FALSE(heardOf(round)) << "round " << round;
        const Json written = client.Answer();
        ASSERT_LT(read["id"], written["id"]) << "round " << round;
        ASSERT_EQ(read["result"], before) << "round " << round;
        before["0"]["0"] = round;
    }
}

// A first value is read as any read is, while the peer's later requests go on: a change that comes meanwhile is told
// after it, and not at all when it cannot be read.
TEST_F(Reads, WhatChangesWhileAFirstValueIsReadIsToldAfterItOrNotAtAll)
{
    m_server.Start({{"readKiB", 64}});
    RawClient client(m_server.endpoint());
    client.SignUp("rook@example.org");
    const std::string node = "users/" + client.uid + "/node";
    const Json children = Leaves(200, 1000, "{0:D3}");
    client.Call(method::Update, {{"path", node}, {"children", children}});

    // Too large: the child written behind it must not reach a listener that never was.
    client.Send(method::Listen, {{"path", node}, {"listener", 1}});
    client.Send(method::Set, {{"path", node + "/000"}, {"value", "changed"}});
    EXPECT_EQ(client.Answer()["error"], cloud::Code::TooLarge);
    EXPECT_EQ(client.Answer()["result"], Json());
    client.Call(method::Update, {{"path", node}, {"children", {{"001", "again"}}}});
    EXPECT_EQ(client.notices, std::vector<Json>());

    // Within bounds: its value first, then the change, and each answer in turn.
    client.Send(method::Listen, {{"path", node}, {"listener", 2}, {"query", {{"limit", 3}}}});
    client.Send(method::Set, {{"path", node + "/000"}, {"value", "last"}});
    const Json listened = client.Answer();
    const Json written = client.Answer();
    EXPECT_EQ(listened["id"].get<int>() + 1, written["id"]);
    ASSERT_EQ(client.notices.size(), 2u);
    EXPECT_EQ(client.notices[0]["args"]["value"],
              Json({{"000", "changed"}, {"001", "again"}, {"002", std::string(1000, 'x')}}));
    EXPECT_EQ(client.notices[1]["args"]["value"]["000"], "last");
}

// A listener is told what a read with its query would give, although the node is read once for all the listeners.
TEST_F(Reads, AListenerWithAQueryIsToldWhatItsReadWouldGive)
{
    m_server.Start();
    RawClient client(m_server.endpoint());
    client.SignUp("rook@example.org");
    const std::string node = "users/" + client.uid + "/scores";
    Json children;
    for (int n = 0; n < 12; ++n)
        children[Format("k{0:D2}", n)] = {{"t", (n * 7) % 5}, {"name", "x"}};
    children["plain"] = 3;
    children["other"] = {{"name", "no rank"}};
    client.Call(method::Update, {{"path", node}, {"children", children}});

    const std::vector<Json> queries = {
        {{"limit", 1}},
        {{"limit", 3}, {"orderBy", "t"}},
        {{"orderBy", "t"}, {"startAt", 2}},
        {{"orderBy", "t"}, {"startAt", 1}, {"endAt", 3}, {"endKey", "k05"}},
        {{"orderBy", "t"}, {"endAt", 2}, {"limit", 4}},
        {{"orderBy", "name"}, {"limit", 2}},
        {{"limit", 0}},
    };
    for (std::size_t n = 0; n < queries.size(); ++n)
        client.Call(method::Listen, {{"path", node}, {"listener", n}, {"query", queries[n]}});

    // What each listener knows: a whole value, or the children that changed.
    std::vector<Json> known(queries.size());
    const auto hear = [&] {
        for (const Json& notice : std::exchange(client.notices, {}))
        {
            if (notice["notice"] != cloud::notice::Changed)
                continue;
            Json& value = known.at(notice["args"]["listener"].get<std::size_t>());
            if (notice["args"].contains("value"))
                value = notice["args"]["value"];
            const Json children = notice["args"].value("children", Json::object());
            for (const auto& [key, child] : children.items())
                child.is_null() ? void(value.is_object() && value.erase(key)) : void(value[key] = child);
            if (value.is_object() && value.empty())
                value = nullptr;
        }
    };
    hear();
    for (const Json& edit : {Json{{"k03", {{"t", 0}}}}, Json{{"k00", nullptr}, {"a", {{"t", 2.5}}}}, Json{{"k11", 9}}})
    {
        client.Call(method::Update, {{"path", node}, {"children", edit}});
        hear();
        for (std::size_t n = 0; n < queries.size(); ++n)
            EXPECT_EQ(known[n], client.Call(method::Get, {{"path", node}, {"query", queries[n]}}))
                << queries[n] << " after " << edit;
    }
}

} // namespace
} // namespace tg
