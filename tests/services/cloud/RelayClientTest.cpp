/*
 * Runs a match maker and relay transports against a live server process and checks what reaches
 * each end. The helpers turn callbacks and polling into plain return values by running engine
 * frames until an answer is there. One test follows a hosted match from its creation to the loss
 * of the server; the other counts the answers to requests made while the server process is stopped
 * by a signal, and resumes it before it needs a real reply.
 */
#include "platform/cloud/App.h"
#include "platform/net/relay/RelayMatchMaker.h"
#include "services/cloud/Cloud.h"
#include "support/ServerTest.h"

#include <csignal>

namespace tg
{
namespace
{

using namespace testing;
using Kind = TransportEvent::Kind;

class RelayClient : public ServerTest
{
protected:
    std::unique_ptr<RelayMatchMaker> MatchMakerAt(const std::string& p_host)
    {
        // 443 is passed even when p_host names a port itself, as "localhost:{0}" does below.
        return std::make_unique<RelayMatchMaker>(Cloud::cloudApp().link, p_host, 443);
    }

    /// The text of the failure, if it is one.
    std::optional<std::string> ListFailure(MatchMaker& p_matchMaker)
    {
        return Outcome<std::optional<std::string>>([&](auto p_done) {
            p_matchMaker.ListMatches(0, 10, "", false, 1, [=](bool p_success, const std::string& p_info, auto&) {
                p_done(p_success ? std::nullopt : std::optional(p_info));
            });
        });
    }

    TransportEvent NextEvent(Transport& p_transport)
    {
        // The condition keeps the batch it polled, so the event returned is the one that ended the
        // wait. Two events in one batch fail the size check, and after a timeout at(0) throws on
        // the empty vector.
        std::vector<TransportEvent> events;
        EXPECT_TRUE(Await([&] { return !(events = p_transport.Poll()).empty(); }));
        EXPECT_THAT(events, SizeIs(1));
        return events.at(0);
    }
};

TEST_F(RelayClient, HostsThroughAnotherNameOfItsServer)
{
    Finish(Cloud::cloudApp().auth.CreateUser({"rook@example.org", "long enough"}));
    const auto matchMaker = MatchMakerAt(Format("localhost:{0}", m_server.endpoint().port));
    const MatchInfo match = Outcome<MatchInfo>([&](auto p_done) {
        matchMaker->CreateMatch("1|Game", 3, "", 1, [=](bool, auto&, const MatchInfo& p_match) { p_done(p_match); });
    });
    ASSERT_NE(match.networkId, 0u);
    const auto host = matchMaker->OpenRelay(match);

    RawClient guest(m_server.endpoint());
    guest.SignUp("wren@example.org");
    const cloud::Json join = {{"id", match.networkId}, {"domain", 1}, {"password", ""}};
    // The join is tried until it is no longer refused, with engine frames run between the tries;
    // the token then comes from a further call.
    ASSERT_TRUE(Await([&] { return !guest.Refusal(cloud::method::JoinMatch, join); }));
    RelayTransport client(m_server.endpoint(), RelayTransport::Role::Guest,
                          guest.Call(cloud::method::JoinMatch, join)["token"].get<std::string>());
    const TransportEvent arrival = NextEvent(*host);
    EXPECT_EQ(arrival.identity, AccountIdentity(guest.uid));
    EXPECT_EQ(NextEvent(client).kind, Kind::Connected);

    const Packet largest(Transport::MAX_PACKET_SIZE, 7);
    host->Send(arrival.link, largest);
    EXPECT_TRUE(NextEvent(client).packet == largest);

    // The loss looks different from each end: the host's transport as a whole fails, while the
    // guest sees its link disconnect.
    m_server.Kill();
    EXPECT_EQ(NextEvent(*host).kind, Kind::Failed);
    EXPECT_EQ(NextEvent(client).kind, Kind::Disconnected);
}

TEST_F(RelayClient, EveryRequestIsAnsweredOnce)
{
    for (const char* nowhere : {"", "no such host"})
        EXPECT_TRUE(ListFailure(*MatchMakerAt(nowhere)));

    const auto matchMaker = MatchMakerAt(m_server.endpoint().ToString());
    EXPECT_EQ(ListFailure(*matchMaker), std::nullopt);

    int answers = 0;
    // A success adds 100 and a failure 1, so the final total of 1 means one failure and no
    // success; a late success would make it 101, a second failure 2.
    const auto count = [&](bool p_success, auto&&...) { answers += p_success ? 100 : 1; };
    kill(m_server.pid(), SIGSTOP);
    // A signal takes effect in its own time. With WUNTRACED this returns once the child has
    // stopped, so the requests below surely meet a silent server.
    waitpid(m_server.pid(), nullptr, WUNTRACED);
    // This match maker is a temporary, destroyed at the end of the statement while its request is
    // still open.
    MatchMakerAt(m_server.endpoint().ToString())->MatchExists({1, 1}, count);
    // With its patience emptied, the next request gives up while the server is still stopped. The
    // old value goes back before the last listing, which needs a real answer.
    const auto patience = std::exchange(matchMaker->m_patience, {});
    matchMaker->MatchExists({1, 1}, count);
    EXPECT_TRUE(Await([&] { return answers > 0; }));
    kill(m_server.pid(), SIGCONT);

    // Answers come in order, so the two late ones have been and gone by now.
    matchMaker->m_patience = patience;
    EXPECT_EQ(ListFailure(*matchMaker), std::nullopt);
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace tg
