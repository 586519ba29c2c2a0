/*
 * Drives the match browser and the offer to rejoin against a match maker whose answers the tests
 * release by hand. The pages' questions pile up in Listings until Answer is called, so a test can
 * change the listings, cut the connection or drop an answer in between. A join is recorded and
 * goes no further; Launch hands the record over. MatchBrowserTest polls lists of matches, while
 * RejoinTest adds an account, because the record of the last match is stored with the user.
 */
#include "match/network/TG_NetworkManager.h"
#include "match/online/LeaveGameChecker.h"
#include "match/online/S_CurrentGame.h"
#include "match/scenes/ScenesName.h"
#include "match/setup/GameManager.h"
#include "menus/browser/GameOnListView.h"
#include "menus/browser/RejoinGameController.h"
#include "platform/engine/controls/KeyboardBox.h"
#include "platform/engine/input/Input.h"
#include "rules/database/S_DataBase.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/OnlineTemplates.h"
#include "scenes/services/UIServices.h"
#include "services/account/AccountTest.h"
#include "services/connectivity/Connectivity.h"
#include "support/RulesData.h"

namespace tg
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a match maker holds, and the answers that it still owes.
struct Listings
{
    void Answer()
    {
        // The queue is emptied before the answers run, so a question asked from within an answer
        // joins a fresh queue instead of changing the one being walked.
        for (const auto& answer : std::exchange(due, {}))
            answer();
    }

    // Keyed by domain number. Looking up a domain without matches creates an empty list, which is
    // then the answer.
    std::map<int, std::vector<MatchInfoSnapshot>> byDomain;
    // Read when an answer is released, not when the question is asked, so a test may change it in
    // between.
    bool reachable = true;
    bool matchExists = true;
    std::vector<std::function<void()>> due;
    // One entry per join request, as the match's id, a space and the password.
    std::vector<std::string> joins;
};

// Keeps no state of its own. The manager owns the match makers it has made, while the tests keep
// hold of the Listings they refer to.
class ListingMatchMaker final : public MatchMaker
{
public:
    explicit ListingMatchMaker(Listings& p_listings) : m_listings(p_listings) {}

    void ListMatches(int, int, const std::string&, bool, int p_domain,
                     Answer<std::vector<MatchInfoSnapshot>> p_answer) override
    {
        // Captures the listings and not this match maker, so a queued answer stays valid even when
        // the match maker is gone by then.
        m_listings.due.push_back([&all = m_listings, p_domain, p_answer] {
            p_answer(all.reachable, {}, all.reachable ? all.byDomain[p_domain] : std::vector<MatchInfoSnapshot>());
        });
    }
    void MatchExists(const MatchInfo&, Answer<bool> p_answer) override
    {
        m_listings.due.push_back(
            [&all = m_listings, p_answer] { p_answer(all.reachable, {}, all.reachable && all.matchExists); });
    }
    void JoinMatch(const MatchInfo& p_match, const std::string& p_password, Answer<MatchInfo>) override
    {
        // The answer is not called, so a launch stops at its request and no relay is needed.
        m_listings.joins.push_back(Format("{0} {1}", p_match.networkId, p_password));
    }
    void CreateMatch(const std::string&, unsigned, const std::string&, int, Answer<MatchInfo>) override {}
    void SetMatchListed(const MatchInfo&, bool, Answer<>) override {}
    void DestroyMatch(const MatchInfo&, Answer<>) override {}
    std::unique_ptr<Transport> OpenRelay(const MatchInfo&) override { return nullptr; }

private:
    Listings& m_listings;
};

