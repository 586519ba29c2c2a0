/*
 * Checks who holds a seat at a table and what becomes of it when a link, or the host itself, is
 * lost. The Seats tests run a host and play its guests over m_wire, where Join, Disconnect and
 * Frames act out what a remote device does. The Migration tests first record what a host sends
 * guest 1, leave that game, and join again as that guest fed with the recording, so one process
 * plays both the lost host and the peer that may succeed it.
 */
#include "MatchFixture.h"
#include "match/network/HostMigrationController.h"
#include "rules/database/BotNames.h"

namespace tg
{
namespace
{

using namespace testing;
using Seats = MatchFixture;
using Lobby = NetworkGameController::LobbyState;

TEST(ConnectionMessage, TravelsAsNameIdAndAvatar)
{
    // A string is a two-byte length, low byte first, then its letters: Ann is 3, 0, A, n, n. The
    // avatar is the last byte.
    EXPECT_EQ(Encode(TG_MessagePlayerConnection{"Ann", "", 7}), (Packet{3, 0, 'A', 'n', 'n', 0, 0, 7}));
}

TEST_F(Seats, AGuestTakesAComputersSeatAndFreesItByLeavingTheLobby)
{
    BotNames::Shared().AddPseudo("Wren");
    int localPlayers = 0;
    TG_Player::OnNewPlayerLocalPlayerDelegate().Add([&] { ++localPlayers; });
    HostLocally(5);
    EXPECT_TRUE(Seat(0).IsLocalHumanPlayer() && Seat(4).isIA());
    EXPECT_EQ(std::ranges::count(Game::Players(), "Wren", &TG_Player::Name), 1);
    EXPECT_EQ(Controller().CurrentLobbyState(), Lobby::READY);

    TG_Player* guest = Join(1, "phone", "bo");
    ASSERT_TRUE(guest && !guest->isIA() && !guest->IsServer());
    EXPECT_EQ(Controller().CurrentLobbyState(), Lobby::PLAYERS_NOT_READY);
    EXPECT_EQ(std::ranges::count(Game::Players(), false, &TG_Player::isIA), 2);

    m_wire.Disconnect(1);
    Frames();
    // In the lobby the same player object turns back into a computer and loses its id, name and
    // holder, so the pointer stays usable and nothing ties the seat to its former guest.
    EXPECT_TRUE(guest->isIA() && guest->ID().empty() && guest->Name().empty() && guest->Holder().empty());
    EXPECT_EQ(Controller().CurrentLobbyState(), Lobby::READY);
    EXPECT_EQ(localPlayers, 1);
}

TEST_F(Seats, ASecondAskOnOneLinkEndsItAndFreesTheSeat)
{
    HostLocally(5);
    TG_Player* guest = Join(1, "phone", "bo");
    ASSERT_NE(guest, nullptr);
    // Both the second ask and the seat already granted on that link are lost, which leaves the
    // host as the one human.
    EXPECT_EQ(AskForSeat(1, "a second user"), nullptr);
    EXPECT_TRUE(guest->isIA() && guest->Holder().empty());
    EXPECT_EQ(std::ranges::count(Game::Players(), false, &TG_Player::isIA), 1);
}

TEST_F(Seats, ASeatGoesBackOnlyToItsDevice)
{
    HostLocally(3);
    TG_Player* guest = Join(1, "phone", "bo");
    // One of the three seats is still a computer's here, so it is the device, not a lack of room,
    // that gets the same id refused.
    EXPECT_EQ(Join(2, "another phone", "bo"), nullptr);
    // The old connection has not been missed yet.
    EXPECT_EQ(Join(3, "phone", "bo"), guest);

    TG_Player* anonymous = Join(4, "tablet", "");
    Controller().StartGame();
    // Once the match has started a lost seat is not freed: a computer holds it under the marked
    // name until the device, tablet, returns.
    m_wire.Disconnect(4);
    Frames();
    EXPECT_EQ(anonymous->Name(), "Guest (IA)");
    EXPECT_EQ(Join(5, "another tablet", ""), nullptr);
    EXPECT_EQ(Join(6, "tablet", ""), anonymous);
    EXPECT_TRUE(anonymous->Name() == "Guest" && anonymous->Avatar() == 4 && !anonymous->isIA());
}

TEST_F(Seats, AHostGivesASeatBackToTheClaimOfItsDevice)
{
    HostLocally(3);
    TG_Player& seat = *Join(1, "phone", "bo");
    Controller().StartGame();
    m_wire.Disconnect(1);
    Frames();
    ASSERT_EQ(seat.Name(), "Guest (IA)");

    // Returns the link that owns the seat afterwards, or 0 for none. The body holds the seat's net
    // id first and the player's details after it, written in that order into one message.
    const auto claim = [&](LinkId p_link, const std::string& p_identity) {
        m_wire.Connect(p_link, p_identity);
        m_wire.Deliver(p_link, MsgType::Ready);
        NetworkWriter message;
        message.Write(ReconnectMessage{.netId = seat.netId()});
        message.Write(TG_MessagePlayerConnection{"Guest", "bo", 4});
        m_wire.Deliver(p_link, MsgType::ReconnectPlayer, message.Bytes());
        Frames();
        return seat.Owner() ? seat.Owner()->connectionId() : 0;
    };
    EXPECT_EQ(claim(2, "impostor"), 0);
    EXPECT_EQ(claim(3, "phone"), 3);
    EXPECT_TRUE(seat.Name() == "Guest" && !seat.isIA() && !seat.IsServer() && seat.Avatar() == 4);
    // The same device again, before its first link has been missed.
    EXPECT_EQ(claim(4, "phone"), 4);
    EXPECT_EQ(std::ranges::count(Game::Players(), false, &TG_Player::isIA), 2);
}

TEST_F(Seats, AnOnlineLobbyNeedsTwoHumansWhoAreWhoTheySay)
{
    HostOnline();
    EXPECT_EQ(Controller().CurrentLobbyState(), Lobby::NOT_ENOUGH_PLAYER);
    // Online, the id in the request must match the account the link was opened with, so eve cannot
    // sit down as bo.
    EXPECT_EQ(Join(1, AccountIdentity("eve"), "bo"), nullptr);
    Join(2, AccountIdentity("bo"), "bo")->SetIsReady(true);
    EXPECT_EQ(Controller().CurrentLobbyState(), Lobby::READY);
    m_wire.Disconnect(2);
    Frames();
    EXPECT_EQ(Controller().CurrentLobbyState(), Lobby::NOT_ENOUGH_PLAYER);
}

TEST_F(Seats, MonumentsChangeHandsInTheLobbyOnly)
{
    HostLocally(3);
    TG_Player& host = Seat(0);
    TG_Player& guest = *Join(1, "phone", "bo");
    // Orders are 0, 1 and 2 with the host at 0, so 3 minus the guest's order is the computer's: a
    // guest at 1 leaves 2.
    TG_Player& computer = Seat(3 - guest.Order());
    const auto monument = [](const TG_Player& p_player) {
        return std::pair(p_player.MonumentID(), p_player.MonumentFace());
    };
    int refusals = 0;
    host.OnNetworkMessageErrorDelegate.Add([&] { ++refusals; });

    const int first = host.MonumentID();
    const int spare = Controller().TG_Game()->MonumentsFree().front();
    host.HA_SwitchMonument(spare, 'B');
    EXPECT_THAT(Controller().TG_Game()->MonumentsFree(), AllOf(Contains(first), Not(Contains(spare))));

    const int taken = computer.MonumentID();
    // Taking a computer's monument is a swap: the computer ends with the one the host held, side B
    // included. Choosing it again with another face just turns it over.
    host.HA_SwitchMonument(taken, 'B');
    EXPECT_THAT(monument(computer), Pair(spare, 'B'));
    host.HA_SwitchMonument(taken, 'A');

    // The host holds (taken, A) from here on. Face C, id 999, a human's monument and both changes
    // after the start leave that as it is, and the whole test raises a single error.
    host.HA_SwitchMonument(taken, 'C');
    host.HA_SwitchMonument(999, 'B');
    host.HA_SwitchMonument(guest.MonumentID(), 'B');
    Controller().StartGame();
    host.HA_SwitchMonument(first, 'B');
    Controller().RedistributeMonuments();
    Frames(2);
    EXPECT_THAT(monument(host), Pair(taken, 'A'));
    EXPECT_EQ(refusals, 1);
}

TEST_F(Seats, TiesShareAPositionAndGoldBreaksThem)
{
    HostLocally(4);
    // 3, 4, 4 and 9 gold give positions 3, 2, 2 and 1: after a shared place the next number is
    // used, so seat 0 is third and not fourth.
    for (const auto& [order, gold] : {std::pair(0, 3), {1, 4}, {2, 4}, {3, 9}})
        Seat(order).AddGoldTransaction(GoldTransactionType::GAME_START, gold);
    NetworkGameController::CalculCurrentScores();
    EXPECT_THAT((std::array{Seat(0).Position, Seat(1).Position, Seat(2).Position, Seat(3).Position}),
                ElementsAre(3, 2, 2, 1));
}

/// This peer is the first guest of a recorded host, whose second guest is "tablet".
class Migration : public MatchFixture
{
protected:
    /// Up to the first frame in which the host meets the condition.
    void FollowAHostUntil(const std::function<bool()>& p_condition, bool p_start = true)
    {
        m_wire = {};
        HostLocally(3);
        Join(1, "phone", "bo", "10.0.0.2");
        m_tabletSeat = Join(2, "tablet", "cy", "10.0.0.3")->netId();
        if (p_start)
            Controller().StartGame();
        // The condition runs once per frame, so it may count frames itself. After 1000 frames the
        // loop stops whether or not the condition was met.
        for (int frames = 0; !p_condition() && frames < 1000; ++frames)
        {
            // No guest is really playing, so the host's side plays the first card in hand for each
            // human who is asked.
            for (TG_Player* player : Game::Players())
                if (!player->isIA() && player->HasCurrentActionToResolve())
                    player->HA_SelectCardFromHand(CardAction::DefaultCardAction(player->PlayerHand().front()));
            Frames();
        }
        m_recording = m_wire.TakeSent(1);

        GameManager::Instance()->LeaveGame();
        Frames(4);
        GameManager::Instance()->JoinLocalGame();
        Frames(4);
        m_wire.Connect(1);
        m_wire.Deliver(1, m_recording);
        Frames();
    }

