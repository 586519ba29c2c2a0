/*
 * Puts the seats of a started match into a chosen state through their setters and checks what the
 * rules make of it: counters, gold, wars, science, scores and hands. Each test calls Start first,
 * because the seats and hands it works on come from there. State then builds up within a test, so
 * later expectations include the tokens, gold and used powers that earlier steps left behind.
 */
#include "rules/model/GameEvent.h"
#include "rules/state/GameStats.h"
#include "rules/state/ScientificCombinaison.h"
#include "support/TableTest.h"

#include <nlohmann/json.hpp>

namespace tg
{
namespace
{

using testing::ElementsAre;

class Player : public TableTest
{
protected:
    /// Victory and defeat tokens by seat.
    std::vector<std::pair<int, int>> Fight(AgeType p_age)
    {
        // Every seat snaps its tokens before the first one resolves, so the two loops cannot be
        // merged without changing the order in which the war runs.
        for (const auto& seat : m_seats)
            seat->SnapWarTokens(p_age);
        std::vector<std::pair<int, int>> tokens;
        for (const auto& seat : m_seats)
        {
            seat->ResolveWar(p_age);
            tokens.emplace_back(seat->WarVictoryToken(), seat->DefeatToken());
        }
        return tokens;
    }
};

TEST_F(Player, CountersKeepToTheirBlocks)
{
    Start();
    TG_Player& player = Seat(0);
    // A symbol count stays within 0 to 15: after 16 the gears still read 15 and after -1 the
    // tablets still read 0, so nothing spills into a neighbouring count.
    player.SetGears(15);
    player.SetGears(16);
    player.SetTablets(-1);
    EXPECT_EQ(std::pair(player.Gears(), player.Tablets()), std::pair(15, 0));

    // White's reduction is read back as gold, the others as resources. Grey is not set and must
    // stay 0 beside a Black at 15.
    player.SetReductionCost(Element::MonumentStep, 2);
    player.SetReductionCost(Element::Black, 15);
    player.SetReductionCost(Element::White, 3);
    EXPECT_EQ(player.GetReductionCost(Element::MonumentStep).resources, 2);
    EXPECT_EQ(player.GetReductionCost(Element::Grey).resources, 0);
    EXPECT_EQ(player.GetReductionCost(Element::Black).resources, 15);
    EXPECT_EQ(player.GetReductionCost(Element::White).gold, 3);

    player.SetMarketCostPrimaryResource(1, TG_Range::LeftNeighbour);
    EXPECT_EQ(player.LeftCommerceCostPrimaryMat(), 1);
    EXPECT_EQ(player.RightCommerceCostPrimaryMat(), 2);
    EXPECT_EQ(player.LeftCommerceCostManufacturedMat(), 2);
}

TEST_F(Player, APowerUsedThisTurnRestsUntilTheNext)
{
    Start();
    TG_Player& player = Seat(0);
    player.AddPowerOnEvent(power(COIN_FROM_BANK_EACH_TURN));
    player.AddPowerOnEvent(power(COIN_ON_LEFT_PURCHASE));
    const auto gain = [&](const GoldTransaction& p_transaction) {
        const int before = player.Gold();
        player.AddGoldTransaction(p_transaction);
        return player.Gold() - before;
    };
    const GoldTransaction sale{GoldTransactionType::SELLCARD, 3};
    const auto trade = [](int p_value, TG_Range p_side) {
        return GoldTransaction::BuildCommerceGoldTransaction(p_value, p_side, {});
    };

    EXPECT_EQ(gain(trade(2, TG_Range::LeftNeighbour)), 2) << "a neighbour is not the bank";
    // The sale pays 3 and the bank power adds 1, which makes 4. That power then rests, so the same
    // sale brings just 3.
    EXPECT_EQ(gain(sale), 4);
    EXPECT_EQ(gain(sale), 3);
    EXPECT_EQ(gain(trade(-2, TG_Range::RightNeighbour)), -2);
    // A left purchase that costs 0 still sets off its power. A used power stays in the list under
    // its negated number.
    EXPECT_EQ(gain(trade(0, TG_Range::LeftNeighbour)), 1);
    EXPECT_THAT(player.PowerOnCommerce(), ElementsAre(-COIN_ON_LEFT_PURCHASE));

    player.OnGameEvent(GameEvent(PowerTime::StartTurn));
    // The purchase takes 2, the left power gives 1 back, and that coin, coming from the bank,
    // earns 1 more: 0 in all.
    EXPECT_EQ(gain(trade(-2, TG_Range::LeftNeighbour)), 0) << "the refund comes from the bank, and sets off the other";
}

TEST_F(Player, WarsPassOverDiplomatsAndReflectDefeats)
{
    Start({}, 4);
    for (const auto& [order, shields] : {std::pair(0, 3), {1, 9}, {2, 1}, {3, 1}})
        Seat(order).SetShields(shields);
    Seat(0).AddPowerOnEvent(power(COINS_ON_VICTORY));
    Seat(1).SetDiplomacyTokens(1);
    Seat(2).SetReflectDefeatToken(true);

    using Tokens = std::vector<std::pair<int, int>>;
    // Seat 1 sits out, so seats 0, 2 and 3 form the ring. Seat 0 beats both others, seat 2 hands
    // its defeat back to seat 0, seat 3 keeps its own, and seats 2 and 3 draw at 1 shield each.
    EXPECT_EQ(Fight(AgeType::AGE_1), (Tokens{{2, 1}, {0, 0}, {0, 0}, {0, 1}}));
    EXPECT_EQ(Seat(0).Gold(), 3 + 2 * 2);

    Seat(2).SetDiplomacyTokens(1);
    // Tokens add up over the ages. Seat 1 still sits out on its first diplomacy token, so seats 0
    // and 3 are neighbours on both sides, yet one victory and one defeat are added, not two.
    EXPECT_EQ(Fight(AgeType::AGE_2), (Tokens{{3, 1}, {0, 0}, {0, 0}, {0, 2}})) << "the last two fight once";
    EXPECT_EQ(Seat(0).CalculeMilitaryScore(), 2 * 1 + 3 - 1);
    EXPECT_FALSE(Seat(0).GetWarTokensForAge(AgeType::AGE_3));
}

TEST_F(Player, JokersAndMasksGiveEveryDistinctCount)
{
    Start();
    using Counts = std::vector<ScientificCombinaison>;
    TG_Player& player = Seat(1);
    player.SetScientificSymbolsJoker(2);
    EXPECT_EQ(ScientificCombinaison::GetCombinaisonsForPlayer(player),
              (Counts{{2, 0, 0}, {1, 1, 0}, {1, 0, 1}, {0, 2, 0}, {0, 1, 1}, {0, 0, 2}}));

    player.SetScientificSymbolsJoker(0);
    player.SetMasks(2);
    EXPECT_EQ(ScientificCombinaison::GetCombinaisonsForPlayer(player), (Counts{{0, 0, 0}}));

    Seat(0).SetCompas(2);
    Seat(2).SetTablets(1);
    // Masks copy what the neighbours hold: two compasses from seat 0, or one compass and seat 2's
    // tablet. Two tablets are impossible, as seat 2 has one.
    EXPECT_EQ(ScientificCombinaison::GetCombinaisonsForPlayer(player), (Counts{{2, 0, 0}, {1, 0, 1}}));
    // One of seat 0's two compasses is now put down to SAGE, so a single one is left to copy and
    // {2, 0, 0} drops out.
    Seat(0).AddCardOnBoard(SAGE);
    EXPECT_EQ(ScientificCombinaison::GetCombinaisonsForPlayer(player), (Counts{{1, 0, 1}}))
        << "a Chieftain's symbol cannot be copied";
}

TEST_F(Player, ScoresByThemeAndReportsThem)
{
    Start();
    TG_Player& player = Seat(0);
    for (const int cardID : {HUT, PALACE, VAULT, GUILD, PRINCE})
        player.AddCardOnBoard(cardID);
    player.BuildNextMonumentStep(WOODS, AgeType::AGE_1);
    player.AddVictoryToken(AgeType::AGE_3, 2);
    player.SetDefeatToken(3);
    player.AddGoldTransaction(GoldTransactionType::POWER, 7);
    player.SetPayableDebts(2);
    player.ExecutePayDebts();
    player.SetCompas(1);
    player.SetGears(1);
    player.SetScientificSymbolsJoker(1);
    Seat(1).SetID("friend");
    Seat(2).SetType(PlayerType::IA);

    // War gives 2 * 5 - 3 = 7, the treasury 10 / 3 rounded down less 2 debts = 1, and science 1 +
    // 1 + 1 plus 7 for the set that the joker completes = 10. The last entry is the sum of the
    // others, 33.
    player.CalculCurrentScore();
    std::vector<int> scores;
    for (const auto& score : player.ScoresByTheme())
        scores.push_back(score.Value);
    // The Chieftain's points do not count without its expansion.
    EXPECT_THAT(scores, ElementsAre(0, 7, 1, 3, 6, 3, 3, 10, 0, 0, 33));

    player.Position = 1;
    auto record = GameStats::PlayerStats::Of(player, *m_game).ToDictionary();
    EXPECT_EQ(record.erase("timestamp"), 1u);
    // The text comparison covers the order of the keys too. Lists are JSON text inside strings,
    // and the opponents leave out seat 2, which is an IA.
    EXPECT_EQ(record.dump(),
              R"({"gameMode":2,"extensions":1,"playerCount":3,"position":1,"monument":1,"monumentFace":"A",)"
              R"("monumentStepsBuilt":1,"opponents":"{\"Items\":[\"friend\"]}","scoreMilitaire":7,"scoreTresor":1,)"
              R"("scoreMonument":3,"scoreCivil":6,"scoreCommerce":3,"scoreScientifique":10,"scoreGuildes":3,)"
              R"("cards":"{\"Items\":[20,21,22,30,41]}","gold":10,"debts":2,"warToken5":2,"defeatToken":3})");
    EXPECT_FALSE(GameStats::SaveGameStats({})) << "nobody is signed in";
}

TEST_F(Player, HandsKeepTheirGapsAndPassByAge)
{
    Start({WOODS, SAGE, HUT});
    m_game->RemoveCardFromHand(0, WOODS);
    m_game->RemoveCardFromHand(1, SAGE);
    int index = 0;
    EXPECT_TRUE(m_game->IsCardInHand(0, HUT, &index));
    // The index counts the cards still held: HUT lies in slot 2 of the array, but the emptied slot
    // 0 is skipped.
    EXPECT_EQ(index, 1);

    const auto hands = m_game->Hands();
    EXPECT_THAT(hands[0].array, ElementsAre(0, SAGE, HUT));
    m_game->ShiftHands();
    // Each hand moves one seat down and the first wraps to the end. The next age passes the other
    // way, so one more shift restores the layout.
    EXPECT_THAT(m_game->Hands(), ElementsAre(hands[1], hands[2], hands[0]));
    m_game->NextAge();
    m_game->ShiftHands();
    EXPECT_EQ(m_game->Hands(), hands);

    m_game->DiscardHands(Seat(2));
    EXPECT_THAT(m_game->Discard(), ElementsAre(WOODS, HUT));
    EXPECT_TRUE(Seat(2).PlayerHand().empty());
}

} // namespace
} // namespace tg