/// The services that the pages need, a match maker with these listings, and a match scene that only launches.
template <class Base> struct OnlinePages : Base
{
    OnlinePages()
    {
        UIServices::InstallLocalisation();
        LoadShippedRules();
        for (const auto service : {UIServices::Images, UIServices::Events, ToastCanvas})
            Instantiate(service, Scenes().PersistentRoot());
        TouchScreenKeyboard::SetTemplate(KeyboardDialog);
        // Replaced before any page opens: the derived fixtures load theirs after this constructor
        // has run.
        TG_NetworkManager::Instance()->m_makeMatchMaker = [this](const std::string&, int) {
            return std::make_unique<ListingMatchMaker>(m_listings);
        };
    }

    /// The request that the match scene would now make.
    std::vector<std::string> Launch()
    {
        GameManager::Instance()->LaunchGame();
        // Takes the requests and leaves the list empty, so each call reports just what came since
        // the last one.
        return std::exchange(m_listings.joins, {});
    }

    void SetUp() override
    {
        // An empty scene under the match's name lets the launch change scene without building a
        // table.
        Scenes().Register(ScenesName::GameScene, [](Node&) {});
    }

    Listings m_listings;
};

struct MatchBrowserTest : OnlinePages<EngineTest>
{
    MatchBrowserTest()
    {
        LoadScene("Room", [](Node& p_root) {
            MakeMatchBrowser(p_root, [](Node& p_parent) -> Node& { return Box(p_parent); });
        });
        Frames(3);
    }

    static GamesListView& Browser() { return *Scenes().Find<GamesListView>(); }
    static std::vector<GameOnListView*> Entries() { return Scenes().FindAll<GameOnListView>(); }
    static bool CanJoin() { return Scenes().Find<JoinGameButton>()->node().Get<Button>()->IsInteractable(); }

    static std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (const GameOnListView* entry : Entries())
            lines.push_back(entry->m_lblGameName->PlainText() + " " + entry->m_lblPlayers->PlainText() +
                            (entry->m_lockedGame->IsActiveSelf() ? " locked" : ""));
        return lines;
    }

    // Returns the stored list itself, so tests can edit or shorten it in place. The domain must
    // match one that the browser asks for, or the match stays out of sight.
    std::vector<MatchInfoSnapshot>& Listed(int p_extensions, int p_players)
    {
        return m_listings.byDomain[MatchDomainBuilder::BuildDomainNumber(BuildType::BETA, GameMode::Custom,
                                                                         p_extensions, p_players)];
    }

    // Runs one whole round of polling: waits for the questions, checks that all 20 stand in the
    // queue together, answers them, and gives the list two frames to follow.
    void Sweep()
    {
        ASSERT_TRUE(RunUntil([&] { return !m_listings.due.empty(); }, 1.1));
        EXPECT_EQ(m_listings.due.size(), 20u);
        m_listings.Answer();
        Frames(2);
    }

    // Leaves the keyboard box open, so that a test can change the listings between typing and
    // Confirm. The label must not show the password in clear.
    void TypePassword(const std::string& p_password)
    {
        Browser().JoinSelectedGame();
        Frames();
        Input::Post(TextInput{p_password});
        Frames();
        EXPECT_THAT(Scenes().Find<KeyboardBox>()->m_field->m_label->PlainText(), testing::Not(HasSubstr(p_password)));
    }

    void Confirm()
    {
        Scenes().Find<KeyboardBox>()->Confirm();
        Frames(2);
    }
};

TEST_F(MatchBrowserTest, TheListAndTheSelectionFollowTheAnswers)
{
    // The fields after the name are the size, the players present and the lock. A name without a
    // number and a bar in front is left out of the list, and markup in a name is shown as typed.
    Listed(1, 3) = {{1, "2|<b>Ann", 3, 1, false}, {2, "no flags", 3, 1, false}};
    Listed(7, 7) = {{3, "15|Bo", 7, 2, true}};
    Sweep();
    EXPECT_THAT(Lines(), ElementsAre("- <b>Ann - 1/3", "- Bo - 2/7 locked"));

    // A click on the selected entry clears the selection, and the next one sets it again. A click
    // on another entry moves it there, so Join stays available.
    for (const auto& [entry, joinable] : {std::pair{0, true}, {0, false}, {0, true}, {1, true}})
    {
        Entries()[entry]->SendClick();
        EXPECT_EQ(CanJoin(), joinable);
    }

    // Failed answers must not empty the list: both matches remain on show.
    m_listings.reachable = false;
    Sweep();
    EXPECT_EQ(Lines().size(), 2u);

    m_listings.reachable = true;
    Listed(1, 3)[0].currentSize = 2;
    // This removes the selected match, the second entry, so Join has to be disabled along with it.
    Listed(7, 7).clear();
    Sweep();
    EXPECT_THAT(Lines(), ElementsAre("- <b>Ann - 2/3"));
    EXPECT_FALSE(CanJoin());
}

