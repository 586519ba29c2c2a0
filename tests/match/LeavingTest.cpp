/*
 * Takes a match to its end in different ways and checks where the player lands: mostly in the
 * GameRoom scene, network down, with a toast that gives the reason. The test plays the other side
 * by answering match maker requests and delivering packets, and must let frames pass for the game
 * to react.
 */
#include "MatchFixture.h"
#include "match/controller/GameStatusDebug.h"
#include "match/online/S_CurrentGame.h"

namespace tg
{
namespace
{

using namespace testing;

class Leaving : public MatchFixture
{
protected:
    void AskToJoin(std::uint64_t p_networkId = 42)
    {
        // Cleared so that the checks after a second call see that attempt's toasts alone.
        m_toasts.clear();
        GameManager::Instance()->JoinOnlineGame(4353, p_networkId, "1|Quay", GameMode::Custom, "");
        Frames(6);
    }

    static bool IsInGameRoom()
    {
        return Scenes().ActiveSceneName() == "GameRoom" && !TG_NetworkManager::Instance()->IsNetworkActive();
    }
};

TEST_F(Leaving, TheHostOfARelayMatchTellsItsClientsAndDestroysIt)
{
    HostOnline();
    EXPECT_TRUE(S_CurrentGame::Instance()->IsMaster && Controller().GameID() == "42");
    Join(1, AccountIdentity("bo"), "bo");
    Controller().StartGame();
    Controller().DisconnectAndLeave();
    Frames();
    const Packet sent = m_wire.TakeSent(1);
    EXPECT_THAT(SplitPacket(sent), Contains(Field(&Message::type, TG_MsgType::HostLeave)));
    // The gap between 3 and 257 is the empty password.
    EXPECT_THAT(m_matchMaker.requests, ElementsAre("create 1|Quay 3  257", "hide", "destroy"));

    Answer(true);
    EXPECT_TRUE(IsInGameRoom());
    EXPECT_THAT(m_toasts, ElementsAre(Toast("TXT_Step_GameOver", "MSG_HostLeave")));
    EXPECT_EQ(S_CurrentGame::Instance()->MatchID, 0u);
}

TEST_F(Leaving, ARefusedJoinSaysWhyAndOnlyAFullTableOrAWaitKeepsTheRecord)
{
    // Each row holds the marker, the key of the reason to show, where null means an empty text,
    // and whether MatchID stays set.
    const std::tuple<std::string_view, const char*, bool> refusals[] = {
        {MatchMaker::MATCH_FULL, "MSG_NoSlotAvailable", true},
        {MatchMaker::TRY_LATER, nullptr, true},
        {MatchMaker::MATCH_UNAVAILABLE, "MSG_MatchNotAvailable", false},
        {MatchMaker::WRONG_PASSWORD, "MSG_WrongPassword", false},
        {"time-out", nullptr, false}};
    for (const auto& [marker, key, keeps] : refusals)
    {
        // Set again each round, since a refusal may have cleared it.
        S_CurrentGame::Instance()->MatchID = 42;
        AskToJoin();
        // The marker sits inside a longer sentence, so it has to be found there and not compared
        // with the whole text.
        Answer(false, Format("Failed: {0}.", marker));
        EXPECT_TRUE(IsInGameRoom());
        EXPECT_THAT(m_toasts, ElementsAre(Toast("MSG_CantJoinMatch", key)));
        EXPECT_EQ(S_CurrentGame::Instance()->MatchID != 0, keeps) << marker;
    }

    // No Answer follows: with a network id of 0 the join ends in a toast without the match maker's
    // reply.
    AskToJoin(0);
    EXPECT_TRUE(IsInGameRoom() && m_toasts.size() == 1);
}

TEST_F(Leaving, WithoutAMatchMakerAQuickMatchEndsInAToast)
{
    TG_NetworkManager::Instance()->m_makeMatchMaker = {};
    GameManager::Instance()->FindQuickMatchGame();
    EXPECT_TRUE(RunUntil(IsInGameRoom));
    EXPECT_THAT(m_toasts, ElementsAre(Toast("MSG_ServerError", "MSG_CantCreateMatch")));
}

TEST_F(Leaving, AClientLeavesAHostThatGoesOrTalksNonsense)
{
    // The reason is told in words, not by the error's code name.
    for (const auto& [type, title, reason] : {std::tuple(TG_MsgType::HostLeave, "MSG_LostConnection", "MSG_HostLeave"),
                                              {MsgType::ObjectSpawn, "MSG_ClientError", "MSG_NetErrorBadMessage"}})
    {
        AskToJoin();
        Answer(true);
        m_wire.Connect(1);
        // The packet has no body. HostLeave needs none, but ObjectSpawn cannot be read and counts
        // as a bad message.
        m_wire.Deliver(1, type);
        Frames(4);
        EXPECT_TRUE(IsInGameRoom());
        EXPECT_THAT(m_toasts, ElementsAre(Toast(title, reason)));
    }
}

TEST_F(Leaving, OnlyAnOnlineHostEndsTheMatchByBeingPutAway)
{
    HostLocally(3);
    Engine::Current().NotifyPause(true);
    Engine::Current().NotifyPause(false);
    Frames(4);
    EXPECT_TRUE(Controller().isServer());

    HostOnline();
    Engine::Current().NotifyPause(true);
    // Answer needs a pending request, so the pause by itself must have sent one.
    Answer(true);
    EXPECT_TRUE(IsInGameRoom());
    EXPECT_THAT(m_toasts, Contains(Toast("MSG_LostConnection", "MSG_LeaveWhileHost")));
}

TEST_F(Leaving, TheStateOfTheMatchIsToldWithoutASeatWhosePlayerIsGone)
{
    // A problem report written just as someone leaves the table still carries the others.
    HostLocally(3);
    Seat(2).node().Destroy();
    Frames();
    std::string status;
    ASSERT_NO_THROW(status = GameStatusDebug::GetStringGameStatus());
    EXPECT_THAT(status, HasSubstr("Nombre d'objets joueurs dans la scène : 2"));
    int seats = 0;
    // Searching on from at + 1 steps past the heading just found.
    for (auto at = status.find("### Joueur : "); at != std::string::npos; at = status.find("### Joueur : ", at + 1))
        ++seats;
    EXPECT_EQ(seats, 2);
}

} // namespace
} // namespace tg
