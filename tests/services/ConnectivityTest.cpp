/*
 * Checks how the connectivity state and the cloud link react to servers that are absent, wrong,
 * dropping or returning. The first tests feed the watch from a scripted checker that needs no
 * network; the others use real server processes or a plain socket on loopback. The link tests
 * count openings and closings through the link's events, and two equal counts mean that no attempt
 * is under way. Numbers of attempts are compared with ranges, because the waits between them are
 * spread at random.
 */
#include "services/connectivity/Connectivity.h"
#include "platform/cloud/App.h"
#include "services/cloud/Cloud.h"
#include "support/ServerTest.h"

#include <netinet/in.h>
#include <poll.h>
#include <thread>

namespace tg
{
namespace
{

using namespace testing;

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
        // Acts on a pending request alone, so a new verdict shows only after the next probe.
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
    // Unverified, the probes fall at about 0, 1 and 2 seconds, which makes three within 2.5.
    EXPECT_EQ(checker.probes, 3);
    EXPECT_EQ(Connectivity::state(), NoConnectivity);

    checker.verdict = Status::NetVerified;
    RunFor(15);
    // The fourth probe, at about 3 seconds, is verified. The next is due 15 seconds later, at
    // about 18, and the clock is now at 17.5.
    EXPECT_EQ(checker.probes, 4);
    std::vector<Connectivity::ConnectivityState> states;
    // Added after the first verification, so the list holds only what changes from here on.
    Connectivity::OnConnectivityChanged().Add(
        [&](Connectivity::ConnectivityState p_state) { states.push_back(p_state); });
    RunFor(2);
    EXPECT_EQ(checker.probes, 5);

    // The return from a pause makes the state unknown until a new probe is answered. The list
    // begins with that change, so the verified fifth probe reported none.
    Engine::Current().NotifyPause(false);
    RunFor(1);
    EXPECT_THAT(states, testing::ElementsAre(UnknownConnectivity, FullConnectivity));
}

using ConnectivityOfAServer = ServerTest;

/// Answers every connection on a loopback port in plain HTTP, as a web server put in the game server's place would.
class PlainHttpServer
{
public:
    PlainHttpServer()
    {
        // The port is left at zero, so the system picks a free one, and getsockname writes it back
        // into the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Each call returns zero on success, so the chain runs in order and stops at the first
        // failure, whose errno is thrown. A socket that could not be created fails at bind.
        if (bind(m_listener, generic, size) || listen(m_listener, 16) || getsockname(m_listener, generic, &size))
            throw std::system_error(errno, std::generic_category(), "No plain HTTP server");
        m_port = ntohs(address.sin_port);
        // Started last, since the thread uses the listener at once.
        m_thread = std::jthread([this](const std::stop_token& p_stop) { Serve(p_stop); });
    }

    ~PlainHttpServer()
    {
        // The thread must have ended before the listener is closed, or it could poll a descriptor
        // that is closed or already reused.
        m_thread.request_stop();
        m_thread.join();
        close(m_listener);
    }

    PlainHttpServer(const PlainHttpServer&) = delete;
    PlainHttpServer& operator=(const PlainHttpServer&) = delete;

    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }
    int Connections() const { return m_connections; }

private:
    void Serve(const std::stop_token& p_stop)
    {
        while (!p_stop.stop_requested())
        {
            pollfd waiting{.fd = m_listener, .events = POLLIN};
            // The 20 ms limit lets the loop notice a stop request when nobody connects. A timeout
            // and an error both lead back to that check.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            pollfd hello{.fd = client, .events = POLLIN};
            char request[4096];
            // Waits up to a second for the client's first bytes and discards them. Closing with
            // unread bytes could reset the connection and lose the answer.
            if (poll(&hello, 1, 1000) > 0) [[maybe_unused]]
                const auto ignored = recv(client, request, sizeof request, 0);
            constexpr std::string_view ANSWER =
                "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            // Without MSG_NOSIGNAL, a client that has already hung up would raise SIGPIPE and end
            // the test process.
            [[maybe_unused]] const auto sent = send(client, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL);
            close(client);
            // Counted after the close, so the client may see its link closed before the count
            // rises. A reader has to wait for the number.
            ++m_connections;
        }
    }

    int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::uint16_t m_port = 0;
    // Written by the serving thread and read by the test.
    std::atomic<int> m_connections = 0;
    std::jthread m_thread;
};

