/*
 * Runs a host and a client in one process over scripted transports and checks what reaches the
 * client's copy of an object, who may command it, and how a bad packet ends a connection. Nothing
 * travels by itself: a test changes the host's purse, calls Exchange to carry the traffic both
 * ways, and then reads the client's copy through Mirror. Join replaces the client with a fresh one
 * on a new host link, so a test can look at a late joiner or start again after a client was
 * closed.
 */
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"
#include "platform/net/replication/RemoteProcedure.h"
#include "platform/net/replication/SyncList.h"
#include "platform/net/replication/SyncVar.h"
#include "support/EngineTest.h"
#include "support/ScriptedTransport.h"

namespace tg
{
namespace
{

using namespace testing;

constexpr std::uint32_t ITEMS = 70;
constexpr std::uint32_t DEPOSIT = 71;

struct Purse final : NetworkBehaviour
{
    Purse() : NetworkBehaviour("Purse") {}

    // Runs in place of a plain store: it logs the change and then decides itself what the variable
    // holds, so an incoming 500 ends as 100.
    void HookCoins(int p_coins)
    {
        // Must come before the assignment, while coins still holds the old value.
        changes.emplace_back(coins, p_coins);
        // This write does not run the hook again; otherwise the log would show one more pair for
        // 500 being cut to 100.
        coins = std::min(p_coins, 100);
    }
    void CmdDeposit(int p_amount) { coins += p_amount; }

    SyncVar<int> coins{this, 0, &Purse::HookCoins};
    SyncList<int> items{this, ITEMS, "items"};
    Command<int> Deposit{this, DEPOSIT, "CmdDeposit", &Purse::CmdDeposit};
    std::vector<std::pair<int, int>> changes;
};

// Frames a single message by hand, for packets that a well-behaved peer would not send.
Packet OneMessage(MessageType p_type, PacketView p_body)
{
    Packet packet;
    AppendMessage(packet, p_type, p_body);
    return packet;
}

/// A host with one purse, and a client on its link 1 that owns it.
class Replication : public EngineTest
{
protected:
    Replication()
    {
        m_server->Spawn(m_purse);
        Join();
    }

    void Join()
    {
        // The new client has no objects yet, so whatever Mirror finds afterwards came over the
        // wire.
        m_client = std::make_shared<NetworkClient>(m_clientWire.Open(), m_templates);
        m_hostWire.Connect(++m_link, "guest");
        m_clientWire.Connect(1);
        m_client->Receive();
        m_client->Ready();
        Exchange();
        // The host learns of the guest only in the Exchange before, so back() would be another
        // connection any earlier. The second Exchange tells the client of its authority.
        m_server->AssignAuthority(m_purse, *m_server->Connections().back());
        Exchange();
    }

    // One round trip, client first. Whatever the client queues while receiving at the end leaves
    // only with the next call.
    void Exchange()
    {
        m_client->Flush();
        m_hostWire.Deliver(m_link, m_clientWire.TakeSent(1));
        m_server->Receive();
        m_server->Flush();
        m_clientWire.Deliver(1, m_hostWire.TakeSent(m_link));
        m_client->Receive();
    }

    // The first object the client holds, which is the next purse once the first is destroyed. The
    // reference cast throws if the object is no Purse.
    Purse& Mirror() { return dynamic_cast<Purse&>(*m_client->Objects().at(0)); }

