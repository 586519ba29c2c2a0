/*
 * Checks how a cost is settled from a player's own goods, the neighbours' goods, gold and the
 * bank. Short strings describe the offers, Search runs the payment search on them, and Goods turns
 * each resulting payment back into text that a case can state. Fixed cases come first, then the
 * description of a payment, sides of unequal price and ties. The last test compares the search
 * with a plain trial of every combination on random tables. Both tests that draw at random set a
 * seed, so a failure repeats.
 */
#include "platform/engine/core/Random.h"
#include "rules/agent/TG_IACost.h"
#include "rules/database/DBHelper.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using enum PaymentType;
using Entries = std::vector<ProductionEntry>;

// A letter's position is the index that GoodAt and GoodIndex work with, so the order must follow
// theirs: W is 3 and G is 4.
constexpr std::string_view LETTERS = "COSWGLP"; // L is cloth

/// One word an entry, one letter a choice: "W W CO" is two wood, and one of clay or ore.
Entries Table(std::string_view p_self, std::string_view p_left, std::string_view p_right)
{
    Entries entries;
    // Entries come out in the order own, left, right, and a source with an empty text adds none.
    for (const auto& [text, owner] : {std::pair(p_self, TG_Range::Self), std::pair(p_left, TG_Range::LeftNeighbour),
                                      std::pair(p_right, TG_Range::RightNeighbour)})
        for (std::size_t start = 0; start < text.size();)
        {
            // No space follows the last word; find then returns npos, which min cuts down to the
            // length of the text.
            const std::size_t end = std::min(text.find(' ', start), text.size());
            entries.emplace_back();
            for (const char letter : text.substr(start, end - start))
                entries.back().push_back({GoodAt(static_cast<int>(LETTERS.find(letter))), owner, 1});
            start = end + 1;
        }
    return entries;
}

/// The goods and the gold from each source: "own W|left C 2|bank 1".
std::string Goods(const Payment& p_payment)
{
    std::string text;
    const auto add = [&](std::string p_part, const std::vector<Element>& p_goods, int p_gold) {
        // A source that gives neither goods nor gold is left out, so a free payment and a default
        // Payment both read as "".
        if (p_goods.empty() && p_gold == 0)
            return;
        p_part += p_goods.empty() ? "" : " ";
        for (const Element good : p_goods)
            p_part += LETTERS[GoodIndex(good)];
        text += (text.empty() ? "" : "|") + p_part + (p_gold > 0 ? " " + std::to_string(p_gold) : "");
    };
    add("own", p_payment.SelfResources, 0);
    add("left", p_payment.LeftResources, p_payment.LeftGold);
    add("right", p_payment.RightResources, p_payment.RightGold);
    // Coins owed and gold for goods bought from the bank share one figure: "bank 3" is three
    // coins, "bank P 1" is one good bought for 1.
    add("bank", p_payment.BankResources, p_payment.SelfGold);
    return text;
}

/// The same table with an entry that offers nothing in front.
Entries WithNothingFirst(Entries p_entries)
{
    p_entries.insert(p_entries.begin(), ProductionEntry{});
    return p_entries;
}

TG_IACost Search(std::span<const TG_Resource> p_cost, const Entries& p_entries, const PurchaseTerms& p_terms)
{
    TG_IACost cost(p_cost, p_terms);
    // A cost that the constructor has already decided is not searched.
    if (cost.Type() == Undefined)
        cost.PayCostWithResources(p_entries);
    return cost;
}

// The price of a primary good, that of a secondary good, and a reduction taken once a purchase:
// under {2, 2, 1} two wood cost 2 + 2 - 1 = 3.
constexpr CommercePrices USUAL{2, 2, 0};

