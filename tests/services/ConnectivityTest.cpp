#include "services/connectivity/Connectivity.h"
#include "platform/cloud/App.h"
#include "services/cloud/Cloud.h"
#include "support/ServerTest.h"

namespace tg
{
namespace
{

using enum Connectivity::ConnectivityState;
using Status = ReachabilityChecker::Status;

/// Gives its verdict a frame after it is asked.
struct ScriptedChecker final : ReachabilityChecker
{
    bool IsReachable() const override { return true; }

    void ForceReverification() override
    {
        ++probes;
        SetStatus(Status::PendingVerification);
    }

    void Update() override
    {
        if (status() == Status::PendingVerification)
            SetStatus(verdict);
    }

    Status verdict = Status::Mismatch;
    int probes = 0;
};

using ConnectivityWatch = EngineTest;

TEST_F(ConnectivityWatch, WithoutAServerThereIsNone)
{
    Node::Create("Connectivity").Add<Connectivity>();
    EXPECT_EQ(Connectivity::state(), NoConnectivity);
}

TEST_F(ConnectivityWatch, ProbesEverySecondUntilVerifiedAndThenEveryFifteen)
{
    Node& node = Node::Create("Connectivity");
    auto& checker = node.Add<ScriptedChecker>();
    node.Add<Connectivity>();
    RunFor(2.5);
    EXPECT_EQ(checker.probes, 3);
    EXPECT_EQ(Connectivity::state(), NoConnectivity);

    checker.verdict = Status::NetVerified;
    RunFor(15);
    EXPECT_EQ(checker.probes, 4);
    std::vector<Connectivity::ConnectivityState> states;
    Connectivity::OnConnectivityChanged().Add(
        [&](Connectivity::ConnectivityState p_state) { states.push_back(p_state); });
    RunFor(2);
    EXPECT_EQ(checker.probes, 5);

    Engine::Current().NotifyPause(false);
    RunFor(1);
    EXPECT_THAT(states, testing::ElementsAre(UnknownConnectivity, FullConnectivity));
}

using ConnectivityOfAServer = ServerTest;

TEST_F(ConnectivityOfAServer, FollowsItGoingAwayAndComingBack)
{
    Node::Create("Connectivity").Add<Connectivity>();
    ASSERT_TRUE(Await([] { return Connectivity::state() == FullConnectivity; }));
    m_server.Kill();
    ASSERT_TRUE(Await([] { return Connectivity::state() == NoConnectivity; }));
    m_server.Start();
    ASSERT_TRUE(Await([] { return Connectivity::state() == FullConnectivity; }));
}

TEST_F(ConnectivityOfAServer, ACertificateOfAnotherIssuerOrForAnotherNameIsRefused)
{
    const TemporaryFolder folder;
    const ServerProcess stranger(folder.Path());
    const cloud::Endpoint server = m_server.endpoint();
    // "127.1" reaches the same port, but is not among the certificate's names.
    for (const cloud::Endpoint& attempt : {cloud::Endpoint{server.host, server.port, ""},
                                           {server.host, server.port, stranger.endpoint().caFile},
                                           {"127.1", server.port, server.caFile}})
    {
        Restart();
        Configuration::Override("server", attempt.ToString());
        Configuration::Override("caFile", attempt.caFile);
        Node::Create("Connectivity").Add<Connectivity>();
        EXPECT_TRUE(Finish(Cloud::cloudApp().link.Call(cloud::method::Time)).FailedWith(cloud::Code::UntrustedServer));
        EXPECT_EQ(Connectivity::state(), NoConnectivity);
    }
}

} // namespace
} // namespace tg