TEST_F(MatchBrowserTest, PollingStaysStoppedUntilTheListIsShownAgain)
{
    Listed(1, 3) = {{1, "2|Ann", 3, 1, false}};
    Sweep();
    Browser().ShowPanelCreateGame();
    // Three seconds would hold at least two rounds at the usual pace of 1.1 seconds or less.
    RunFor(3);
    EXPECT_THAT(m_listings.due, IsEmpty());

    Browser().ShowPanelGamesList();
    Sweep();
    // The second round shows that polling has really resumed and did not just ask once on being
    // shown.
    Sweep();
    EXPECT_THAT(Lines(), ElementsAre("- Ann - 1/3"));
}

TEST_F(MatchBrowserTest, AnAnswerThatNeverComesDelaysThePollingButDoesNotStopIt)
{
    Listed(1, 3) = {{1, "2|Ann", 3, 1, false}};
    ASSERT_TRUE(RunUntil([&] { return !m_listings.due.empty(); }, 1.1));
    // One question of the 20 is dropped unanswered, so the round cannot complete.
    m_listings.due.pop_back();
    m_listings.Answer();
    // Nothing new is asked for 10 seconds, and a full round follows within the 10 after that, so
    // the browser gives up waiting somewhere between 10 and 20 seconds.
    RunFor(10);
    EXPECT_THAT(m_listings.due, IsEmpty());

    Listed(7, 7) = {{3, "15|Bo", 7, 2, false}};
    ASSERT_TRUE(RunUntil([&] { return !m_listings.due.empty(); }, 10));
    EXPECT_EQ(m_listings.due.size(), 20u);
    m_listings.Answer();
    Frames(2);
    EXPECT_THAT(Lines(), ElementsAre("- Ann - 1/3", "- Bo - 2/7"));
}

TEST_F(MatchBrowserTest, APrivateMatchIsJoinedWithItsPasswordUnlessItWentMeanwhile)
{
    Listed(1, 3) = {{1, "3|Ann", 3, 1, true}, {2, "3|Bo", 3, 1, true}};
    Sweep();
    Entries()[1]->SendClick();
    TypePassword("heron");
    // The chosen match disappears while its password is being typed, and the sweep tells the
    // browser before the player confirms.
    Listed(1, 3).pop_back();
    Sweep();
    Confirm();
    EXPECT_THAT(Scenes().PersistentRoot().Find("ToastText")->Get<Text>()->PlainText(),
                HasSubstr("no longer available"));

    Entries()[0]->SendClick();
    TypePassword("otter");
    Confirm();
    // Just one request is found, so the refused attempt left neither a join nor its password
    // behind.
    EXPECT_THAT(Launch(), ElementsAre("1 otter"));
}

struct RejoinTest : OnlinePages<AccountTest>
{
    /// Beyond what a JSON number holds exactly.
    static constexpr std::uint64_t MATCH = 18000000000000000001u;

    static S_CurrentGame& Record() { return *S_CurrentGame::Instance(); }
    Json StoredRecord() { return Stored("users/" + m_uid + "/games/tollgard"); }

    // Records a match as joined and then opens the offer, which needs that record. The password is
    // "ticket" throughout.
    RejoinGameController& DropOut(bool p_host = false)
    {
        Record().JoinGame("3|Ann", 257, MATCH, GameMode::Custom, p_host, "ticket");
        return Instantiate<RejoinGameController>(MakeRejoinView, Node::Create("Room"));
    }
};

