/*
 * Tests the computer player on a small rule set of its own: what it produces and can pay, what it
 * thinks a card is worth, and which action it picks. CARDS is turned into rule rows by TestRules
 * and loaded before the match is set up with three computer players. Tests put cards on boards
 * with Build and into the hand with Hold, then ask the agent for prices, scores or a choice. The
 * agent works on lists computed beforehand, so a test that changes a hand, the discard pile or the
 * Monument by other means has to have them computed again.
 */
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"
#include "rules/agent/TG_IA.h"
#include "rules/agent/TG_IACost.h"
#include "rules/agent/TG_IAScore.h"
#include "rules/state/Game.h"
#include "rules/state/MatchContext.h"
#include "rules/state/ScientificCombinaison.h"
#include "rules/state/TG_Player.h"
#include "support/EngineTest.h"
#include "support/RulesData.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

using enum Element;
using enum CardActionType;
using enum PowerEffect;
using enum PowerTime;
using enum TG_Range;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct PowerRow
{
    // The rows name these members in this order, by position or by designator, so a new one must
    // not be put between them carelessly. The defaults describe a power that gives its owner one
    // of something, at once and free of charge.
    std::vector<Element> gives;
    int value = 1;
    PowerTime timing = Instant;
    std::string conditions;
    ListMode mode = ListMode::AndRepeat;
    PowerEffect effect = Get;
    TG_Range from = Self;
    Element subject = Undefined;
    TG_Range to = Self;
    PowerFrequency frequency = PowerFrequency::Once;
    std::string cost;
};

/// A card with one power, which has the card's id.
struct CardRow
{
    int id;
    Element color;
    PowerRow power;
    std::string cost = "free";
    std::vector<int> chainFrom = {};
    std::vector<int> chainTo = {};
};

// clang-format off
enum
{
    // The values are the card IDs in the rules. SCHOLAR has a fixed one: its power is worth 0
    // points, yet building it changes how science is counted.
    WOOD = 1, MORE_WOOD, WOOD_OR_CLAY, OWN_GLASS, ANY_GOOD, BANK, SOLD_AGAIN, NOT_SOLD,
    ONE_POINT, TWO_POINTS, FIVE_POINTS, DEAR, CHAIN_START, CHAIN_END, SHIELD, TWO_SHIELDS, TRUCE,
    COMPAS, GEARS, TABLET, JOKER, COINS, GIFT, DEBTS, PER_BLUE, PER_SET, COINS_ON_BLUE, LEFT_MARKET, FREE_BUILDING, FREE_STEPS,
    SALVAGE, COPY, CHEAP_CHIEF, DEAR_CHIEF, SUMMONER, REFLECT, SELF_FEEDING, SCHOLAR = 403, FILLER = 900
};