TEST(PaymentSearch, FindsTheOwnTheLeftAndTheRightPayment)
{
    struct Case
    {
        const char* what;
        // In these costs 14 is wood, 11 clay, 15 glass and 31 coins; "14x2|31" asks for two wood
        // and one coin.
        const char* cost;
        Entries table;
        // Positional values run: gold, left prices, right prices, gold reduction, goods reduction,
        // goods the bank may sell, balanced buying.
        PurchaseTerms terms;
        // The verdict covers all payments, not one side. In "the other side makes up" the left
        // payment costs 2 + (1 + 3) = 6 and is beyond 5 gold, but the right one costs 1 + 1 + 3 =
        // 5, so the result is Buyable.
        PaymentType type;
        // Left and right differ in the neighbour that is favoured; the other one still supplies
        // what the favoured one lacks.
        const char *self, *left, *right;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"no cost", "free", {}, {}, Free, "", "", ""},
        {"coins less the reduction", "31x3", {}, {.gold = 2, .goldReduction = 1}, SelfPayable, "bank 2", "", ""},
        {"too few coins", "31x3|14", Table("W", "", ""), {.gold = 2}, NotEnoughGold, "bank 3", "", ""},
        {"the reduction covers all", "14|11", {}, {.resourcesReduction = 2}, Free, "", "", ""},
        {"own choices", "14|11|14", Table("WC W OC", "W", "C"), {9, USUAL, USUAL},
         SelfPayable, "own CWW", "own CW|left W 2", "own WW|right C 2"},
        {"a choice gives one good", "14|11", Table("WC", "O", "O"), {9, USUAL, USUAL}, NotEnoughResources, "", "", ""},
        {"either side", "14x2|31", Table("W", "W", "W"), {3, USUAL, USUAL},
         Buyable, "bank 1", "own W|left W 2|bank 1", "own W|right W 2|bank 1"},
        {"the other side makes up", "14x2|15", Table("O", "W", "W W G"), {5, USUAL, {1, 3, 0}},
         Buyable, "", "left W 2|right WG 4", "right WWG 5"},
        {"too dear", "14", Table("O", "W", "O"), {1, USUAL, USUAL}, NotEnoughGold, "", "left W 2", "left W 2"},
        {"own choice spares the dearer good", "14|15", Table("WG", "W G", "O"), {9, {1, 2, 0}, USUAL},
         Buyable, "", "own G|left W 1", "own G|left W 1"},
        {"one market reduction a purchase", "14x2", Table("O", "W W", "O"), {9, {2, 2, 1}, USUAL},
         Buyable, "", "left WW 3", "left WW 3"},
        {"the bank sells what nobody has", "17", Table("O", "O", "O"), {1, USUAL, USUAL, 0, 0, 1},
         SelfPayable, "bank P 1", "", ""},
        {"the bank sells to a player with no goods at all", "17", {}, {1, USUAL, USUAL, 0, 0, 1},
         SelfPayable, "bank P 1", "", ""},
        {"an entry that offers nothing changes nothing", "14", WithNothingFirst(Table("W", "", "")), {0},
         SelfPayable, "own W", "", ""},
        {"the bank replaces one purchase only", "14x2", Table("O", "W W", "O"), {9, USUAL, USUAL, 0, 0, 2},
         Buyable, "", "left W 2|bank W 1", "left W 2|bank W 1"},
        {"the reduction covers a missing good", "14|17", Table("W", "O", "O"), {0, USUAL, USUAL, 0, 1},
         SelfPayable, "own W", "", ""},
        {"the reduction drops the far side first", "14|11", Table("O", "W", "C"), {9, USUAL, USUAL, 0, 1},
         Buyable, "", "left W 2", "right C 2"},
        {"a balanced buyer visits both", "14x3", Table("O", "W W W", "W W W"), {9, USUAL, USUAL, 0, 0, 0, true},
         Buyable, "", "left WW 4|right W 2", "left W 2|right WW 4"},
    };
    // clang-format on
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        const TG_IACost cost = Search(DBHelper::ExtractCost(test.cost), test.table, test.terms);
        EXPECT_EQ(cost.Type(), test.type);
        EXPECT_EQ(Goods(cost.GetBestSelfPayment(0)), test.self);
        EXPECT_EQ(Goods(cost.GetBestLeftPayment(0)), test.left);
        EXPECT_EQ(Goods(cost.GetBestRightPayment(0)), test.right);
        EXPECT_EQ(cost.GetBestPayment().Type, test.type);
    }
}

// Four coins owed, two wood from the left at 1 each and one glass from the bank at 1 make the
// total of 7. Nobody offers glass, so it falls to the bank. Square brackets after a count hold the
// unit price.
TEST(PaymentSearch, APaymentDescribesItself)
{
    const std::vector<TG_IAResource> need{{Element::Wood, TG_Range::Self, 3}, {Element::Glass, TG_Range::Self, 1}};
    GoodsBySource offer;
    offer.self[GoodIndex(Element::Wood)] = 1;
    offer.left[GoodIndex(Element::Wood)] = 2;
    const PurchaseTerms terms{.left = {1, 2}, .right = {2, 2}, .bankResourcesBuyable = 1};
    EXPECT_EQ(TG_IAPayement(need, 4, offer, TG_Range::LeftNeighbour, terms).ToString(terms),
              "7 Gold Total\n - Self (4)-[ Wood(1) ]\n - Left (2g 2Prim[1] 0Sec[2])-[ Wood(2) ]\n"
              " - Right (0g 0Prim[2] 0Sec[2])-[ ]\n - Bank (1g 0Prim 1Sec)-[ Glass(1) ]");
}

// The left price of 1 less the reduction of 1 leaves 0, so "left W" shows no gold. The right still
// asks 2 from a player who has 1.
TEST(PaymentSearch, AFreePurchaseOnOneSideDoesNotMakeTheOtherAffordable)
{
    const TG_IACost cost = Search(DBHelper::ExtractCost("14"), Table("O", "W", "W"), {1, {1, 2, 1}, USUAL});
    EXPECT_EQ(cost.GetBestPayment().Type, BuyableWithoutMarketCost);
    EXPECT_EQ(Goods(cost.GetBestPayment()), "left W");
    EXPECT_EQ(cost.GetBestRightPayment(0).Type, NotEnoughGold);
}

