/*
 * Plays matches against a running server as its clients would: a player signs up, gets an
 * admission by creating or joining a match, and presents it on a relay, whose first frame tells it
 * its link. The fixture carries hosts and guests through these steps, and the tests then send and
 * read single frames. Frames are read strictly in order, so seating a guest also reads the host's
 * notice of it; one left unread would turn up in a later expectation. Tests that need other limits
 * start the server with them before they make any player.
 */
#include "common/RawRelay.h"
#include "framework/io/IO.h"
#include "support/ServerTest.h"

#include <deque>

namespace tg
{
namespace
{

using namespace testing;
using cloud::Code;
using cloud::Json;
using Frame = RawRelay::Frame;
using enum cloud::RelayFrame::Kind;
namespace method = cloud::method;

// Matches are made and looked up under this domain unless a test changes it; the next number up
// stands for a foreign domain in the listing test.
constexpr int MATCH_DOMAIN = 4353;

class MatchMaking : public ServerTest
{
protected:
    /// A user, who is in at most one match.
    struct Player : RawClient
    {
        using RawClient::RawClient;

        // The answer to CreateMatch or JoinMatch, which the relay is opened with. A host's also
        // holds the id by which other requests name its match, and a guest's the ticket that lets
        // it join again.
        Json admission;
        // Empty until Enter fills it. Resetting it is how a test drops the player's connection.
        std::optional<RawRelay> relay;
        // The number under which the relay knows this player, taken from its own Joined frame; it
        // stays 0 until then.
        int link = 0;
    };

    Player& NewPlayer()
    {
        Player& player = m_players.emplace_back(m_server.endpoint());
        player.SignUp(std::to_string(m_players.size()) + "@example.org");
        return player;
    }

    // A change replaces the setting of the same key, and a key that is not among them is added,
    // which is how a test sends a setting that the server does not know.
    static Json Settings(const Json& p_changes = Json::object())
    {
        Json settings = {{"domain", MATCH_DOMAIN}, {"name", "1|Game"}, {"size", 3}, {"password", ""}};
        settings.update(p_changes);
        return settings;
    }

    // One body serves joining, asking, unlisting and destroying alike. Its "listed" is false, so
    // SetMatchListed with it takes the match off the list. The host must have its admission
    // already.
    static Json MatchOf(const Player& p_host, const std::string& p_password = "")
    {
        return {{"id", p_host.admission["id"]}, {"domain", MATCH_DOMAIN}, {"password", p_password}, {"listed", false}};
    }

    void Enter(Player& p_player, const char* p_target)
    {
        // The value() throws when the relay closes instead of greeting the player, so a refused
        // admission ends the test here. An earlier relay of the player is replaced.
        const auto [kind, link, body] =
            p_player.relay.emplace(m_server.endpoint(), p_target, p_player.admission).Next().value();
        EXPECT_EQ(kind, Joined);
        p_player.link = link;
    }

    Player& NewHost(const Json& p_changes = Json::object())
    {
        Player& host = NewPlayer();
        host.admission = host.Call(method::CreateMatch, Settings(p_changes));
        Enter(host, cloud::RELAY_HOST_TARGET);
        return host;
    }

    // The host's relay must have no unread frames when this is called, since its very next one has
    // to be the notice of this guest.
    Player& NewGuest(Player& p_host, const std::string& p_password = "")
    {
        Player& guest = NewPlayer();
        guest.admission = guest.Call(method::JoinMatch, MatchOf(p_host, p_password));
        Enter(guest, cloud::RELAY_GUEST_TARGET);
        EXPECT_EQ(p_host.relay->Next(), Frame(Joined, guest.link, guest.uid));
        return guest;
    }

    // Gives the message rather than the code of the refusal, and an empty string when the answer
    // has none, so an accepted join fails a comparison with any expected text.
    static std::string JoinRefusal(Player& p_player, const Json& p_match)
    {
        p_player.Send(method::JoinMatch, p_match);
        return p_player.Answer().value("message", "");
    }

    /// As a visitor who is not signed in sees them.
    std::vector<std::string> List(const Json& p_changes = Json::object())
    {
        Json request = {{"domain", MATCH_DOMAIN}, {"name", ""}, {"publicOnly", false}, {"page", 0}, {"pageSize", 10}};
        request.update(p_changes);
        std::vector<std::string> lines;
        // A private match of three places with only its host in it reads "Weirgate 1/3 locked".
        for (const Json& match : RawClient(m_server.endpoint()).Call(method::ListMatches, request))
            lines.push_back(Format("{0} {1}/{2}{3}", match["name"].get<std::string>(), match["players"].get<int>(),
                                   match["size"].get<int>(), match["private"] ? " locked" : ""));
        return lines;
    }