// A row that names no cost is free, and designated rows leave out whatever keeps its default.
const std::vector<CardRow> CARDS{
    {WOOD, Brown, {{Wood}, 1, StartTurn}},
    {MORE_WOOD, Brown, {{Wood}, 1, StartTurn}},
    {WOOD_OR_CLAY, Brown, {{Wood, Clay}, 1, StartTurn}},
    {OWN_GLASS, Yellow, {{Glass}, 1, StartTurn}},
    {ANY_GOOD, Grey, {{Resource}, 1, StartTurn}},
    {BANK, Yellow, {.gives = {Resource}, .timing = StartTurn, .from = Bank, .cost = "31"}},
    {SOLD_AGAIN, Yellow, {{Resource}, 1, StartTurn, "11in1|14in1|15in1", ListMode::MatchTarget}},
    {NOT_SOLD, Yellow, {{Resource}, 1, StartTurn, "11!in1|14!in1|15!in1", ListMode::MatchTarget}},
    {ONE_POINT, Blue, {{VictoryPoint}, 1}},
    {TWO_POINTS, Blue, {{VictoryPoint}, 2}},
    {FIVE_POINTS, Blue, {{VictoryPoint}, 5}, "31x2"},
    {DEAR, Blue, {{VictoryPoint}, 200}, "17"},
    {CHAIN_START, Blue, {{VictoryPoint}, 1}, "free", {}, {CHAIN_END}},
    {CHAIN_END, Yellow, {{Coin}, 3, Instant, "Chained"}, "31", {CHAIN_START}},
    {SHIELD, Red, {{ShieldToken}, 1}},
    {TWO_SHIELDS, Red, {{ShieldToken}, 2}},
    {TRUCE, Yellow, {{DiplomacyToken}}},
    {COMPAS, Green, {{Compas}}},
    {GEARS, Green, {{Gears}}},
    {TABLET, Green, {{Tablet}}},
    {JOKER, Green, {{Compas, Gears, Tablet}}},
    {COINS, Yellow, {{Coin}, 2, Instant, "51in4"}},
    {GIFT, Yellow, {.gives = {Coin}, .conditions = "51in1", .to = BothNeightbours}},
    {DEBTS, Yellow, {.gives = {Debt}, .value = 2, .to = OtherPeople}},
    {PER_BLUE, Yellow, {{VictoryPoint}, 2, EndGame, "53x2in1"}},
    {PER_SET, Yellow, {{VictoryPoint}, 3, EndGame, "51in1|53in1"}},
    {COINS_ON_BLUE, Yellow, {.gives = {Coin}, .timing = CardPlayed, .conditions = "53", .mode = ListMode::MatchTarget}},
    {LEFT_MARKET, Yellow, {.gives = {Coin}, .effect = SetCommerceCost, .from = LeftNeighbour, .subject = RawMaterial}},
    {FREE_BUILDING, Yellow, {.gives = {Card}, .effect = FreeCost, .subject = Building}},
    {FREE_STEPS, Yellow, {.gives = {Resource}, .value = 0, .effect = CutCost, .subject = MonumentStep}},
    {SALVAGE, Yellow, {.gives = {Card}, .effect = PlayCard, .from = Discard}},
    {COPY, White, {.gives = {White}, .effect = ClonePower, .from = BothNeightbours, .subject = White}},
    {CHEAP_CHIEF, White, {{VictoryPoint}, 1}},
    {DEAR_CHIEF, White, {{VictoryPoint}, 6}, "31x9"},
    {SUMMONER, White, {.gives = {White}, .effect = PlayCard}},
    {REFLECT, White, {.gives = {DefeatToken}, .timing = ConflictResolution, .to = Attacker}},
    {SELF_FEEDING, Yellow, {{Coin}, 1, EndGame, "31in1"}},
    {SCHOLAR, White, {{VictoryPoint}, 0}},
};
// clang-format on

/// The decks hold 21 blue fillers each, and five guilds. The Monument's steps are worth 2 and 5 points.
RuleRows TestRules()
{
    // The cards text stops inside the Players string, which the loop below fills and closes. In
    // steps, doubled braces are how Format writes a single one.
    RuleRows rows{
        .cards = R"({"CardID":"ID0900","Expansion":1,"Age":[1,2,3],"Color":83,"Players":")",
        .steps = Format(
            R"({{"MonumentStepID":"ID1","Powers":[{0}],"Payement":"14x2"}},{{"MonumentStepID":"ID2","Powers":[{1}],"Payement":"17"}})",
            int{TWO_POINTS}, int{FIVE_POINTS}),
        .monuments = R"({"MonumentID":"ID1","Expansion":1,"Steps_A":[1,2]})"};
    // Copies 21 and 42 end an age and copy 63 ends the string, which gives each of the three ages
    // 21 entries.
    for (int copy = 1; copy <= 63; ++copy)
        rows.cards += copy == 63 ? "3\"}" : copy % 21 == 0 ? "3-" : "3|";
    for (int guild = 901; guild <= 905; ++guild)
        rows.cards += R"(,{"Expansion":1,"Color":87,"CardID":"ID)" + std::to_string(guild) + "\"}";

    for (const auto& [number, color, power, cost, chainFrom, chainTo] : CARDS)
    {
        const std::string id = "ID" + std::to_string(number);
        // clang-format off
        rows.powers += (rows.powers.empty() ? "" : ",") + nlohmann::json{
            {"PowerID", id}, {"Effect", power.effect}, {"Source", power.from}, {"SrcElement", power.subject},
            {"Destination", power.to}, {"DestElements", power.gives}, {"Value", std::to_string(power.value)},
            {"Timing", power.timing}, {"Frequency", power.frequency}, {"Conditions", power.conditions},
            {"CondMode", power.mode}, {"Cost", power.cost}}.dump();
        // The fillers and guilds are already in the text, so a comma comes first without a check,
        // unlike for the powers.
        rows.cards += "," + nlohmann::json{
            {"CardID", id}, {"Color", color}, {"Powers", std::vector{number}}, {"Payement", cost},
            {"ChainFrom", chainFrom}, {"ChainTo", chainTo}}.dump();
        // clang-format on
    }
    return rows;
}

