/*
 * Pins the bytes that records, updates and commands have on the wire, then plays them against a
 * guest's client. Mirror holds a host table and a separate Game and TG_Player for the guest. The
 * two sides are not linked: host state reaches the guest when a test hands it to Receive, and the
 * guest's requests are read with Sent. Spawning comes first, because updates name their object by
 * the id that the spawn gave it.
 */
#include "support/TableTest.h"

namespace tg
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(WireForms, RecordsTravelByteForByte)
{
    // A list is a two-byte count, low byte first, then one byte for each of these cards.
    EXPECT_EQ(Encode(Game::ListInt{{101, 0, 105}}), (Packet{3, 0, 101, 0, 105}));
    // Seen as unsigned, -12 is too large for the short packed forms, so it takes the marker 251
    // and four bytes, low byte first.
    EXPECT_EQ(Encode(TG_Player::FreeCardFromPower{-12, Element::Building}),
              (Packet{251, 0xf4, 0xff, 0xff, 0xff, 6, 0, 0, 0}));
    // 413 packs into two bytes: 241, then 413 - 240 = 173.
    EXPECT_EQ(Encode(CloneLink{Element::White, 413, Element::Purple, 5}), (Packet{88, 241, 173, 87, 5}));
    EXPECT_EQ(Encode(TG_Player::Cloning{}), (Packet{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Encode(SnapWarTokens{AgeType::AGE_2, 4, 1, true}), (Packet{2, 0, 0, 0, 4, 1, 1}));
    EXPECT_EQ(Encode(PlayerAction(PlayerActionEvent::PickHero, 9)), (Packet{6, 0, 0, 0, 9, 0, 0, 0, 0}));
    EXPECT_EQ(
        Encode(GoldTransaction{GoldTransactionType::COMMERCE, 2, 7, TG_Range::RightNeighbour, 8, {Element::Wood}}),
        (Packet{2, 0, 0, 0, 2, 7, 3, 0, 0, 0, 8, 1, 0, 20}));

    Payment payment(PaymentType::Buyable, 1);
    std::tie(payment.LeftGold, payment.RightGold, payment.SelfGold) = std::tuple(2, 3, 4);
    payment.LeftResources = {Element::Clay};
    payment.RightResources = {Element::Ore};
    payment.BankResources = {Element::Stone};
    // The 0, 0 before the bank's list is the count of a further list that is empty here: an empty
    // list still takes its two bytes.
    EXPECT_EQ(Encode(payment), (Packet{5, 0, 0, 0, 1, 2, 3, 4, 1, 0, 17, 1, 0, 18, 0, 0, 1, 0, 19}));

    const Packet sale = Encode(CardAction::DefaultCardAction(112));
    EXPECT_EQ(sale, (Packet{2, 0, 0, 0, 112, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(NetworkReader(sale).Read<CardAction>().Payment, Payment(PaymentType::Undefined, 0));
}

/// The host's game and its guest's seat, as the guest's client mirrors them.
class Mirror : public TableTest
{
protected:
    static constexpr LinkId HOST = 1;
    static constexpr NetId GAME = 1;
    static constexpr NetId PLAYER = 7;

    Mirror()
    {
        Start();
        // The guest joins a match already under way, so its mirrored game begins at step 2.
        m_game->IncrementGameStep();
        Frames();
        m_uplink.Connect(HOST);
        Spawn(GAME, *m_game);
        Spawn(PLAYER, Seat(1));
    }

    void Spawn(NetId p_id, const NetworkBehaviour& p_object)
    {
        NetworkWriter message;
        message.Write(p_id, p_object.ClassName(), p_id == PLAYER, "");
        // The full state travels inside the spawn message, so the mirrored object is filled in
        // before the first update comes.
        p_object.WriteFullState(message);
        Receive(MsgType::ObjectSpawn, message.Bytes());
    }

    void Receive(MessageType p_type, const Packet& p_body)
    {
        m_uplink.Deliver(HOST, p_type, p_body);
        m_guest->Receive();
    }

    // Takes what the client has sent since the last call. The flush comes first so that commands
    // just issued are included.
    Packet Sent()
    {
        m_guest->Flush();
        return m_uplink.TakeSent(HOST);
    }

    static Packet Changes(NetworkBehaviour& p_object)
    {
        NetworkWriter writer;
        p_object.WriteChanges(writer);
        return writer.Bytes();
    }

    Game& m_mirroredGame = Node::Create("Game").Add<Game>();
    TG_Player& m_mirroredPlayer = Node::Create("Player").Add<TG_Player>();
    SpawnHandlers m_handlers{{"Game", [this]() -> NetworkBehaviour& { return m_mirroredGame; }},
                             {"TG_Player", [this]() -> NetworkBehaviour& { return m_mirroredPlayer; }}};
    // The transport and the handlers must stay declared above the client: members are built in
    // this order, and the client is made from both.
    ScriptedTransport m_uplink;
    std::shared_ptr<NetworkClient> m_guest = std::make_shared<NetworkClient>(m_uplink.Open(), m_handlers);
};

TEST_F(Mirror, AnUpdateIsItsMaskAndTheChangedMembers)
{
    // The flush uses up the changes left by the set-up, so the next mask is a lone 0.
    m_server->Flush();
    EXPECT_EQ(Changes(*m_game), (Packet{0}));
    m_game->SetGameState(Game::GameStateType::ENDED);
    // The state is mask bit 0x100, packed as 241 and 256 - 240 = 16. Its value follows in four
    // bytes.
    EXPECT_EQ(Changes(*m_game), (Packet{241, 16, 3, 0, 0, 0}));

    TG_Player& player = Seat(0);
    player.SetPlayLastCard(true);
    player.SetMonumentFace('B');
    player.SetGears(2);
    player.SetTablets(1);
    player.SetCompas(3);
    player.SetOrder(-1);
    // Members follow in the order of their mask bits, not of the setter calls: order, symbols,
    // face, last card. The symbols share one word at four bits each: gears 2, tablets 1 and
    // compasses 3 make 0x312.
    EXPECT_EQ(Changes(player), Encode(0x20 | 0x2000 | 0x8000 | 0x8000000, 0xffffffff, 0x312, 66, true));
}

TEST_F(Mirror, AClientAsksByCommandAndWritesNothing)
{
    const Packet before = StateOf(m_mirroredPlayer);
    m_mirroredPlayer.HA_SetActionDone(3);
    // Two bytes of body length, two of message type, the command's number behind the marker 251,
    // the player's id 7, then the argument: 5 + 1 + 1 = 7 bytes of body.
    EXPECT_EQ(Sent(), (Packet{7, 0, 5, 0, 251, 0xbe, 0xe7, 0x81, 0x0c, 7, 3}));
    m_mirroredPlayer.HA_SwitchMonument(4, 'B');
    EXPECT_EQ(Sent(), (Packet{8, 0, 5, 0, 251, 0xe7, 0x19, 0x8f, 0xfa, 7, 4, 66}));
    m_mirroredPlayer.SetIsReady(false);
    EXPECT_EQ(Sent(), (Packet{7, 0, 5, 0, 251, 0x94, 0x65, 0x5f, 0xbf, 7, 0}));

    // On the guest's copy these setters must leave the state untouched, or it would drift from the
    // host's.
    m_mirroredPlayer.SetShields(9);
    m_mirroredPlayer.AddGoldTransaction(GoldTransactionType::POWER, 9);
    m_mirroredPlayer.AddCardOnBoard(HUT);
    EXPECT_EQ(StateOf(m_mirroredPlayer), before);
    EXPECT_EQ(before, StateOf(Seat(1)));
}

TEST_F(Mirror, AClientGoesThroughEveryStepItMissedAndNeverBack)
{
    std::vector<int> steps;
    m_mirroredGame.OnGameStepNeedExecute.Add(&m_mirroredGame,
                                             [&](GameStepType, int p_index) { steps.push_back(p_index); });
    EXPECT_EQ(m_mirroredGame.CurrentGameStepIndex(), 2);
    for (const int index : {5, 4})
        Receive(MsgType::UpdateVars, Encode(GAME, 0x1000, index));
    // From step 2, the jump to 5 runs 3, 4 and 5 in turn. The 4 that arrives afterwards lies
    // behind and is ignored.
    EXPECT_THAT(steps, ElementsAre(3, 4, 5));
    EXPECT_EQ(m_mirroredGame.CurrentGameStepIndex(), 5);

    Receive(MsgType::UpdateVars, Encode(GAME, 0x1000, 60000));
    EXPECT_FALSE(m_guest->IsConnected()) << "a step past the list";
    EXPECT_EQ(m_mirroredGame.CurrentGameStepIndex(), 5);
}

TEST_F(Mirror, CountersAreAnnouncedTokenByToken)
{
    using enum Element;
    std::vector<std::pair<Element, int>> updates;
    for (TG_Player* player : {&m_mirroredPlayer, &Seat(0)})
        player->OnPlayerElementUpdate.Add(
            player, [&](Element p_element, int p_value) { updates.emplace_back(p_element, p_value); });

    Seat(0).SetGears(1);
    EXPECT_THAT(updates, IsEmpty()) << "the host announces no science";

    // Bit 0x1000 brings the war tokens and 0x2000 the symbols, each packed in one word. Tokens are
    // told one at a time, victories with a running count of 1 and then 2, and each word's raw
    // value closes its group.
    Receive(MsgType::UpdateVars, Encode(PLAYER, 0x1000 | 0x2000, 0x100111, 0x10000));
    EXPECT_THAT(updates,
                ElementsAre(Pair(VictoryToken, 1), Pair(VictoryToken, 2), Pair(DefeatToken, 1), Pair(DiplomacyToken, 1),
                            Pair(MilitaryToken, 0x100111), Pair(ScientificSymbol, 1), Pair(ScientificSymbol, 0x10000)));
}

} // namespace
} // namespace tg