    // A deque, because tests hold references to earlier players while more are added; a vector
    // would move them as it grows.
    std::deque<Player> m_players;
};

TEST_F(MatchMaking, ListsByDomainAndNameInPagesWithFullMatchesLast)
{
    // The full match is created first, so its last place in the list cannot come from the order of
    // creation.
    NewGuest(NewHost({{"name", "Weir"}, {"size", 2}}));
    NewHost({{"name", "Weirgate"}, {"password", "eel"}});
    NewGuest(NewHost({{"name", "Quay"}}));
    NewHost({{"name", "Elsewhere"}, {"domain", MATCH_DOMAIN + 1}});
    // This host never opens its relay, and its match must be missing from every list below.
    NewPlayer().Call(method::CreateMatch, Settings({{"name", "Its host has yet to connect"}}));

    EXPECT_THAT(List(), ElementsAre("Weirgate 1/3 locked", "Quay 2/3", "Weir 2/2"));
    EXPECT_THAT(List({{"publicOnly", true}}), ElementsAre("Quay 2/3", "Weir 2/2"));
    EXPECT_THAT(List({{"name", "Weir"}}), ElementsAre("Weirgate 1/3 locked", "Weir 2/2"));
    // Pages count from 0: with two matches to a page, page 1 starts at the third, which is Weir.
    EXPECT_THAT(List({{"pageSize", 2}, {"page", 1}}), ElementsAre("Weir 2/2"));
    // This page number times the page size of 10 is far beyond an int, and must still give an
    // empty page.
    EXPECT_THAT(List({{"page", INT_MAX}}), IsEmpty());
}

TEST_F(MatchMaking, RefusesWhatNoGameWouldCreate)
{
    EXPECT_EQ(RawClient(m_server.endpoint()).Refusal(method::CreateMatch, Settings()), Code::NotSignedIn);
    m_server.Start({{"newMatchesPerAccount", 1}});
    Player& player = NewPlayer();
    // Each change spoils one setting. All six attempts are refused before the proper one, which
    // still succeeds with an allowance of a single new match, so they have cost nothing.
    for (const Json& change : {Json{{"size", 8}}, Json{{"size", -1}}, Json{{"domain", 1e30}}, Json{{"name", 5}},
                               Json{{"name", std::string(600, 'x')}}, Json{{"pass", "invented"}}})
        EXPECT_NE(player.Refusal(method::CreateMatch, Settings(change)), std::nullopt) << change;
    player.Call(method::CreateMatch, Settings());
    EXPECT_EQ(player.Refusal(method::CreateMatch, Settings()), Code::TooManyRequests);
}

TEST_F(MatchMaking, APrivateMatchTakesItsPasswordOrTheAccountsOwnTicket)
{
    m_server.Start({{"wrongMatchPasswords", 3}});
    Player& host = NewHost({{"password", "secret of the weir"}, {"size", 4}});
    Player& guest = NewGuest(host, "secret of the weir");
    const std::string ticket = guest.admission["ticket"];
    EXPECT_THAT(ticket, Not(HasSubstr("secret")));
    // With the ticket in place of the password, the guest that it was issued to is let in again.
    guest.Call(method::JoinMatch, MatchOf(host, ticket));

    Player& stranger = NewPlayer();
    // Three wrong guesses use up the limit of 3, the first of them being the guest's ticket, which
    // is worth nothing to another account. After that even the right password is turned away.
    for (const std::string& guess : {ticket, std::string(), std::string("secret")})
        EXPECT_EQ(JoinRefusal(stranger, MatchOf(host, guess)), cloud::refusal::WRONG_PASSWORD);
    EXPECT_EQ(stranger.Refusal(method::JoinMatch, MatchOf(host, "secret of the weir")), Code::TooManyRequests);
    // The ticket is bound to its match as well: the same guest cannot use it on another one.
    EXPECT_EQ(JoinRefusal(guest, MatchOf(NewHost({{"password", "another"}}), ticket)), cloud::refusal::WRONG_PASSWORD);

    // The password must not stand as readable text in the files of the server's folder; its
    // opening words are enough to find it.
    for (const auto& entry : std::filesystem::directory_iterator(m_server.Folder()))
        EXPECT_EQ(IO::ReadFileToString(entry).value_or("").find("secret of"), std::string::npos) << entry;
}

TEST_F(MatchMaking, AnAccountHasOneSlotWhichIsFreedWhenItsGuestGoes)
{
    Player& host = NewHost();
    Player& guest = NewGuest(host);
    Player& expected = NewPlayer();
    // A join alone holds a place, without a connection: host, guest and this player fill the
    // three, so the next one finds the match full.
    expected.Call(method::JoinMatch, MatchOf(host));
    Player& late = NewPlayer();
    EXPECT_EQ(JoinRefusal(late, MatchOf(host)), cloud::refusal::MATCH_FULL);

    // The guest is back before its old connection has been missed.
    RawRelay again(m_server.endpoint(), cloud::RELAY_GUEST_TARGET, guest.Call(method::JoinMatch, MatchOf(host)));
    // The host hears that the old link has left before it hears of the new one, so it never sees
    // the same account on two links at once.
    EXPECT_EQ(host.relay->Next(), Frame(Left, guest.link, ""));
    const auto [kind, link, uid] = host.relay->Next().value();
    EXPECT_EQ(uid, guest.uid);
    EXPECT_NE(link, guest.link);
    EXPECT_EQ(guest.relay->Next(), Frame(Left, guest.link, ""));
    EXPECT_THAT(List(), ElementsAre("1|Game 3/3"));

    host.relay->Send(Left, link);
    // Reads until the relay of the removed guest closes. Without this wait the next guest might
    // ask for the place before it is free.
    while (again.Next())
        ;
    Player& next = NewGuest(host);
    next.relay.reset();
    EXPECT_EQ(host.relay->Next(), Frame(Left, next.link, ""));
    // The two are the host and the player that joined without connecting.
    EXPECT_THAT(List(), ElementsAre("1|Game 2/3"));
}

TEST_F(MatchMaking, OnlyItsHostUnlistsOrDestroysAMatch)
{
    Player& host = NewHost();
    Player& guest = NewGuest(host);
    for (const char* request : {method::SetMatchListed, method::DestroyMatch})
        EXPECT_EQ(guest.Refusal(request, MatchOf(host)), Code::PermissionDenied);

    // Unlisting only hides the match: it still exists, and whoever knows its id can join it.
    host.Call(method::SetMatchListed, MatchOf(host));
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_EQ(guest.Call(method::MatchExists, MatchOf(host)), true);
    NewGuest(host);

    host.Call(method::DestroyMatch, MatchOf(host));
    EXPECT_EQ(guest.Call(method::MatchExists, MatchOf(host)), false);
    EXPECT_EQ(JoinRefusal(guest, MatchOf(host)), cloud::refusal::MATCH_UNAVAILABLE);
    // Destroying the match leaves its open connections alone, so the host can still send. What it
    // sent before it hung up must reach the guest ahead of the Left frame and the close.
    host.relay->Send(Data, guest.link, "farewell");
    host.relay.reset();
    EXPECT_EQ(guest.relay->Next(), Frame(Data, guest.link, "farewell"));
    EXPECT_EQ(guest.relay->Next(), Frame(Left, guest.link, ""));
    EXPECT_EQ(guest.relay->Next(), std::nullopt);
}

TEST_F(MatchMaking, AGuestSpeaksOnlyToItsHostAndOnlyAsItself)
{
    Player& host = NewHost({{"size", 7}});
    Player& honest = NewGuest(host);
    Player& liar = NewGuest(host);
    // The frame names the link of the honest guest, but the host gets it under the link of its
    // real sender.
    liar.relay->Send(Data, honest.link, "mine");
    EXPECT_EQ(host.relay->Next(), Frame(Data, liar.link, "mine"));

    // A guest may send neither a Left frame, nor bytes that make no frame, nor a message of
    // 300,000 bytes. Each costs the sender its connection, so every round needs a new guest, and
    // the place it leaves is free for the next.
    for (const std::string& nonsense : {cloud::RelayFrame{Left, honest.link}.ToMessage(), std::string("\x02"),
                                        std::string("\xff....."), std::string(300'000, '\x02')})
    {
        Player& rogue = NewGuest(host);
        rogue.relay->channel.Send(nonsense);
        EXPECT_EQ(host.relay->Next(), Frame(Left, rogue.link, ""));
    }

    // No guest has link 999. The frame is dropped without harm to the host's connection, as the
    // arrival of the next one shows.
    host.relay->Send(Data, 999, "to nobody");
    host.relay->Send(Data, honest.link, "still here");
    EXPECT_EQ(honest.relay->Next(), Frame(Data, honest.link, "still here"));
}

TEST_F(MatchMaking, ATokenOpensOneDoorOnce)
{
    Player& host = NewHost();
    Player& guest = NewGuest(host);
    const Json unused = NewPlayer().Call(method::JoinMatch, MatchOf(host));
    // In turn: a guest's token at the host's door, the tokens that host and guest have already
    // used, and an empty one. Each relay closes without a first frame.
    for (const auto& [target, admission] : {std::pair{cloud::RELAY_HOST_TARGET, unused},
                                            {cloud::RELAY_HOST_TARGET, host.admission},
                                            {cloud::RELAY_GUEST_TARGET, guest.admission},
                                            {cloud::RELAY_GUEST_TARGET, Json{{"token", ""}}}})
        EXPECT_EQ(RawRelay(m_server.endpoint(), target, admission).Next(), std::nullopt) << target;

    // The match ends with its host, and a token issued for it then opens nothing, though no guest
    // ever entered with it.
    host.relay.reset();
    EXPECT_EQ(guest.relay->Next(), Frame(Left, guest.link, ""));
    EXPECT_EQ(RawRelay(m_server.endpoint(), cloud::RELAY_GUEST_TARGET, unused).Next(), std::nullopt);
    EXPECT_THAT(List(), IsEmpty());
}

TEST_F(MatchMaking, APlaceThatIsNeverTakenIsFreedHoweverOftenItIsAskedFor)
{
    constexpr double ADMISSION_SECONDS = 1;
    // Without the limit on joins that never connect, which would end the squatter's joins by itself.
    m_server.Start({{"admissionSeconds", ADMISSION_SECONDS}, {"unconnectedJoinsPerAccount", 100'000}});
    Player& host = NewHost({{"size", 2}});
    Player& squatter = NewPlayer();
    // This join fills the match of two, although the squatter never connects.
    squatter.Call(method::JoinMatch, MatchOf(host));

    // Joining again keeps a place only as long as the first join did, so a newcomer that keeps trying gets it.
    Player& newcomer = NewPlayer();
    bool seated = false;
    // Twenty times the life of an admission, so that a place that is never freed fails the test
    // instead of keeping it running for ever.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(20 * ADMISSION_SECONDS);
    for (int attempt = 1; !seated && std::chrono::steady_clock::now() < end; ++attempt)
    {
        seated = newcomer.Refusal(method::JoinMatch, MatchOf(host)) == std::nullopt;
        // The squatter asks again at every tenth attempt. If that renewed its place, the newcomer
        // would never be seated.
        if (attempt % 10 == 0)
            squatter.Refusal(method::JoinMatch, MatchOf(host));
    }
    EXPECT_TRUE(seated);
}

TEST_F(MatchMaking, JoinsThatNeverConnectAreLimitedByAccountAndByAddress)
{
    m_server.Start({{"unconnectedJoinsPerAccount", 2}, {"unconnectedJoinsPerAddress", 3}});
    Player& host = NewHost({{"size", 7}});
    Player& other = NewHost({{"size", 7}});
    Player& third = NewHost({{"size", 7}});
    // Those who connect owe nothing.
    Player& guest = NewGuest(host);
    // Reading the first frame makes sure that the server has admitted the connection before it is
    // dropped, so that the join counts as connected.
    for (int again = 0; again < 3; ++again)
        RawRelay(m_server.endpoint(), cloud::RELAY_GUEST_TARGET, guest.Call(method::JoinMatch, MatchOf(host))).Next();
    // Asking again while it waits, as a guest whose answer was lost would, costs nothing more; and the wait is given
    // back by whichever of its admissions connects.
    Player& twice = NewPlayer();
    twice.Call(method::JoinMatch, MatchOf(other));
    RawRelay(m_server.endpoint(), cloud::RELAY_GUEST_TARGET, twice.Call(method::JoinMatch, MatchOf(other))).Next();

    Player& idle = NewPlayer();
    // Three joins to one match count as a single wait. The join to the other match is the second,
    // which reaches the account's limit of 2, so the third match is refused.
    for (int again = 0; again < 3; ++again)
        idle.Call(method::JoinMatch, MatchOf(host));
    idle.Call(method::JoinMatch, MatchOf(other));
    EXPECT_EQ(idle.Refusal(method::JoinMatch, MatchOf(third)), Code::TooManyRequests);
    Player& sameAddress = NewPlayer();
    // With the two of the idle player this is the third wait from the address. The next is refused
    // by the address, as this account has only one of its own two.
    sameAddress.Call(method::JoinMatch, MatchOf(host));
    EXPECT_EQ(sameAddress.Refusal(method::JoinMatch, MatchOf(other)), Code::TooManyRequests);
}

TEST_F(MatchMaking, AMatchWhoseHostNeverConnectsLapses)
{
    m_server.Start({{"admissionSeconds", 0}});
    Player& host = NewPlayer();
    host.admission = host.Call(method::CreateMatch, Settings());
    // The host never opens its relay, so the match must go by itself. It may outlive its creation
    // for a moment, hence the repeated asking.
    EXPECT_TRUE(Await([&] { return host.Call(method::MatchExists, MatchOf(host)) == false; }));
}

} // namespace
} // namespace tg