/// Three computer players with 3 coins each in age I, on a host whose steps never run.
class Agent : public EngineTest, public MatchContext
{
protected:
    Agent()
    {
        // The fixture is itself the match context that the rules look up, so it registers before
        // any player is set up.
        SetCurrent(this);
        m_server->Spawn(m_game);
        for (TG_Player* player : {&me, &right, &left})
        {
            m_server->Spawn(*player);
            // The size before the player is added: me gets 0, right 1 and left 2.
            player->SetOrder(static_cast<int>(m_seats.size()));
            player->SetType(PlayerType::IA);
            player->SetMonumentID(1);
            player->SetMonumentFace('A');
            player->SetGame(&m_game);
            m_seats.emplace_back(player);
        }
        m_game.InitializeGame(3, ToInt(GameExtension::Standard), GameMode::Local, true);
        m_game.StartGame();
        // Moves the match into age I, whose cards are dealt next. Tests that need age II call this
        // again.
        m_game.NextAge();
        m_game.DistributeCards();
    }

    // Puts cards on a board and lets their powers take effect, outside any turn.
    void Build(TG_Player& p_player, std::initializer_list<int> p_cards)
    {
        for (const int id : p_cards)
        {
            p_player.AddCardOnBoard(id);
            // Adding a card to the board only places it; this call runs its powers, such as the
            // coins of COINS.
            p_player.IA().CLoneCard(id);
        }
        // Once is enough, after the last card, since it looks at the whole board.
        p_player.ComputeResources();
    }

    /// Gives `me` this hand, and empties the others'.
    void Hold(std::initializer_list<int> p_cards)
    {
        // Takes the way heroes have into a hand, which accepts any card ID.
        for (const int id : p_cards)
            me.ExecuteAddHero(id);
        m_game.AddHeroesToHand();
        // The cards are in the hand by now. Left among the heroes too, they could be played a
        // second time from there.
        for (const int id : p_cards)
            me.ExecuteRemoveHero(id);
        // Prices and playable cards are worked out here, not when asked for, so the old hand's
        // would otherwise remain.
        ia.ComputeHandCards();
        ia.ComputeMonumentStep();
    }

    // Posts only the difference: from 3 coins, SetGold(2) adds -1.
    void SetGold(int p_gold) { me.AddGoldTransaction(GoldTransactionType::UNKNOW, p_gold - me.Gold()); }

    // Scores one card by itself, whether or not the hand holds it.
    int Score(int p_cardID)
    {
        return ia.ComputePlayableCardList(std::array{p_cardID}, false).all.at(0).ComputeCardScore(ia);
    }

    std::pair<CardActionType, int> Choice()
    {
        const CardAction action = ia.ChooseBestAction();
        return {action.ActionType, action.CardID};
    }

    const std::vector<Ref<TG_Player>>& Seats() const override { return m_seats; }
    int SequencerStepIndex() const override { return m_game.CurrentGameStepIndex(); }
    bool IsOnlineMatch() const override { return false; }
    std::string GameID() const override { return {}; }
    void SwapMonument(int, char, TG_Player&) override {}

