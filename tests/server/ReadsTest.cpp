#include "support/ServerTest.h"

namespace tg
{
namespace
{

using cloud::Json;
namespace method = cloud::method;

using Reads = ServerTest;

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
        Json children;
        for (int leaf = 0; leaf < 500; ++leaf)
            children[std::to_string(leaf)] = std::string(200, 'x');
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

} // namespace
} // namespace tg
