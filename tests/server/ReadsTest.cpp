#include "support/ServerTest.h"

namespace tg
{
namespace
{

using cloud::Json;
namespace method = cloud::method;

using Reads = ServerTest;

// Reads run on threads of their own and may answer after later requests; what they answer must not move with them.
TEST_F(Reads, AReadAnswersTheNodeAsItStoodWhenItWasAsked)
{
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

    for (int round = 0; round < 20; ++round)
    {
        client.Send(method::Get, {{"path", heap}});
        client.Send(method::Set, {{"path", heap + "/0/0"}, {"value", round}});
        std::map<int, Json> answers;
        for (int i = 0; i < 2; ++i)
        {
            const Json answer = client.Answer();
            ASSERT_TRUE(answer["id"].is_number()) << answer.dump().substr(0, 200);
            answers.emplace(answer["id"].get<int>(), answer);
        }
        const Json& read = answers.begin()->second;
        ASSERT_EQ(read["result"], before) << "round " << round;
        before["0"]["0"] = round;
    }
}

} // namespace
} // namespace tg