    // Comes first because the game and players below are created against the loaded rules.
    S_DataBase& m_rules = LoadRules(TestRules());
    // There is no transport, so the host has no links to the outside; m_client is its own local
    // client.
    std::shared_ptr<NetworkServer> m_server = std::make_shared<NetworkServer>(nullptr);
    std::shared_ptr<NetworkClient> m_client = std::make_shared<NetworkClient>(*m_server, "host");
    std::vector<Ref<TG_Player>> m_seats;
    Game& m_game = Node::Create("Game").Add<Game>();
    TG_Player& me = Node::Create("Me").Add<TG_Player>();
    TG_Player& right = Node::Create("Right").Add<TG_Player>();
    TG_Player& left = Node::Create("Left").Add<TG_Player>();
    TG_IA& ia = me.IA();
};

TEST_F(Agent, KnowsWhatItProducesAndWhatItSells)
{
    Build(me, {WOOD, WOOD_OR_CLAY, MORE_WOOD, OWN_GLASS, BANK, SOLD_AGAIN, NOT_SOLD});
    Build(left, {WOOD, OWN_GLASS, ANY_GOOD});
    me.SetName("Ann");

    EXPECT_EQ(ia.PrintPlayerResources(),
              "Ann's available resources : \n\nSelf Producted : \n"
              "\t - [Glass(2)]\n\t - [Wood(2)]\n\t - [Wood(1), Clay(1)]\n\t - [Clay(1), Wood(1)]\n"
              "\nSellable resources : \n\t - [Wood(2)]\n\t - [Wood(1), Clay(1)]\n");
    // The two from Wood(2), plus one from each of the two either-or entries.
    EXPECT_EQ(ia.PlayerResources().ProductionCapacity(Wood), 4);
    // Only one either-or entry is on sale, so a neighbour can get one less.
    EXPECT_EQ(ia.PlayerResources().BuyableProductionCapacity(Wood), 3);

    // A neighbour's "any good" is for itself alone.
    const std::array papyrus{TG_Resource(Papyrus, 1)};
    EXPECT_EQ(left.IA().PlayerResources().CanAffordCost(papyrus, 0, 0).Type(), PaymentType::SelfPayable);
    // Right's neighbours are me and left. Neither sells Papyrus: left's ANY_GOOD is not for sale.
    EXPECT_EQ(right.IA().PlayerResources().CanAffordCost(papyrus, 0, 0).Type(), PaymentType::NotEnoughResources);
    // BANK lets me take from the bank what neither its own cards nor its neighbours provide.
    EXPECT_THAT(ia.PlayerResources().CanAffordCost(papyrus, 0, 0).GetBestPayment().BankResources, ElementsAre(Papyrus));
}

TEST_F(Agent, PricesItsHand)
{
    const auto playable = [&] {
        std::vector<int> ids;
        for (const TG_IACard& card : ia.PlayableHandCards())
            ids.push_back(card.CardID());
        return ids;
    };
    Payment best;
    Build(me, {CHAIN_START, OWN_GLASS});
    Hold({CHAIN_START, CHAIN_END, DEAR, FIVE_POINTS});
    // CHAIN_START is already on the board and DEAR cannot be paid for, so both drop out.
    EXPECT_THAT(playable(), ElementsAre(CHAIN_END, FIVE_POINTS));
    for (const auto& [id, type] : std::map<int, PaymentType>{{CHAIN_START, PaymentType::AlreadyPlayed},
                                                             {CHAIN_END, PaymentType::Chainable},
                                                             {DEAR, PaymentType::NotEnoughResources},
                                                             {FIVE_POINTS, PaymentType::SelfPayable},
                                                             {WOOD, PaymentType::Undefined}})
    {
        // Three entries come back whatever the verdict, even for WOOD, which is not in the hand.
        EXPECT_EQ(ia.GetPaymentsForHandCard(id, best).size(), 3u);
        EXPECT_EQ(best.Type, type) << id;
    }

    Build(me, {FREE_BUILDING});
    Hold({CHAIN_START, CHAIN_END, DEAR, DEAR_CHIEF});
    // FREE_BUILDING now opens DEAR, but not DEAR_CHIEF.
    EXPECT_THAT(playable(), ElementsAre(CHAIN_END, DEAR));
    EXPECT_EQ(ia.GetPaymentsForHandCard(DEAR, best).front().FreePlayPowerID, FREE_BUILDING);
    EXPECT_EQ(ia.ChoosePlayCard(DEAR, PLAY).Payment, Payment(PaymentType::Free, FREE_BUILDING));
    // A card that its chain already makes free does not use up the free building, hence power 0.
    EXPECT_EQ(ia.ChoosePlayCard(CHAIN_END, PLAY).Payment, Payment(PaymentType::Chainable, 0));
    // A card that is not in the hand cannot be sold either.
    EXPECT_FALSE(ia.ChoosePlayCard(WOOD, SELL).IsPlayable());
}

