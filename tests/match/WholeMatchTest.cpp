/*
 * Plays whole matches without a window, by computers, by random requests, or on a client fed with
 * a host's recorded bytes, and checks that the rules hold up to the end. A match begins with
 * NewPeer, which restarts the engine with a known seed. PlayToTheEnd then advances the frames,
 * runs the test's own hook, checks the invariants when the step has changed, and finally inspects
 * the finished table. CurrentState and Results turn a match into plain data, so that host and
 * client can be compared.
 */
#include "common/WindowlessMatch.h"
#include "match/network/TG_NetworkManager.h"
#include "rules/agent/TG_IA.h"
#include "rules/state/Invariants.h"
#include "support/EngineTest.h"
#include "support/RulesData.h"
#include "support/ScriptedTransport.h"

#include <numeric>

namespace tg
{
namespace
{

using testing::IsEmpty;

constexpr int ALL_EXPANSIONS = 15;

class WholeMatch : public EngineTest
{
protected:
    /// The game's full state, then each seat's.
    using State = std::vector<Packet>;

    void NewPeer(std::uint64_t p_seed)
    {
        // The seed fixes the random sequence, so a match that fails can be repeated.
        Restart(TraceConfig::ErrorsOnly(), p_seed);
        LoadShippedRules();
    }

    static Game* game()
    {
        return NetworkGameController::Instance() ? NetworkGameController::Instance()->TG_Game() : nullptr;
    }

    void AwaitSeats()
    {
        // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well. PlayToTheEnd needs the same.
        ASSERT_TRUE(RunUntil([] { return game() && NetworkGameController::Instance()->AreDatasSynced(); }));
    }

    static State CurrentState()
    {
        State state;
        const auto add = [&](const NetworkBehaviour& p_object) {
            NetworkWriter writer;
            p_object.WriteFullState(writer);
            state.push_back(writer.Bytes());
        };
        // The order is part of the result: the game first, then the players as seated. Two states
        // are equal just when each object's bytes match in turn.
        add(*game());
        for (const auto& player : Game::Players())
            add(*player);
        return state;
    }

    static std::vector<int> Results()
    {
        std::vector<int> results;
        for (const auto& player : Game::Players())
        {
            results.push_back(player->Position);
            for (const auto& score : player->ScoresByTheme())
                results.push_back(score.Value);
        }
        return results;
    }