TEST_F(RejoinTest, TheRecordGoesWithItsAccountAndLeadsBackIntoTheMatch)
{
    Record().JoinGame("3|Ann", 257, MATCH, GameMode::Custom, false, "ticket");
    // The id is stored as text, since as a JSON number it could lose its last digits.
    EXPECT_EQ(StoredRecord(), Json({{"name", "3|Ann"},
                                    {"gameID", "18000000000000000001"},
                                    {"domain", 257},
                                    {"mode", 3},
                                    {"master", false},
                                    {"password", "ticket"}}));
    SignOut();
    EXPECT_EQ(Record().MatchID, 0u);

    // Cleared by hand, so the password seen in the launch can only have come from the stored
    // record.
    Record().MatchPassword.clear();
    SignIn();
    ASSERT_TRUE(Await(LeaveGameChecker::NeedToReconnect));
    LeaveGameChecker::RejoinMatch();
    EXPECT_THAT(Launch(), ElementsAre("18000000000000000001 ticket"));
}

TEST_F(RejoinTest, ARecordThatCouldNotBeReadAtTheSignInComesWithTheProfile)
{
    // Added before the record's own handler, so that its read finds the database away.
    Object outage;
    User().OnConnectionStateChange.Add(&outage, [] { Cloud::cloudApp().database.GoOffline(); });
    Record().JoinGame("3|Ann", 257, MATCH, GameMode::Custom, false, "ticket");
    // Lets the record reach the server before the account leaves; otherwise there would be nothing
    // to read back.
    Settle();
    SignOut();
    User().Signin(EMAIL, PASSWORD);
    ASSERT_TRUE(Await([] { return User().IsConnected(); }));
    Settle();
    // The user is signed in, but the database is offline, so no offer can be made yet.
    EXPECT_FALSE(LeaveGameChecker::NeedToReconnect());

    Cloud::cloudApp().database.GoOnline();
    RunFor(3);
    EXPECT_TRUE(Await(LeaveGameChecker::NeedToReconnect));
}

TEST_F(RejoinTest, TheOfferLapsesAfterThreeMinutesAndIsNeverMadeToAHost)
{
    DropOut();
    // The limit is 180 seconds: at 179 the offer stands, and at 181 it is gone, together with the
    // stored record.
    RunFor(179);
    EXPECT_TRUE(LeaveGameChecker::NeedToReconnect());
    RunFor(2);
    EXPECT_FALSE(LeaveGameChecker::NeedToReconnect());
    EXPECT_TRUE(StoredRecord().is_null());

    DropOut(true);
    EXPECT_EQ(Record().MatchID, 0u);
}

TEST_F(RejoinTest, ACheckErasesTheRecordOnlyWhenTheMatchIsGone)
{
    RejoinGameController& offer = DropOut();
    // The tuples share one record, so the case that erases it has to come last. Without a
    // connection the answer says nothing about the match, so the record is kept although the match
    // is reported as missing.
    for (const auto& [reachable, exists, kept] :
         {std::tuple{false, false, true}, {true, true, true}, {true, false, false}})
    {
        m_listings.reachable = reachable;
        m_listings.matchExists = exists;
        offer.FindMatch();
        m_listings.Answer();
        EXPECT_EQ(LeaveGameChecker::NeedToReconnect(), kept) << reachable << exists;
    }
}

TEST_F(RejoinTest, TheWayBackIsOpenOnlyWhileTheServerAnswersAndWithTheRulesThatTheMatchShares)
{
    using enum Connectivity::ConnectivityState;
    const Node& offer = DropOut().node();
    const auto usable = [&](const char* p_name) { return offer.Find(p_name)->Get<Selectable>()->interactable(); };
    // The rest relies on this: the rules were loaded but not synchronised, so rejoining must stay
    // closed even with full connectivity, while the check depends on the connection alone.
    ASSERT_NE(S_DataBase::Instance()->SyncStatus(), S_DataBase::SyncState::Synchronized);
    for (const auto& [state, check] : {std::pair{NoConnectivity, false}, {FullConnectivity, true}})
    {
        Connectivity::SetState(state);
        EXPECT_EQ(usable("TXT_CheckMatch"), check) << state;
        EXPECT_FALSE(usable("TXT_RejoinMatch")) << state;
    }
}

} // namespace
} // namespace tg