TEST_F(Agent, PricesItsMonumentUntilItIsBuilt)
{
    Payment best;
    Build(left, {WOOD, MORE_WOOD});
    Build(me, {LEFT_MARKET});
    ia.GetPaymentsForMonument(best);
    // Left sells both pieces of wood for the first step, and LEFT_MARKET brings each down to 1
    // coin.
    EXPECT_EQ(std::pair(best.Type, best.LeftGold), std::pair(PaymentType::Buyable, 2));

    Build(me, {FREE_STEPS});
    // The step was priced before FREE_STEPS was built, so it has to be priced again.
    ia.ComputeMonumentStep();
    ia.GetPaymentsForMonument(best);
    EXPECT_EQ(best.Type, PaymentType::Free);

    ia.PlayMonument();
    // No step is built yet, so playing the Monument gives nothing.
    EXPECT_EQ(me.VictoryPoint, 0);
    // Building returns false once no step is left. Each step is played right after it is built,
    // which gives 2 + 5 points.
    while (me.BuildNextMonumentStep(FILLER, AgeType::AGE_1))
        ia.PlayMonument();
    EXPECT_EQ(me.VictoryPoint, 7);
    ia.ComputeMonumentStep();
    EXPECT_THAT(ia.GetPaymentsForMonument(best), IsEmpty());
    // best still held Free from before; with nothing left to build it must be reset, not left
    // alone.
    EXPECT_EQ(best.Type, PaymentType::Undefined);
}

TEST_F(Agent, CountsConditionsForWhoeverReceives)
{
    Build(left, {WOOD, MORE_WOOD});
    Build(right, {WOOD});
    Build(me, {COINS, GIFT, DEBTS});
    // COINS pays me 2 for each of the three brown cards on all boards. GIFT pays each neighbour by
    // its own brown cards: 2 for left, 1 for right.
    EXPECT_THAT((std::array{me.Gold(), left.Gold(), right.Gold()}), ElementsAre(3 + 6, 3 + 2, 3 + 1));
    EXPECT_THAT((std::array{me.PayableDebts(), left.PayableDebts(), right.PayableDebts()}), ElementsAre(0, 2, 2));

    Build(me, {PER_BLUE, PER_SET, ONE_POINT, TWO_POINTS, FIVE_POINTS, WOOD, MORE_WOOD});
    // Three blue cards make one full pair, worth 2 points.
    EXPECT_EQ(TG_IACard::GetEndGameVictoryPoints(PER_BLUE, ia), 2);
    // Two brown and three blue cards make two sets at 3 points each.
    EXPECT_EQ(TG_IACard::GetEndGameVictoryPoints(PER_SET, ia), 6);
    // COINS acts at once, so it has nothing left to give at the end.
    EXPECT_EQ(TG_IACard::GetEndGameVictoryPoints(COINS, ia), 0);
}

TEST_F(Agent, AppliesACardAsItWasPriced)
{
    Hold({CHAIN_END, DEAR});
    ia.PlayHandCard(CHAIN_END);
    ia.PlayHandCard(DEAR);
    // CHAIN_END is not chained yet, so its 3 coins do not come, and DEAR cannot be paid for, so
    // its 200 points do not either.
    EXPECT_EQ(std::pair(me.Gold(), me.VictoryPoint), std::pair(3, 0));

    Build(me, {CHAIN_START});
    Hold({CHAIN_END});
    ia.PlayHandCard(CHAIN_END);
    EXPECT_EQ(me.Gold(), 6);
}