TEST_F(ConnectivityOfAServer, AServerThatSpeaksPlainHttpIsTriedLessAndLessOftenUnlessThePlayerAsks)
{
    const PlainHttpServer impostor;
    Restart();
    Configuration::Override("server", impostor.Address());
    Configuration::Override("caFile", m_server.endpoint().caFile);
    cloud::App& app = Cloud::cloudApp();
    int opened = 0;
    int closed = 0;
    app.link.OnOpening.Add([&] { ++opened; });
    app.link.OnClosed.Add([&](const cloud::Error&) { ++closed; });
    Node::Create("Connectivity").Add<Connectivity>();
    // Runs frames until the clock has moved on by the given seconds, and lets any attempt finish
    // after each frame. Returns how many attempts began in that time.
    const auto attemptsWithin = [&](double p_seconds) {
        const int before = opened;
        for (const double end = m_clock->Seconds() + p_seconds; m_clock->Seconds() < end;)
        {
            Frames();
            EXPECT_TRUE(Await([&] { return closed == opened; }));
        }
        return opened - before;
    };

    // The connectivity watch asks every second, but the waits double: about 0, 0.5, 1, 2, 4, 8 and 16 seconds.
    EXPECT_THAT(attemptsWithin(20), AllOf(Ge(3), Le(8)));
    // The count is dropped: this stretch only lets the waits grow to their longest. After it, 120
    // seconds hold 4 attempts at 30 seconds apart and 8 at 15, the shortest spread wait.
    attemptsWithin(120);
    // They never exceed half a minute, and are spread by up to half.
    EXPECT_THAT(attemptsWithin(120), AllOf(Ge(4), Le(8)));
    EXPECT_TRUE(Await([&] { return impostor.Connections() == opened; }));

    const int before = opened;
    app.auth.SignIn({"rook@example.org", "long enough"});
    // No frame has run since the call, so the sign-in itself opened the link without waiting its
    // turn.
    EXPECT_EQ(opened, before + 1);
    EXPECT_TRUE(Await([&] { return closed == opened; }));
}

TEST_F(ConnectivityOfAServer, AServerThatAnswersAndThenDropsTheLinkIsTriedLessAndLessOftenUntilALinkLasts)
{
    // Its allowance covers the time check that opens a link, and not one request more.
    m_server.Start({{"requestsPerSecond", 0.15}});
    cloud::Link& link = Cloud::cloudApp().link;
    int opened = 0;
    int closed = 0;
    link.OnOpening.Add([&] { ++opened; });
    link.OnClosed.Add([&](const cloud::Error&) { ++closed; });
    // Waits until the attempt under way either connects or closes, and tells which.
    const auto answered = [&] {
        return Await([&] { return link.IsConnected() || closed == opened; }) && link.IsConnected();
    };
    // Spends one request more than the allowance, then waits for the link to close. The call's own
    // result does not matter.
    const auto dropped = [&] {
        [[maybe_unused]] const auto ignored = Finish(link.Call(cloud::method::Time));
        return Await([&] { return closed == opened; });
    };

    // The limit of 30 attempts ends the loop early if the link were redialled without waits, and
    // the count below would then fail.
    for (const double end = m_clock->Seconds() + 60; m_clock->Seconds() < end && opened < 30;)
    {
        Frames();
        if (opened > closed && answered())
        {
            ASSERT_TRUE(dropped());
        }
    }
    // About 0, 0.5, 1, 2, 4, 8, 16 and 30 seconds apart, spread by up to half.
    EXPECT_THAT(opened, AllOf(Ge(6), Le(10)));

    // A link that lasted is dialled again at once when it drops.
    ASSERT_TRUE(RunUntil([&] { return opened > closed; }, 31));
    ASSERT_TRUE(answered());
    // Earlier links were dropped as soon as they were answered. Eleven seconds are enough for this
    // one to count as lasting, so the waits start over and a single frame redials.
    RunFor(11);
    ASSERT_TRUE(dropped());
    const int before = opened;
    Frames();
    EXPECT_EQ(opened, before + 1);
}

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
    // A second server with a folder of its own, whose CA file did not issue the first server's
    // certificate.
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
        // The code tells a server that was reached but not trusted from one that could not be
        // reached. The three attempts have no CA file, another issuer's, and the right one with a
        // wrong name.
        EXPECT_TRUE(Finish(Cloud::cloudApp().link.Call(cloud::method::Time)).FailedWith(cloud::Code::UntrustedServer));
        EXPECT_EQ(Connectivity::state(), NoConnectivity);
    }
}

} // namespace
} // namespace tg
