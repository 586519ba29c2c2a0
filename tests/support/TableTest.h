#pragma once

#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"
#include "rules/state/MatchContext.h"
#include "rules/state/WireForms.h"
#include "support/EngineTest.h"
#include "support/ScriptedTransport.h"

namespace tg
{

/// A host with a few cards of its own and no sequencer: the test takes the steps. Every seat is a human.
class TableTest : public EngineTest, public MatchContext
{
protected:
    // Cards
    static constexpr int WOODS = 10;
    static constexpr int CLAY_PIT = 11;
    /// Blue, 3 points, for one wood.
    static constexpr int HUT = 20;
    /// Blue, for two glass, which nobody makes.
    static constexpr int PALACE = 21;
    /// Yellow, for 5 coins.
    static constexpr int VAULT = 22;
    /// Yellow, free; gives 4 coins.
    static constexpr int PURSE = 23;
    static constexpr int GUILD = 30;
    /// Chieftains: one costs 1 coin and gives a compass, the other costs 9.
    static constexpr int SAGE = 40;
    static constexpr int PRINCE = 41;

    // Powers
    static constexpr int MAKE_WOOD = 1;
    static constexpr int FREE_BUILDING_EACH_AGE = 6;
    static constexpr int COIN_FROM_BANK_EACH_TURN = 7;
    static constexpr int COIN_ON_LEFT_PURCHASE = 8;
    static constexpr int COINS_ON_VICTORY = 9;

    /// The connection that owns seat 1.
    static constexpr LinkId GUEST = 1;

    TableTest();
    ~TableTest() override;

    /// Seats the players, starts the game, and deals these cards to everyone.
    void Start(const std::vector<int>& p_hand = {WOODS, HUT, PALACE, VAULT, PURSE}, int p_seats = 3,
               GameExtension p_extensions = GameExtension::Standard);
    TG_Player& Seat(int p_order) const { return *SeatByOrder(p_order); }
    /// Asks the player for a card and lets the question reach it.
    void AskForCard(TG_Player& p_player);
    /// Pays and carries out the card chosen.
    void CarryOut(TG_Player& p_player);
    static const Power& power(int p_id);

    /// As the guest would send it.
    template <class... Args> void Send(std::uint32_t p_command, const TG_Player& p_player, const Args&... p_args)
    {
        m_network.Deliver(GUEST, MsgType::Command, Encode(p_command, p_player.netId(), p_args...));
        m_server->Receive();
    }

    static Packet StateOf(const NetworkBehaviour& p_object);
    /// Of the game and every seat.
    std::vector<Packet> State() const;

    const std::vector<Ref<TG_Player>>& Seats() const override { return m_seats; }
    int SequencerStepIndex() const override { return m_step; }
    bool IsOnlineMatch() const override { return false; }
    std::string GameID() const override { return {}; }
    void SwapMonument(int, char, TG_Player&) override {}

    ScriptedTransport m_network;
    std::shared_ptr<NetworkServer> m_server = std::make_shared<NetworkServer>(m_network.Open());
    std::shared_ptr<NetworkClient> m_client = std::make_shared<NetworkClient>(*m_server, "host");
    Ref<Game> m_game;
    std::vector<Ref<TG_Player>> m_seats;
    int m_step = 1;
};

} // namespace tg