TEST_F(Agent, ACardChainedUnderAnotherHostKeepsItsBonus)
{
    // CHAIN_START is not on the board, so only the payment kept in the action tells that the card
    // was chained.
    me.SetNextAction({PLAY, CHAIN_END, {PaymentType::Chainable, 0}});
    me.TakeOverAsHost();
    me.ApplyCardActionPowers();
    EXPECT_EQ(me.Gold(), 3 + 3);
}

TEST_F(Agent, TurnsPowersIntoDecisionsAndFlags)
{
    for (const auto& [id, decision] : {std::pair(SALVAGE, PlayerActionEvent::PlayFromDiscard),
                                       {SUMMONER, PlayerActionEvent::PlayHero},
                                       {COPY, PlayerActionEvent::Clone}})
    {
        Build(me, {id});
        EXPECT_EQ(me.GetNextPlayerActionEventToResolve(), decision);
    }
    EXPECT_EQ(me.CurrentClone(), (TG_Player::Cloning{true, BothNeightbours, White, White, COPY}));
    Build(me, {REFLECT});
    EXPECT_TRUE(me.ReflectDefeatToken());
}

TEST_F(Agent, ScoresCardsInHundredthsOfAPoint)
{
    Build(left, {WOOD});
    Build(me, {ANY_GOOD});
    // A point counts 100 and a coin 38, so FIVE_POINTS at 2 coins scores 500 - 76 = 424. DEAR's
    // 200 points would be 20000, but scores stop at 9998. The divisions are whole-number ones
    // taken from left to right: PER_BLUE is 62 / 3 = 20, then 2000 / 4 = 500.
    for (const auto& [id, score] : std::map<int, int>{
             {FIVE_POINTS, 500 - 2 * 38},
             {DEAR, 9998},
             {CHAIN_START, 100 + 100},
             {WOOD, 2 * 150 - 150 / 2}, // the Monument wants a second one, which a neighbour also sells
             {OWN_GLASS, 0},
             {LEFT_MARKET, 2 * 150 / 2 - 150 / 2},
             {COMPAS, 315},
             {COINS, 2 * 38},
             {DEBTS, 2 * 2 * 38},
             {PER_BLUE, 2 * (63 / 2) / 3 * 100 / 4}, // a third of the blue cards to come, at a quarter of their worth
             {COINS_ON_BLUE, 21 * 38},
             {FREE_BUILDING, (63 + 5) * 100 / 21},
             {FREE_STEPS, 200},
             {REFLECT, 3 * 150}})
        EXPECT_EQ(Score(id), score) << id;

    Build(me, {PER_BLUE, COINS_ON_BLUE, ONE_POINT});
    EXPECT_EQ(Score(TWO_POINTS), 200 + 200) << "It completes a pair; the coin was spent on the first blue card";
}

TEST_F(Agent, ValuesOnlyTheSetsStillToCome)
{
    Build(me, {ONE_POINT, WOOD});
    Hold({MORE_WOOD, WOOD_OR_CLAY, TWO_POINTS});
    const Power& sets = *m_rules.GetPower(PER_SET);
    // The board holds one brown and one blue card, which is one set; together with the hand there
    // are cards for two.
    EXPECT_EQ(TG_IAPower::ConditionMultiplierForPlayer(sets, ia, false, false), 1);
    EXPECT_EQ(TG_IAPower::ConditionMultiplierForPlayer(sets, ia, false, true), 2);

    // TWO_POINTS in the hand, plus 21 blue fillers in each of the two later ages. This age's deck
    // has been dealt and no longer counts.
    EXPECT_EQ(ia.CardsLeftToPlay({.color = Blue}), 1 + 42);
    Hold({CHEAP_CHIEF});
    EXPECT_EQ(ia.CardsLeftToPlay({.color = Blue}), 63) << "The age's deck is still to be dealt";
}