    /// What the host sent the guest, from its full state on.
    Packet m_recording;

    /// The host's link is cut, and the one attempt at its address is refused.
    void LoseTheHost()
    {
        m_wire.Disconnect(1);
        Frames();
        m_wire.Disconnect(1);
        Frames();
    }

    void Claim(LinkId p_link, const std::string& p_identity)
    {
        m_wire.Connect(p_link, p_identity);
        m_wire.Deliver(p_link, MsgType::Ready);
        m_wire.Deliver(p_link, MsgType::ReconnectPlayer, Encode(ReconnectMessage{.netId = m_tabletSeat}));
        Frames();
    }

    static GameStepType HostStep() { return Controller().TG_Game()->CurrentGameStep(); }

    NetId m_tabletSeat = 0;
};

TEST_F(Migration, ASaleIsPaidOnceWhicheverFrameTheHostIsLostIn)
{
    for (int delay = 0; delay < 12; ++delay)
    {
        int frames = -1;
        // Counting starts at the first frame seen in PAY_ACTION and goes on even after that step:
        // a delay of 3 passes over 0, 1 and 2 and stops at 3. The twelve delays cover a run of
        // frames from the payment on.
        FollowAHostUntil([&] { return (frames >= 0 || HostStep() == GameStepType::PAY_ACTION) && ++frames == delay; });
        LoseTheHost();
        ASSERT_TRUE(RunToStep(GameStepType::END_TURN)) << delay;
        EXPECT_TRUE(Controller().isServer());
        // Start gold plus one sale. A payment lost with the host would leave the start gold alone,
        // and one repeated by the new host would add a second sale.
        for (const TG_Player* player : Game::Players())
            EXPECT_EQ(player->Gold(), Game::GOLD_START + Game::GOLD_BY_SELL) << delay;
    }
}

TEST_F(Migration, OnlyItsHolderGetsASeatFromTheNewHost)
{
    FollowAHostUntil([] { return HostStep() == GameStepType::DISTRIBUTE_CARDS; });
    m_wire.TakeKept();
    LoseTheHost();
    // Until the others come back, the new host keeps room for them where the old one saw them.
    EXPECT_THAT(m_wire.TakeKept(), ElementsAre("10.0.0.3"));
    const TG_Player& seat = *NetworkGameController::GetPlayerByUID("cy");
    Claim(5, "impostor");
    EXPECT_TRUE(seat.isIA());
    Claim(6, "tablet");
    EXPECT_TRUE(!seat.isIA() && !seat.IsServer() && seat.Owner());
}

TEST_F(Migration, APeerThatCannotBecomeTheHostLeavesWithAToast)
{
    FollowAHostUntil([] { return HostStep() == GameStepType::DISTRIBUTE_CARDS; });
    TG_NetworkManager::Instance()->m_listen = [](int&) -> std::unique_ptr<Transport> {
        throw std::runtime_error("in use");
    };
    LoseTheHost();
    RunFor(NetworkMigrationManager::TURN_SECONDS + 1);
    // Past its own turn it tries the next in line, which answers and then stalls.
    m_wire.Disconnect(1, NetworkError::Timeout);
    Frames(4);
    EXPECT_EQ(Scenes().ActiveSceneName(), "GameRoom");
    EXPECT_THAT(m_toasts, ElementsAre(Toast("MSG_LostHostConnection")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nouvel host")));
}

TEST_F(Migration, ASuccessorHeldUpByThoseBeforeItIsAwaitedAsLongAsItMayNeed)
{
    FollowAHostUntil([] { return HostStep() == GameStepType::DISTRIBUTE_CARDS; });
    // Two come before this peer: the first answers and then stalls; the second may have been held up on the first,
    // and on the lost host before that, for longer than this peer was.
    m_wire.Deliver(1, MsgType::PeerList,
                   Encode(1, std::vector<PeerInfo>{{7, "10.0.0.7"}, {8, "10.0.0.8"}, {1, "10.0.0.2"}}));
    Frames();
    LoseTheHost();
    m_wire.Connect(1);
    RunFor(NetworkMigrationManager::SYNC_SECONDS + 1);
    const auto refuseFor = [&](double p_seconds) {
        for (int frame = 0; frame < static_cast<int>(p_seconds / FRAME_TIME); ++frame)
        {
            m_wire.Disconnect(1);
            Frames();
        }
    };
    // SYNC_SECONDS + 1 have gone by already, so this ends one second short of two whole turns, too
    // early for this peer to take over.
    refuseFor(2 * NetworkMigrationManager::TURN_SECONDS - NetworkMigrationManager::SYNC_SECONDS - 2);
    EXPECT_FALSE(Controller().isServer());

    m_wire.Connect(1);
    m_wire.Deliver(1, m_recording);
    Frames(4);
    EXPECT_FALSE(Controller().isServer());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Migration, APeerCutOffFromALiveHostClaimsItsSeatThere)
{
    FollowAHostUntil([] { return HostStep() == GameStepType::DISTRIBUTE_CARDS; });
    const NetId ownSeat = NetworkGameController::GetPlayerByUID("bo")->netId();
    const auto claims = [&] {
        std::vector<NetId> claimed;
        const Packet sent = m_wire.TakeSent(1);
        for (const Message& message : SplitPacket(sent))
            if (message.type == MsgType::ReconnectPlayer)
                claimed.push_back(NetworkReader(message.body).Read<ReconnectMessage>().netId);
        return claimed;
    };
    m_wire.TakeSent(1);
    m_wire.Disconnect(1);
    Frames();
    m_wire.Connect(1);
    Frames();
    EXPECT_THAT(claims(), ElementsAre(ownSeat));

    // Its mirrors stay until the host has served it the full state and given its seat back: a frame, or the objects
    // alone, are no answer.
    Packet state;
    Packet grants;
    // Splits the recording in two, the Authority messages that give seats and all the rest, so
    // that they can be delivered apart.
    for (const Message& message : SplitPacket(m_recording))
        AppendMessage(message.type == MsgType::Authority ? grants : state, message.type, message.body);
    const HostMigrationController& migration = TG_NetworkManager::Instance()->HostMigration();
    m_wire.Deliver(1, MsgType::PeerList, Encode(1, std::vector<PeerInfo>{}));
    m_wire.Deliver(1, state);
    Frames(4);
    EXPECT_TRUE(migration.IsMigrating() && NetworkGameController::GetPlayerByUID("bo"));
    m_wire.Deliver(1, grants);
    Frames(4);
    EXPECT_FALSE(migration.IsMigrating() || Controller().isServer());
    EXPECT_TRUE(NetworkGameController::GetPlayerByUID("bo")->hasAuthority());
    EXPECT_THAT(claims(), IsEmpty());
}

TEST_F(Migration, InTheLobbyTheSeatsOfPeersThatDoNotComeBackAreFreed)
{
    // The condition holds at once, so no further frame is played, and the match is not started:
    // the host is lost in the lobby.
    FollowAHostUntil([] { return true; }, false);
    LoseTheHost();
    ASSERT_TRUE(Controller().isServer());
    // All three seats are spoken for while the new host waits: its own, tablet's and the lost
    // host's.
    EXPECT_EQ(Join(5, "laptop", "di"), nullptr);
    Claim(6, "tablet");
    RunFor(NetworkMigrationManager::PATIENCE_SECONDS + 1);

    EXPECT_EQ(Controller().CurrentLobbyState(), Lobby::PLAYERS_NOT_READY);
    EXPECT_NE(NetworkGameController::GetPlayerByUID("cy")->Owner(), nullptr);
    // tablet has kept its seat, so the newcomer gets the one the lost host left.
    TG_Player* newcomer = Join(7, "laptop", "di");
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->ID(), "di");
}

} // namespace
} // namespace tg
