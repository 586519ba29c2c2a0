/*
 * Checks the small value types of the rules and the text syntax they are read from. The first
 * tests build elements, payments, events and steps directly. The RowSyntax tests feed strings to
 * the parsers, malformed ones included, and fix what each falls back to. The Records tests then
 * load whole tables from JSON written in the test and follow ids from cards and Monuments to
 * powers and steps, where unknown ids must vanish without disturbing the rest.
 */
#include "rules/database/DBHelper.h"
#include "rules/model/CardAction.h"
#include "rules/model/GameEvent.h"
#include "rules/model/GameStep.h"
#include "rules/model/GoldTransaction.h"
#include "support/EngineTest.h"
#include "support/RulesData.h"

namespace tg
{

namespace
{

using enum Element;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Elements, CategoriesEndAtTheirLastMember)
{
    // The pairs sit on the edges of the groups. Black and the category Card itself still belong to
    // Building, while White does not. A plain element such as VictoryPoint is a group of one: it
    // belongs to itself, and Ore does not belong to Clay.
    for (const auto& [element, category, expected] : {std::tuple{Black, Building, true},
                                                      {Card, Building, true},
                                                      {White, Building, false},
                                                      {Clay, Building, false},
                                                      {Papyrus, Resource, true},
                                                      {DebtToken, Money, false},
                                                      {VictoryToken_Age2, MilitaryToken, false},
                                                      {VictoryPoint, VictoryPoint, true},
                                                      {Ore, Clay, false}})
        EXPECT_EQ(ElementHelper::ElementIsType(element, category), expected) << Format("{0} {1}", element, category);

    // 81 and 89 are the first and last values accepted as a card colour; their neighbours 80 and
    // 90 become Undefined.
    for (const auto& [value, expected] : {std::pair{80, Undefined}, {81, Brown}, {89, Black}, {90, Undefined}})
        EXPECT_EQ(ElementHelper::IntToElementType(value, Card), expected);
    EXPECT_THAT(ElementHelper::GetElementsOfType(ScientificSymbol), ElementsAre(Compas, Gears, Tablet));
    EXPECT_THAT(ElementHelper::GetElementsOfType(Monument), ElementsAre(Monument));
    // An empty list has no type, although a plain "all of them match" would be true for it.
    EXPECT_FALSE(ElementHelper::ElementsAreType({}, Resource));
}

TEST(Payments, AreEqualOnlyWithTheSameGoodsInTheSameOrder)
{
    Payment payment(PaymentType::Buyable, 100);
    payment.LeftResources = {Clay, Ore};
    Payment other = payment;
    EXPECT_TRUE(payment == other);
    // The two differ only in the power named by the payment, here 100, and that is enough to make
    // them unequal.
    EXPECT_FALSE(payment == other.WithoutFreePower());
    other.LeftResources = {Ore, Clay};
    EXPECT_FALSE(payment == other);

    const Payment blank = CardAction::DefaultCardAction(112).Payment;
    // The payment of a default action is not even equal to itself, so a search by comparison
    // cannot find it.
    EXPECT_FALSE(blank == blank);
}

TEST(Payments, DescribeThemselves)
{
    Payment payment(PaymentType::Buyable, 0);
    payment.LeftGold = 2;
    payment.LeftResources = {Ore};
    payment.BankResources = {Glass};
    EXPECT_EQ(PaymentHelper::ToString(payment),
              "\t\tLeft [Gold:2] [Ore]\n\t\tSelf [Gold:0] + Bank [Glass]\n\t\tRight [Gold:0]");
    EXPECT_EQ(GoldTransaction::BuildCommerceGoldTransaction(2, TG_Range::Bank, payment.LeftResources).ToString(),
              "+2 [COMMERCE]  Ore");
}

TEST(GameEvents, AcceptOnlyThePowersThatWaitForThem)
{
    // Reduces the two results of AcceptPower to one word. The chained flag is looked at first, so
    // the returned value does not matter once it is set.
    const auto verdict = [](const GameEvent& p_event, PowerTime p_timing, const char* p_conditions = "",
                            ListMode p_mode = ListMode::And, int p_id = 1) -> std::string {
        Power power;
        power.m_id = p_id;
        power.m_timing = p_timing;
        power.m_conditions = DBHelper::ExtractPowerConditions(p_conditions);
        power.m_condMode = p_mode;
        // Starts as true on purpose: "yes" and "no" can only come out if AcceptPower clears the
        // flag itself.
        bool chained = true;
        const bool accepted = p_event.AcceptPower(power, chained);
        return chained ? "chained" : accepted ? "yes" : "no";
    };
    using enum PowerTime;

    const GameEventCommerce left(TG_Range::LeftNeighbour);
    EXPECT_EQ(verdict(left, CommerceLeft), "yes");
    EXPECT_EQ(verdict(left, CommerceRight), "no");
    EXPECT_EQ(verdict(left, Commerce), "no");
    // The timing fits, as two lines above; the id of -1 alone causes the refusal.
    EXPECT_EQ(verdict(left, CommerceLeft, "", ListMode::And, -1), "no");

    const GameEventPlayCard chainedBlue(Blue, true);
    EXPECT_EQ(verdict(chainedBlue, CardPlayed, "53", ListMode::MatchTarget), "yes");
    EXPECT_EQ(verdict(chainedBlue, CardPlayed, "54", ListMode::MatchTarget), "no");
    EXPECT_EQ(verdict(chainedBlue, Instant, "53", ListMode::MatchTarget), "no");
    EXPECT_EQ(verdict(chainedBlue, CardPlayed, "Chained"), "chained");
    // One Chained condition is reported through the flag, but two of them are refused.
    EXPECT_EQ(verdict(chainedBlue, CardPlayed, "Chained|Chained"), "no");
    EXPECT_EQ(verdict(GameEventPlayCard(Blue, false), CardPlayed, "Chained"), "no");
}

TEST(GameSteps, FlattenToTheLeavesOfTheExpansionsInPlay)
{
    using enum GameStepType;
    const GameStep tree{
        AGE, GameExtension::Standard, {{START_AGE}, {TURN, GameExtension::Chieftains, {{PICK}}}, {WAR}}};
    // Mask 1 lacks the Chieftains bit, so TURN drops out together with the PICK below it. Mask 3
    // has both bits and keeps PICK; TURN itself is never listed, as it is not a leaf.
    EXPECT_THAT(tree.ComputeSubStep(1), ElementsAre(START_AGE, WAR));
    EXPECT_THAT(tree.ComputeSubStep(3), ElementsAre(START_AGE, PICK, WAR));
    // The root belongs to Standard. Without that bit nothing below it is reached, not even the
    // Chieftains branch that mask 2 would allow.
    EXPECT_THAT(tree.ComputeSubStep(2), IsEmpty());
}

TEST(RowSyntax, Costs)
{
    using Cost = std::vector<TG_Resource>;
    // Parts are separated by a bar or a line break, and x, X or * introduces the amount, which is
    // 1 if absent. Malformed parts are dropped one by one without spoiling the others. Equal goods
    // are not merged: "14|14" gives Wood twice, each with amount 1.
    for (const auto& [text, cost] : {std::pair{"", Cost{}},
                                     {"FrEe", {}},
                                     {"11x2|17", {{Clay, 2}, {Papyrus, 1}}},
                                     {"11*2\n 31 X3", {{Clay, 2}, {Coin, 3}}},
                                     {"11x2x3|zz|12xa|-13||14|14", {{Wood, 1}, {Wood, 1}}}})
        EXPECT_EQ(DBHelper::ExtractCost(text), cost) << text;
}

TEST(RowSyntax, Conditions)
{
    // Type, quantity, range, chained, inverse.
    for (const auto& [text, expected] : {std::pair{"51in5", "Brown 1 5 False False"},
                                         {"63x2in1", "DefeatToken 2 1 False False"},
                                         {"51", "Brown 1 0 False False"},
                                         {"51x2", "Undefined 1 0 False False"},
                                         {"51in", "Brown 1 1 False False"},
                                         {"51ina", "Brown 1 0 False False"},
                                         {"51!in1", "Brown 1 1 False True"},
                                         {"!51in2", "Undefined 1 2 False True"},
                                         {"in", "Undefined 1 0 False False"},
                                         {"!Chained", "Undefined 0 0 True False"}})
    {
        const PowerCondition read(text);
        EXPECT_EQ(Format("{0} {1} {2} {3} {4}", read.Type(), read.Quantity(), ToInt(read.Range()), read.IsChained(),
                         read.Inverse()),
                  expected)
            << text;
    }
}

TEST(RowSyntax, Ids)
{
    // Four digits are the minimum width, so a longer number is not cut.
    EXPECT_EQ(DBHelper::stringIdFromId(7), "ID0007");
    EXPECT_EQ(DBHelper::stringIdFromId(12345), "ID12345");
    for (const auto& [text, id] : {std::pair{"ID0042", 42}, {"ID", 0}, {"I", 0}, {"IDx", 0}})
        EXPECT_EQ(DBHelper::idFromStringId(text), id) << text;
}

using Records = EngineTest;

TEST_F(Records, ThresholdsGiveTheCopiesOfACard)
{
    // A dash separates the ages and a bar the thresholds within one age. Card 1 thus has
    // thresholds 3, 5 and 7 in age 1 and 4 in age 2.
    const S_DataBase& rules = LoadRules({.cards = R"(
        {"CardID":"ID1", "Age":[1,1,2], "Players":"3-5|7-4"},
        {"CardID":"ID2", "Age":[1,2,3], "Players":"3-4"},
        {"CardID":"ID3", "Age":[1,2], "Players":"7-"},
        {"CardID":"ID4", "Players":"3"})"});

    // For card 1 in age 1, four players reach only the threshold 3, five reach 3 and 5, and seven
    // reach all three. Cards 2 and 3 have fewer thresholds than ages and give one copy regardless,
    // even in an age that card 3 lacks.
    for (const auto& [id, age, players, copies] : {std::tuple{1, 1, 4, 1},
                                                   {1, 1, 5, 2},
                                                   {1, 1, 7, 3},
                                                   {1, 2, 3, 0},
                                                   {1, 3, 7, 0},
                                                   {2, 2, 3, 1},
                                                   {3, 3, 3, 1},
                                                   {4, 1, 7, 0}})
        EXPECT_EQ(rules.GetCard(id)->GetCountForAgeAndPlayers(age, players), copies) << id << age << players;
}

TEST_F(Records, ResolveTheirIdsAndDropTheUnknownOnes)
{
    const S_DataBase& rules = LoadRules({
        .powers = R"({"PowerID":"ID1", "Effect":1, "DestElements":[64]}, {"PowerID":""},
                     {"PowerID":"ID2", "Effect":1, "DestElements":[33,5]}, {"PowerID":"ID2", "Effect":3})",
        .cards = R"({"CardID":"ID1", "Color":87, "Powers":[9,1,0]}, {"CardID":"ID2", "Color":87, "Powers":[2]},
                    {"CardID":"ID3", "Color":90})",
        .steps = R"({"MonumentStepID":"ID1", "Payement":"11|11x2"}, {"MonumentStepID":"ID2", "Payement":"11x2"})",
        .monuments = R"({"MonumentID":"ID1", "Steps_A":[2,9,1], "Powers_B":[1]})",
    });