TEST_F(Agent, ScoresShieldsByWhatTheyChange)
{
    m_game.NextAge();
    Hold({});
    left.SetShields(1);
    EXPECT_EQ(Score(SHIELD), 150 / 2 + 450) << "A draw on the left, a victory on the right";
    // On the left a defeat worth 150 turns into a victory worth 450; on the right a draw turns
    // into another victory.
    EXPECT_EQ(Score(TWO_SHIELDS), 450 + 150 + 450);
    // Staying out of the conflict saves the defeat on the left and gives up nothing on the right.
    EXPECT_EQ(Score(TRUCE), 150);

    me.SetShields(2);
    // Two shields already beat both neighbours, so one more changes nothing, while a truce would
    // throw away both victories.
    EXPECT_EQ(Score(SHIELD), 0);
    EXPECT_EQ(Score(TRUCE), -2 * 450);

    left.SetDiplomacyTokens(1);
    // Left sits this conflict out, so the next player round the table takes its place. Only one
    // victory is then at stake.
    EXPECT_EQ(ia.LeftOpponent(), &right);
    EXPECT_EQ(Score(TRUCE), -450);
    right.SetDiplomacyTokens(1);
    // With nobody left to fight, a shield falls below zero, and so behind a card that is worth
    // nothing.
    EXPECT_EQ(Score(SHIELD), -500);
    me.SetDiplomacyTokens(1);
    EXPECT_EQ(Score(SHIELD), -1500);
    m_game.NextAge();
    EXPECT_EQ(Score(SHIELD), -1000);
}

TEST_F(Agent, CountsJokersForTheBestScienceScore)
{
    Build(me, {COMPAS, GEARS});
    m_game.NextAge();
    // The joker becomes the missing Tablet: 1 + 1 + 1 + 7 = 10 instead of 2, and each point gained
    // counts 210.
    EXPECT_EQ(Score(JOKER), 210 * (10 - 2));

    me.SetCompas(4);
    Build(me, {JOKER});
    // As a fifth Compas the joker gives 25 + 1 = 26, one more than the 16 + 1 + 1 + 7 of a full
    // set.
    EXPECT_EQ(ia.GetBestScientificScore(), 25 + 1);
    Build(me, {SCHOLAR});
    // With SCHOLAR the set wins, although its score of 25 is below the 26 above, so the choice
    // does not rest on that score alone.
    EXPECT_EQ(ia.GetBestScientificCombinaison(), ScientificCombinaison(4, 1, 1));
    EXPECT_EQ(ia.GetBestScientificScore(), 16 + 1 + 1 + 7);
}

TEST_F(Agent, APowerThatLeadsBackToItselfScoresNothingTheSecondTime)
{
    m_game.DiscardCard(SALVAGE);
    m_game.DiscardCard(TWO_POINTS);
    ia.ComputeDiscardCards();
    const TG_IACard* pile = ia.PlayableDiscardCards().data();
    EXPECT_THAT(ia.ChooseBestCardFromDiscard().CardID, AnyOf(SALVAGE, TWO_POINTS));
    // Scoring SALVAGE looks into the very pile that is being walked through. Rebuilding the list
    // meanwhile would leave the walk on freed memory.
    EXPECT_EQ(ia.PlayableDiscardCards().data(), pile);
    // The pile holds SALVAGE itself as well; only the 2 points of the other card count.
    EXPECT_EQ(Score(SALVAGE), 200);

    me.ExecuteAddHero(SUMMONER);
    me.ExecuteAddHero(CHEAP_CHIEF);
    EXPECT_EQ(Score(SUMMONER), 100);

    // Placed without running its powers: the neighbours only have to own these cards.
    left.AddCardOnBoard(COPY);
    right.AddCardOnBoard(DEAR_CHIEF);
    EXPECT_EQ(Score(COPY), 600);
    EXPECT_THAT(ia.GetColorCardIDList(White, BothNeightbours), ElementsAre(COPY, DEAR_CHIEF));
    // Left has nothing but another COPY to offer, so there is no card to choose.
    EXPECT_EQ(ia.ChooseBestCardToClone(White, LeftNeighbour), 0);

    Build(me, {SELF_FEEDING, CHAIN_START});
    EXPECT_GT(Score(CHAIN_END), 0);
}