TEST(PaymentSearch, EqualSidesAreDrawnAtRandom)
{
    const TG_IACost cost = Search(DBHelper::ExtractCost("14"), Table("O", "W", "W"), {2, USUAL, USUAL});
    Random::Seed(1);
    std::set<std::string> drawn;
    // Each call draws again between two payments of 2 gold, and the set keeps one copy of each
    // text in sorted order.
    for (int i = 0; i < 30; ++i)
        drawn.insert(Goods(cost.GetBestPayment()));
    EXPECT_THAT(drawn, testing::ElementsAre("left W 2", "right W 2"));
}

// The search skips combinations that repeat an offer. That must not change a result, nor which of two ties wins.
TEST(PaymentSearch, AgreesWithTryingEveryCombinationInTurn)
{
    Random::Seed(7);
    const auto upTo = [](int p_max) { return Random::Range(0, p_max + 1); };
    // Only the four goods at indices 2 to 5 occur, so needs and offers meet often.
    const auto anyGood = [&] { return GoodAt(2 + upTo(3)); };
    for (int round = 0; round < 1000; ++round)
    {
        std::vector<TG_Resource> items;
        for (int i = upTo(2); i >= 0; --i)
            items.emplace_back(anyGood(), 1 + upTo(1));
        Entries table;
        for (const TG_Range owner : {TG_Range::Self, TG_Range::LeftNeighbour, TG_Range::RightNeighbour})
            for (int entries = upTo(2); entries >= 0; --entries)
            {
                table.emplace_back();
                // Counting down through 0 gives at least one choice. The division by entry.size()
                // further down depends on that.
                for (int choices = upTo(2); choices >= 0; --choices)
                    table.back().push_back({anyGood(), owner, 1 + upTo(3) / 3});
            }
        // Braced values are evaluated from left to right, so the seed fixes the terms too. Integer
        // division turns draws of 0, 1 and 2 into 0 and a 3 into 1, which keeps those two terms
        // rare.
        const PurchaseTerms terms{upTo(8),
                                  {1 + upTo(1), 1 + upTo(1), upTo(1)},
                                  {1 + upTo(1), 1 + upTo(1), upTo(1)},
                                  0,
                                  upTo(3) / 3,
                                  upTo(3) / 3,
                                  upTo(1) == 0};

        PaymentType type = Undefined;
        std::array<Payment, 3> best;
        for (std::size_t combination = 0;; ++combination)
        {
            Entries settled;
            std::size_t digits = combination;
            // The combination number is read as digits, one an entry, each in the base of that
            // entry's size. With sizes 2 and 3, number 5 picks choice 5 % 2 = 1, then 2 % 3 = 2.
            for (const ProductionEntry& entry : table)
                settled.push_back({entry[std::exchange(digits, digits / entry.size()) % entry.size()]});
            // A remainder means the number has run past the last combination: with sizes 2 and 3,
            // number 6 leaves 1.
            if (digits > 0)
                break;

            const TG_IACost one = Search(items, settled, terms);
            // Counts on PaymentType rising from worse to better outcomes, with Undefined lowest.
            type = std::max(type, one.Type());
            const std::array found{one.GetBestSelfPayment(0), one.GetBestLeftPayment(0), one.GetBestRightPayment(0)};
            for (int side = 0; side < 3; ++side)
            {
                // The cheaper total ranks first, then the one that pays more to the favoured side:
                // for the left, (4, -4) comes before (4, -2). The own payment has no second
                // criterion.
                const auto rank = [&](const Payment& p_payment) {
                    return std::pair(p_payment.TotalGold(),
                                     -std::array{0, p_payment.LeftGold, p_payment.RightGold}[side]);
                };
                // The strict comparison keeps the earlier of two equal payments, which is the tie
                // order the search must match.
                if (!Goods(found[side]).empty() && (Goods(best[side]).empty() || rank(found[side]) < rank(best[side])))
                    best[side] = found[side];
            }
        }

        const TG_IACost cost = Search(items, table, terms);
        // ASSERT stops at the first round that disagrees and prints its number.
        ASSERT_EQ(cost.Type(), type) << round;
        ASSERT_EQ(Goods(cost.GetBestSelfPayment(0)), Goods(best[0])) << round;
        ASSERT_EQ(Goods(cost.GetBestLeftPayment(0)), Goods(best[1])) << round;
        ASSERT_EQ(Goods(cost.GetBestRightPayment(0)), Goods(best[2])) << round;
    }
}

} // namespace
} // namespace tg