    // The order of these members matters: the server opens m_hostWire, and m_local is built on the
    // server.
    ScriptedTransport m_hostWire;
    ScriptedTransport m_clientWire;
    LinkId m_link = 0;
    SpawnHandlers m_templates = {{"Purse", []() -> Purse& { return Node::Create("Mirror").Add<Purse>(); }}};
    std::shared_ptr<NetworkServer> m_server = std::make_shared<NetworkServer>(m_hostWire.Open());
    std::shared_ptr<NetworkClient> m_local = std::make_shared<NetworkClient>(*m_server, "host");
    std::shared_ptr<NetworkClient> m_client;
    Purse& m_purse = Node::Create("Purse").Add<Purse>();
};

TEST_F(Replication, HooksSeeTheOldValueAndHaveTheLastWord)
{
    m_purse.coins = 5;
    m_purse.coins = 500;
    Exchange();
    // The second pair starts at 5 and shows 500, the value before the hook cut it.
    EXPECT_THAT(m_purse.changes, ElementsAre(Pair(0, 5), Pair(5, 500)));
    // Two assignments before one Exchange arrive as a single change, straight to the final 100.
    EXPECT_THAT(Mirror().changes, ElementsAre(Pair(0, 100)));

    m_purse.coins = 7;
    Join();
    // A late joiner gets 7 as the starting state of the object, without a call of its hook.
    EXPECT_EQ(*Mirror().coins, 7);
    EXPECT_THAT(Mirror().changes, IsEmpty());
}

TEST_F(Replication, EveryListOperationReachesTheMirror)
{
    std::vector<std::pair<ListOperation, int>> seen;
    Mirror().items.OnChanged.Add(
        [&](ListOperation p_operation, int p_index) { seen.emplace_back(p_operation, p_index); });
    SyncList<int>& items = m_purse.items;
    items.Add(9);
    items.Clear();
    // Each insert goes to the front, so the list reads 3, 2, 1. Setting index 0 to 3 changes
    // nothing and is not reported; then come 3, 4, 1, then 3, 4 once the value 1 is removed from
    // index 2, and finally 4.
    for (const int item : {1, 2, 3})
        items.Insert(0, item);
    items.Set(0, 3);
    items.Set(1, 4);
    items.Remove(1);
    items.Dirty(0);
    items.RemoveAt(0);
    Exchange();

    using enum ListOperation;
    EXPECT_THAT(Mirror().items.Items(), ElementsAre(4));
    EXPECT_THAT(seen, ElementsAre(Pair(Add, 0), Pair(Clear, 0), Pair(Insert, 0), Pair(Insert, 0), Pair(Insert, 0),
                                  Pair(Set, 1), Pair(Remove, 2), Pair(Dirty, 0), Pair(RemoveAt, 0)));
}

TEST_F(Replication, OnlyTheOwnerIsObeyedAndALostOwnerKeepsItsClaim)
{
    EXPECT_TRUE(Mirror().hasAuthority() && !m_purse.hasAuthority());
    Mirror().Deposit(3);
    m_hostWire.Connect(9, "stranger");
    // The stranger on link 9 owns nothing, so its 50 must not be added to the owner's 3.
    m_hostWire.Deliver(9, MsgType::Command, Encode(DEPOSIT, m_purse.netId(), 50));
    Exchange();
    EXPECT_EQ(*Mirror().coins, 3);

    m_hostWire.Disconnect(m_link);
    m_server->Receive();
    // The host acts for the purse while its owner is away, but Holder still names the guest.
    EXPECT_TRUE(m_purse.hasAuthority());
    EXPECT_EQ(m_purse.Holder(), "guest");
}

TEST_F(Replication, ADestroyedObjectGoesEverywhereAndAKeptOneOutlivesTheNetwork)
{
    const Ref<Purse> first = Mirror();
    m_server->Spawn(Node::Create("Second").Add<Purse>());
    m_server->Destroy(m_purse);
    Exchange();
    const Ref<Purse> second = Mirror();
    // Has to be set before Shutdown, which takes the client's other objects with it.
    second->KeepInScene();
    m_client->Shutdown();
    Frames();
    EXPECT_TRUE(!first && second && !second->isClient());
}

TEST_F(Replication, ABadPacketToTheHostClosesThatConnectionAlone)
{
    const NetId id = m_purse.netId();
    Packet flood;
    // Stops at the first size above the limit, so the flood breaks only that rule: each message in
    // it is well formed.
    while (flood.size() <= NetworkServer::MAX_CLIENT_BYTES_A_FRAME)
        AppendMessage(flood, MsgType::Ready, {});
    for (const Packet& bad :
         {Packet{9, 0, 5}, OneMessage(999, {}), OneMessage(MsgType::Command, Encode(DEPOSIT, 99, 1)),
          OneMessage(MsgType::SyncList, Encode(id, ITEMS, 0, 0, 1)), flood})
    {
        m_hostWire.Connect(50);
        m_hostWire.Deliver(50, bad);
        Exchange();
        // The host's own client and the guest remain; the connection on link 50 is gone.
        EXPECT_EQ(m_server->Connections().size(), 2u) << PrintToString(bad);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SyncList items called on server.")));
    EXPECT_TRUE(m_purse.items.empty() && m_client->IsConnected());

    // The amount is missing from this command. It comes from the guest, so this time the guest is
    // the one dismissed.
    m_client->Connection().Send(MsgType::Command, Encode(DEPOSIT, id));
    Exchange();
    EXPECT_TRUE(!m_client->IsConnected() && m_client->WasDismissed());
}

TEST_F(Replication, ABadPacketFromTheHostClosesTheClient)
{
    const NetId id = m_purse.netId();
    for (const Packet& bad :
         {OneMessage(MsgType::UpdateVars, Encode(99, 0)), OneMessage(MsgType::UpdateVars, Encode(id, 4)),
          OneMessage(MsgType::SyncList, Encode(id, ITEMS, 4, 0, 0)),
          OneMessage(MsgType::SyncList, Encode(id, ITEMS, 7, 0, 0)),
          OneMessage(MsgType::ObjectSpawn, Encode(8, "Chest", false, ""))})
    {
        // The client closes on the first bad packet, so each case needs a new one.
        Join();
        m_clientWire.Deliver(1, bad);
        m_client->Receive();
        EXPECT_EQ(m_client->Connection().LastError(), NetworkError::BadMessage) << PrintToString(bad);
    }
}

} // namespace
} // namespace tg