TEST_F(Agent, PlaysBuildsOrSells)
{
    Hold({});
    EXPECT_EQ(Choice(), std::pair(NONE, 0));

    Hold({ONE_POINT, DEAR});
    // The unary plus turns the enumerator into an int, so that both pairs have the same type.
    EXPECT_EQ(Choice(), std::pair(PLAY, +ONE_POINT));
    SetGold(2);
    EXPECT_EQ(Choice(), std::pair(SELL, +DEAR)) << "Short of coins, a sale beats one point";
    Hold({ONE_POINT, TWO_POINTS});
    // The same 2 coins as before, but two points are worth more than a sale.
    EXPECT_EQ(Choice(), std::pair(PLAY, +TWO_POINTS));
    Hold({ONE_POINT, OWN_GLASS, DEAR_CHIEF});
    EXPECT_EQ(Choice(), std::pair(PLAY, +OWN_GLASS));

    // The first step is worth its 2 points and half of the second's 5: more than 5 points for 2 coins.
    Build(me, {WOOD, MORE_WOOD});
    Hold({ONE_POINT, FIVE_POINTS});
    // In hundredths, 200 + 250 = 450 for the step against 500 - 76 = 424 for playing the card.
    EXPECT_EQ(Choice(), std::pair(BUILD_MONUMENT, +FIVE_POINTS));
    Hold({TWO_SHIELDS, CHAIN_END});
    me.SetShields(1);
    EXPECT_EQ(Choice(), std::pair(BUILD_MONUMENT, +CHAIN_END)) << "Shields are not worth denying";

    Hold({DEAR_CHIEF, CHEAP_CHIEF});
    EXPECT_EQ(Choice(), std::pair(SELL, +CHEAP_CHIEF));
    SetGold(3);
    // One coin more tips the same hand from selling to building; DEAR_CHIEF is kept both times.
    EXPECT_EQ(Choice(), std::pair(BUILD_MONUMENT, +CHEAP_CHIEF));
}

TEST_F(Agent, KeepsItsBestCardFromTheNextHuman)
{
    // With no human at the table, the answer falls back to left. A human is found even when
    // sitting further along.
    EXPECT_EQ(ia.NextHumanPlayer(), &left);
    right.SetType(PlayerType::Human);
    EXPECT_EQ(ia.NextHumanPlayer(), &right);

    Build(me, {WOOD, MORE_WOOD});
    Build(right, {COMPAS, GEARS});
    Hold({FIVE_POINTS, TABLET});
    // Right has COMPAS and GEARS, so TABLET would complete its set. It goes under the Monument,
    // although FIVE_POINTS is the better card for me.
    EXPECT_EQ(Choice(), std::pair(BUILD_MONUMENT, +TABLET));
}

TEST_F(Agent, HasADefaultForEveryDecision)
{
    Hold({ONE_POINT, DEAR});
    std::set<int> sold;
    // The card is drawn at random, so enough draws are made for both to turn up. The set sorts
    // them by ID.
    for (int i = 0; i < 30; ++i)
    {
        const CardAction action = ia.ChooseDefaultAction();
        EXPECT_EQ(action.ActionType, SELL);
        sold.insert(action.CardID);
    }
    EXPECT_THAT(sold, ElementsAre(ONE_POINT, DEAR));

    me.ExecuteAddHero(DEAR_CHIEF);
    ia.ComputeHeroesHandCards();
    EXPECT_FALSE(ia.ChooseBestCardFromHeros().IsPlayable());
    EXPECT_EQ(ia.ChooseRandomCardFromHeros().CardID, DEAR_CHIEF) << "Sold, though it could not be played";

    me.SetPayableDebts(4);
    // With 4 debts, 1 coin pays nothing, 5 coins pay 3 and leave 2, and 9 coins pay all 4.
    for (const auto& [gold, paid] : {std::pair(1, 0), {5, 3}, {9, 4}})
    {
        SetGold(gold);
        EXPECT_EQ(ia.DebtToPay(), paid);
    }
}

} // namespace
} // namespace tg