    /// Checks the invariants after every step.
    void PlayToTheEnd(const std::function<void()>& p_afterFrame = [] {})
    {
        int checkedStep = 0;
        for (int frame = 0; !WindowlessMatch::IsFinished(); ++frame)
        {
            // A match that waits for something that does not come would loop without end, so the
            // frames are limited and the last step seen is reported.
            ASSERT_LT(frame, 20'000) << "stalled at step " << checkedStep;
            Frames();
            p_afterFrame();
            // exchange stores the current step and hands back the former one. From 4 to 5 it
            // returns 4, which differs, and the invariants are checked; a frame later it returns 5
            // and the check is skipped. Steps passed within one frame are checked together at the
            // last of them.
            if (!game() || std::exchange(checkedStep, game()->CurrentGameStepIndex()) == game()->CurrentGameStepIndex())
                continue;
            ASSERT_THAT(BrokenInvariants(*game()), IsEmpty()) << "at step " << checkedStep;
        }

        // For n steps this is 0 to n - 1, so a step left out, repeated or run out of order fails.
        std::vector<int> eachStepOnce(game()->GameSteps().size());
        std::iota(eachStepOnce.begin(), eachStepOnce.end(), 0);
        EXPECT_EQ(game()->ExecutedStepIndex(), eachStepOnce);
        for (const auto& player : Game::Players())
        {
            EXPECT_THAT(player->PlayerHand(), IsEmpty());
            EXPECT_TRUE(player->GetWarTokensForAge(AgeType::AGE_3));
            EXPECT_GT(player->Position, 0);
            EXPECT_EQ(
                std::ranges::count(player->PlayerActions(), PlayerActionStatus::WAITING, &PlayerAction::ActionStatus),
                0);
        }
    }
};

TEST_F(WholeMatch, ComputersFinishAtEveryTableAndWithEveryExpansion)
{
    std::uint64_t seed = 0;
    for (const int extensions : {1, 3, 5, 7, 9, ALL_EXPANSIONS})
        for (int players = Game::NB_PLAYER_MIN; players <= Game::NB_PLAYER_MAX; ++players)
        {
            NewPeer(++seed);
            SCOPED_TRACE(Format("{0} players, expansions {1}, seed {2}", players, extensions, seed));
            WindowlessMatch::StartComputerMatch(players, extensions);
            ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        }
}

TEST_F(WholeMatch, TheTutorialDecksLastAWholeMatch)
{
    for (const GameExtension tutorial : {GameExtension::Standard, GameExtension::Chieftains, GameExtension::Harbors})
    {
        NewPeer(1);
        SCOPED_TRACE(ToString(tutorial));
        WindowlessMatch::RegisterScenes(
            [](NetworkGameController& p_controller) { p_controller.m_hostSeatType = PlayerType::IA; });
        GameManager::Instance()->StartTutorial(tutorial);
        ASSERT_NO_FATAL_FAILURE(AwaitSeats());
        NetworkGameController::Instance()->StartGame();
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    }
}

TEST_F(WholeMatch, TheInvariantsNoticeABreach)
{
    NewPeer(1);
    WindowlessMatch::StartComputerMatch(3, 1);
    ASSERT_TRUE(RunUntil([] { return game() && game()->CurrentGameStep() == GameStepType::SELECT_CARD_ACTION; }));
    TG_Player& player = *Game::Players().front();
    const std::vector<int> hand = player.PlayerHand();
    // Has to be another card than hand[0]: discarding the one just taken out of the hand would
    // merely move it, and neither card message would appear.
    const int other = *std::ranges::find_if(hand, [&](int p_cardID) { return p_cardID != hand[0]; });

    // Each call breaks one rule: a card leaves the hand and goes nowhere, another is discarded but
    // stays in the hand, and 3 gold less 4 is -1.
    game()->RemoveCardFromHand(player.Order(), hand[0]);
    game()->DiscardCard(other);
    player.AddGoldTransaction(GoldTransactionType::DEBTS, -4);
    EXPECT_THAT(BrokenInvariants(*game()),
                testing::UnorderedElementsAre(Format("Card {0} is lost", hand[0]), Format("Card {0} is doubled", other),
                                              "Seat 0 has -1 gold"));
}

template <class T> T AnyOf(const std::vector<T>& p_items)
{
    // An empty list, such as a hand that has been played out, gives a default value instead of an
    // index out of range. Range excludes its upper end, so size() itself is not drawn.
    return p_items.empty() ? T{} : p_items[Random::Range(0, static_cast<int>(p_items.size()))];
}

/// Any request at all, whatever is being asked of the player, with cards and payments that are sometimes right.
void ActAtRandom(TG_Player& p_player)
{
    // The type is drawn apart from the payment, so a payment worked out for playing a card can go
    // with another type of action.
    const auto someAction = [&](int p_cardID, auto p_paymentsForCard) {
        const auto type = AnyOf(EnumValues<CardActionType>());
        Payment best;
        const auto offers = type == CardActionType::BUILD_MONUMENT ? p_player.IA().GetPaymentsForMonument(best)
                                                                   : (p_player.IA().*p_paymentsForCard)(p_cardID, best);
        return CardAction(type, p_cardID, AnyOf(offers));
    };
    const auto& someone = AnyOf(Game::Players());

    p_player.HA_SelectCardFromHand(someAction(AnyOf(someone->PlayerHand()), &TG_IA::GetPaymentsForHandCard));
    p_player.HA_SelectCardFromHand(someAction(AnyOf(p_player.PlayerHand()), &TG_IA::GetPaymentsForHandCard));
    p_player.HA_PickHero({CardActionType::PICK_HERO, AnyOf(someone->PlayerHand()), {}});
    p_player.HA_PlayHero(someAction(AnyOf(someone->Heroes()), &TG_IA::GetPaymentsForChieftainCard));
    p_player.HA_PlayCardFromDiscard({CardActionType::PLAY, AnyOf(p_player.game()->Discard()), {}});
    p_player.HA_CloneElement(AnyOf(someone->Board()));
    p_player.HA_PayDebts(Random::Range(-2, 6));
    // About one call in 12 cancels, and one in 40 settles the waiting action, so most frames leave
    // earlier requests standing.
    if (Random::Range(0, 12) == 0)
        p_player.HA_CancelLastAction();
    if (const auto waiting = p_player.GetNextActionToResolve(); waiting && Random::Range(0, 40) == 0)
        p_player.HA_SetActionDone(waiting->index);
}

TEST_F(WholeMatch, NoRequestOfAHumanBreaksAMatch)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
    {
        NewPeer(seed);
        SCOPED_TRACE(Format("seed {0}", seed));
        WindowlessMatch::RegisterScenes();
        WindowlessMatch::Host(5, ALL_EXPANSIONS);
        ASSERT_NO_FATAL_FAILURE(AwaitSeats());
        for (const auto& player : Game::Players())
            player->SetType(PlayerType::Human);
        NetworkGameController::Instance()->StartGame();
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([] {
            for (const auto& player : Game::Players())
                ActAtRandom(*player);
        }));
    }
}

TEST_F(WholeMatch, AClientFedOnlyTheHostsBytesHoldsItsState)
{
    struct Frame
    {
        Packet sent;
        State host;
    };
    constexpr LinkId fromTheLobby = 1;
    constexpr LinkId inMidAge = 2;
    std::map<LinkId, std::vector<Frame>> recordings;

    NewPeer(3);
    ScriptedTransport network;
    TG_NetworkManager::Instance()->m_listen = [&](int&) { return network.Open(); };
    WindowlessMatch::RegisterScenes(
        [](NetworkGameController& p_controller) { p_controller.m_hostSeatType = PlayerType::IA; });
    WindowlessMatch::Host(6, ALL_EXPANSIONS, 7777);
    ASSERT_NO_FATAL_FAILURE(AwaitSeats());

    const auto join = [&](LinkId p_link) {
        NetworkWriter request;
        request.WriteUInt16(0);
        request.Write(TG_MessagePlayerConnection{"Guest"});
        network.Connect(p_link, Format("device {0}", p_link));
        network.Deliver(p_link, MsgType::Ready);
        network.Deliver(p_link, MsgType::AddPlayer, request.Bytes());
        // Makes an empty entry, which marks the link as one to record and, for inMidAge, keeps it
        // from joining twice.
        recordings[p_link];
    };
    join(fromTheLobby);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([&] {
        // Bytes and state are taken before anything below acts on the match. The effects of
        // StartGame and ForcePlay go out with a later packet, so a state read after them would not
        // match this one.
        for (auto& [link, frames] : recordings)
            if (Packet sent = network.TakeSent(link); !sent.empty())
                frames.push_back({std::move(sent), CurrentState()});

        if (game()->GameState() == Game::GameStateType::LOBBY)
            NetworkGameController::Instance()->StartGame();
        if (game()->Age() == AgeType::AGE_2 && game()->GetHandForPlayer(0).size() == 5 &&
            !recordings.contains(inMidAge))
            join(inMidAge);
        // The guests never answer.
        for (const auto& player : Game::Players())
            if (!player->isIA())
                player->ForcePlay();
    }));
    // Read now, because NewPeer restarts the engine and this game goes with it.
    const std::vector<int> results = Results();
    ASSERT_EQ(recordings.size(), 2u);

    for (const auto& [link, frames] : recordings)
    {
        // The host ran on seed 3. With another seed, equal states cannot come from repeating the
        // same random draws, just from the bytes received.
        NewPeer(99);
        SCOPED_TRACE(link == inMidAge ? "joined in mid-age" : "joined in the lobby");
        ScriptedTransport uplink;
        TG_NetworkManager::Instance()->m_connect = [&](const std::string&, int) { return uplink.Open(); };
        WindowlessMatch::RegisterScenes();
        GameManager::Instance()->JoinLocalGame();
        uplink.Connect(1);
        ASSERT_TRUE(RunUntil([] { return TG_NetworkManager::Instance()->IsClientConnected(); }));

        for (const Frame& frame : frames)
        {
            uplink.Deliver(1, frame.sent);
            Frames();
            ASSERT_TRUE(CurrentState() == frame.host) << "at step " << game()->CurrentGameStepIndex();
        }
        // No more bytes come by now. The client has to be finished, or finish alone, with every
        // step from 0 on listed even if it joined in mid-age.
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        EXPECT_EQ(Results(), results);
    }
}

} // namespace
} // namespace tg
