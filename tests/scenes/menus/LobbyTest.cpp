/*
 * Opens the lobby page over a match that the fixture hosts, and checks its seats, its start button
 * and the refusals shown as toasts. Hosting comes before OpenLobby, which takes the local player
 * from the running match. The toast canvas hangs from the persistent root, so the messages are
 * looked up there and not under the page.
 */
#include "match/MatchFixture.h"
#include "menus/lobby/CurrentMonumentFocus.h"
#include "menus/lobby/GameInfosView.h"
#include "menus/lobby/LobbyView.h"
#include "menus/lobby/PlayerLobbyView.h"
#include "menus/lobby/StartGameButton.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/LobbyTemplates.h"
#include "scenes/services/UIServices.h"

namespace tg
{
namespace
{

struct LobbyTest : MatchFixture
{
    LobbyTest()
    {
        UIServices::InstallLocalisation();
        for (const auto service : {UIServices::Images, ToastCanvas})
            Instantiate(service, Scenes().PersistentRoot());
    }

    LobbyView& OpenLobby()
    {
        auto& lobby = Instantiate<LobbyView>(MakeLobbyView, Node::Create("Panel"));
        // The player is set before InitView, which builds the page for that player.
        lobby.SetPlayer(NetworkGameController::LocalPlayer());
        lobby.InitView();
        Frames();
        return lobby;
    }

    static std::vector<PlayerLobbyView*> Entries() { return Scenes().FindAll<PlayerLobbyView>(); }

    /// Asks for the first seat to have the host's Monument, and answers the toast that follows.
    std::string AskForTheHostsMonument()
    {
        OpenLobby();
        Entries().front()->OnClickPlayer();
        // The click has chosen the seat, and the focus now asks for a Monument that the host
        // already holds, so a refusal is certain in both tests that call this.
        Scenes().Find<CurrentMonumentFocus>()->SetCurrentFocusMonument(
            NetworkGameController::LocalPlayer()->MonumentID());
        Frames(5);
        return Scenes().PersistentRoot().Find("ToastText")->Get<Text>()->PlainText();
    }
};

TEST_F(LobbyTest, TheSeatsAndBadgesAreMadeOnce)
{
    HostLocally(4);
    LobbyView& lobby = OpenLobby();
    // A second InitView and a switch off and on must not add seats or badges: there are still four
    // entries and one GameInfoView.
    lobby.InitView();
    lobby.node().SetActive(false).SetActive(true);
    Frames();

    std::vector<int> orders;
    for (const PlayerLobbyView* entry : Entries())
        orders.push_back(entry->player()->Order());
    // The list starts with the seat before the host's and wraps round, so of four seats 3 comes
    // first and the host's 0 second.
    EXPECT_THAT(orders, testing::ElementsAre(3, 0, 1, 2));
    EXPECT_EQ(Scenes().FindAll<GameInfoView>().size(), 1u);
    EXPECT_FALSE(lobby.m_chatViewParent->IsActiveSelf());
}

TEST_F(LobbyTest, OnlineTheHostNeedsASecondHumanAndChoosesOnlyItsOwnMonument)
{
    HostOnline();
    LobbyView& lobby = OpenLobby();
    EXPECT_EQ(lobby.node().Find("MatchName")->Get<Text>()->PlainText(), "Quay");

    // The host is the sole human so far, so the start is turned down.
    Scenes().Find<StartGameButton>()->OnClick();
    EXPECT_EQ(Scenes().PersistentRoot().Find("ToastText")->Get<Text>()->PlainText(),
              "Cannot start the match: it takes at least 2 human players.");

    // The entry before the host's must leave the panel closed, while the host's own, second in the
    // list, opens it.
    for (const auto& [entry, opens] : {std::pair{Entries()[0], false}, {Entries()[1], true}})
    {
        entry->OnClickPlayer();
        EXPECT_EQ(lobby.m_panelSelectMonument->IsActiveSelf(), opens);
    }
}

TEST_F(LobbyTest, AHumansMonumentIsRefusedAloud)
{
    HostLocally(3);
    EXPECT_THAT(AskForTheHostsMonument(), testing::HasSubstr("another player holds it"));
}

TEST_F(LobbyTest, AChangeIsRefusedAloudWhenMonumentsAreDealtAtRandom)
{
    // Set before hosting, so the match begins with this rule. The Monument is also held by the
    // host here, yet the toast has to give the random deal as the reason.
    GameManager::Instance()->SetRandomMonuments(true);
    HostLocally(3);
    EXPECT_THAT(AskForTheHostsMonument(), testing::HasSubstr("dealt at random"));
}

} // namespace
} // namespace tg