    // Of the ids 9, 1 and 0 only 1 survives. The row with an empty PowerID must not turn 0 into a
    // valid reference.
    EXPECT_THAT(rules.GetCard(1)->Powers(), ElementsAre(rules.GetPower(1)));
    EXPECT_TRUE(rules.GetCard(1)->GiveVictoryPoint());
    EXPECT_EQ(rules.GetCard(1)->ScoreTheme(), ScoreTheme::Guilds);
    EXPECT_EQ(rules.GetCard(2)->ScoreTheme(), ScoreTheme::Scientist);
    EXPECT_EQ(rules.GetCardByIndex(2)->Color(), Undefined);
    EXPECT_EQ(rules.GetCardByIndex(3), nullptr);
    EXPECT_EQ(rules.GetCardByIndex(-1), nullptr);

    const auto& monument = *rules.GetMonument(1);
    // The unknown step 9 is skipped and the order of the row is kept, so step 2 stays ahead of
    // step 1. '0' is accepted as another name for face A, and a lower-case letter works as well.
    EXPECT_THAT(monument.GetFace('0')->Steps(), ElementsAre(rules.GetMonumentStep(2), rules.GetMonumentStep(1)));
    // Step 1 needs 1 + 2 = 3 Clay and step 2 needs 2. The answer is what a single step demands,
    // not the total of 5.
    EXPECT_EQ(monument.GetFace('A')->ResourceCountNeeded(Clay), 3);
    EXPECT_THAT(monument.GetFace('b')->Powers(), ElementsAre(rules.GetPower(1)));
    EXPECT_EQ(monument.GetFace('C'), nullptr);
}

} // namespace

} // namespace tg
