/*
 * Drives a quick match search through a scripted match maker and checks, second by second, which
 * requests leave the peer. The constructor starts the search, so a test opens with its first
 * listing already asked for. Time moves with RunFor or Frames, answers come through Answer or
 * Reply, and TakeRequests empties the log, so an expectation covers just the requests made since
 * the previous one.
 */
#include "match/MatchFixture.h"
#include "match/online/OnlineMatchFinder.h"

namespace tg
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct QuickMatchTest : MatchFixture
{
    QuickMatchTest()
    {
        GameManager::Instance()->AddExtension(GameExtension::Harbors);
        GameManager::Instance()->FindQuickMatchGame();
        Frames(4);
    }

    static OnlineMatchFinder& Finder() { return GameManager::Instance()->OnlineMatchFinder(); }
    static int OwnDomain() { return Finder().MatchFilterRequest().MatchDomain(); }
    std::vector<std::string> TakeRequests() { return std::exchange(m_matchMaker.requests, {}); }

    static MatchInfoSnapshot Table(std::uint64_t p_id, int p_seated, bool p_private = false)
    {
        return {p_id, "5|Quay", 3, p_seated, p_private};
    }
    static void Reply(int p_domain, const std::vector<MatchInfoSnapshot>& p_matches)
    {
        // Raises the listing delegate directly, so the caller picks the domain that the tables
        // seem to come from.
        TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.Raise(true, {}, p_matches, p_domain);
    }
};

TEST_F(QuickMatchTest, ListsAgainWidensTwiceAndEndsByHosting)
{
    EXPECT_THAT(TakeRequests(), ElementsAre("list"));
    Answer(true);
    // Listing again takes between 1.5 and 2.5 seconds. By 5.5 seconds four more requests are out,
    // by 10.5 five more, and by 20.5 just the one that creates a table.
    RunFor(1.5);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    RunFor(1);
    EXPECT_THAT(TakeRequests(), ElementsAre("list"));
    RunFor(3);
    EXPECT_EQ(TakeRequests().size(), 4u);
    RunFor(5);
    EXPECT_EQ(TakeRequests().size(), 5u);
    RunFor(10);
    EXPECT_THAT(TakeRequests(), ElementsAre(StartsWith("create")));
}

TEST_F(QuickMatchTest, JoinsOnlyAnOpenTableOfADomainItAskedFor)
{
    const auto reply = [](int p_domain, unsigned p_seated) {
        MatchInfoSnapshot match;
        match.networkId = 42;
        match.name = "5|Quay";
        match.maxSize = 3;
        match.currentSize = p_seated;
        TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.Raise(true, {}, {match}, p_domain);
    };
    const int own = Finder().MatchFilterRequest().MatchDomain();
    // An open table in the next domain and a full one, 3 of 3, in the own domain leave the search
    // running; 2 of 3 in the own domain is joined.
    reply(own + 1, 1);
    reply(own, 3);
    EXPECT_TRUE(Finder().LookingForMatch());
    reply(own, 2);
    RunFor(6);
    EXPECT_THAT(TakeRequests(), ElementsAre("list", "join"));
}

// The scripted match maker gives the table made at the time-out the id 42.
TEST_F(QuickMatchTest, AFreshTableGivesWayOnlyToOneThatOutranksIt)
{
    struct Case
    {
        const char* what;
        std::vector<MatchInfoSnapshot> listed;
        bool givesWay;
    };
    // Between two tables with one player each the smaller id stays, so hosts 41 and 42 that see
    // each other do not both leave. A second player there outweighs a larger id, while a guest
    // seated here keeps this table up even against 41.
    const std::vector<Case> cases = {
        {"nobody else", {Table(42, 1)}, false},
        {"a fresh table with a smaller id", {Table(42, 1), Table(41, 1)}, true},
        {"a fresh table with a larger id", {Table(43, 1), Table(42, 1)}, false},
        {"a larger id where somebody waits", {Table(42, 1), Table(43, 2)}, true},
        {"a full table", {Table(41, 3), Table(42, 1)}, false},
        {"a private table", {Table(41, 1, true), Table(42, 1)}, false},
        {"a guest at this table", {Table(41, 1), Table(42, 2)}, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        GameManager::Instance()->FindQuickMatchGame();
        Frames(4);
        RunFor(20);
        ASSERT_THAT(TakeRequests(), testing::Contains(StartsWith("create")));
        Answer(true);
        ASSERT_THAT(TakeRequests(), testing::Contains("list"));

        // A listing of another domain, such as the browser's, never moves this table.
        Reply(OwnDomain() + 1, {Table(41, 1)});
        Reply(OwnDomain(), test.listed);
        RunFor(1);
        // Giving way takes this table down, and asks for a seat at the other.
        EXPECT_EQ(TG_NetworkManager::Instance()->server() == nullptr, test.givesWay);
        EXPECT_EQ(TakeRequests(), test.givesWay ? std::vector<std::string>{"join"} : std::vector<std::string>{});
        EXPECT_THAT(m_toasts, IsEmpty());

        GameManager::Instance()->LeaveGame();
        Frames(6);
        TakeRequests();
    }
}

TEST_F(QuickMatchTest, AFreshTableLooksForOthersOnlyForAFewSeconds)
{
    RunFor(20);
    TakeRequests();
    Answer(true);
    // Each listing shows this table alone. The third is the last: the 10 seconds after it bring no
    // fourth.
    for (int listing = 0; listing < 3; ++listing)
    {
        EXPECT_THAT(TakeRequests(), ElementsAre("list"));
        Reply(OwnDomain(), {Table(42, 1)});
        RunFor(2.1);
    }
    RunFor(10);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(QuickMatchTest, ACancelledSearchTakesNoFurtherStep)
{
    Answer(true);
    Finder().AvoidResearch(false);
    // 25 seconds would be enough to reach the create request, which the first test sees by 20.5.
    RunFor(25);
    EXPECT_THAT(TakeRequests(), ElementsAre("list"));
}

} // namespace
} // namespace tg
