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
    std::vector<std::string> TakeRequests() { return std::exchange(m_matchMaker.requests, {}); }
};

TEST_F(QuickMatchTest, ListsAgainWidensTwiceAndEndsByHosting)
{
    EXPECT_THAT(TakeRequests(), ElementsAre("list"));
    Answer(true);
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
    reply(own + 1, 1);
    reply(own, 3);
    EXPECT_TRUE(Finder().LookingForMatch());
    reply(own, 2);
    RunFor(6);
    EXPECT_THAT(TakeRequests(), ElementsAre("list", "join"));
}

TEST_F(QuickMatchTest, ACancelledSearchTakesNoFurtherStep)
{
    Answer(true);
    Finder().AvoidResearch(false);
    RunFor(25);
    EXPECT_THAT(TakeRequests(), ElementsAre("list"));
}

} // namespace
} // namespace tg
