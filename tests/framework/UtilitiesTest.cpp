/*
 * Checks the arrangement generators, the two shuffles and the conversions of JSON and colours
 * against small known results. Listing turns a collection into one string, so that its count,
 * contents and order are compared together.
 */
#include "framework/combinatorial/CombinatorialExtensions.h"
#include "framework/combinatorial/PrimeNumber.h"
#include "framework/utilities/IListExtensions.h"
#include "framework/utilities/JsonHelper.h"
#include "framework/utilities/Utils.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using namespace Brightfall::Combinatorial;
using namespace Brightfall::Combinatorial::CombinatorialExtensions;

std::vector<char> Letters(std::string_view p_text) { return {p_text.begin(), p_text.end()}; }

/// The announced count, then each arrangement.
std::string Listing(const ICombinatorialCollection<char>& p_collection)
{
    std::string text = std::to_string(p_collection.Count());
    for (const std::vector<char>& list : p_collection)
        text.append(" ").append(list.begin(), list.end());
    return text;
}

TEST(CombinatorialTest, ArrangementsComeInOrderAndAsManyAsAnnounced)
{
    using enum CombinatorialMode;
    EXPECT_EQ(Listing(GetCombinations(Letters("abc"), 2, NoDuplicate)), "3 ab ac bc");
    // Choices are told apart by position, not value, so xy comes twice, once for each x.
    EXPECT_EQ(Listing(GetCombinations(Letters("xxy"), 2, NoDuplicate)), "3 xx xy xy");
    EXPECT_EQ(Listing(GetCombinations(Letters("ab"), 2, AllowDuplicate)), "3 aa ab bb");
    // Choosing nothing is one empty arrangement: the count, then a space with no letters.
    EXPECT_EQ(Listing(GetCombinations(Letters("ab"), 0, NoDuplicate)), "1 ");
    EXPECT_EQ(Listing(GetCombinations(Letters("ab"), 3, NoDuplicate)), "0");
    // Swapping the two equal letters gives no new order here, so 3! / 2! = 3, and the list starts
    // sorted; AllowDuplicate keeps all 6 and starts from the given order.
    EXPECT_EQ(Listing(GetPermutations(Letters("baa"), NoDuplicate)), "3 aab aba baa");
    EXPECT_EQ(Listing(GetPermutations(Letters("baa"), AllowDuplicate)), "6 baa baa aba aab aba aab");
    EXPECT_EQ(Listing(GetPermutations(Letters(""), NoDuplicate)), "1 ");
    EXPECT_EQ(Listing(GetVariations(Letters("abc"), 2, NoDuplicate)), "6 ab ac ba ca bc cb");
    EXPECT_EQ(Listing(GetVariations(Letters("ab"), 2, AllowDuplicate)), "4 aa ab ba bb");
    // 60! is far beyond 64 bits while the result fits, so the count cannot go through plain 64-bit
    // factorials.
    EXPECT_EQ(GetCombinations(std::vector<char>(60), 30, NoDuplicate).Count(), 118264581564861424);
    // There are 6542 primes below 65536.
    EXPECT_EQ(Brightfall::MathTools::PrimeNumber::PrimeNumbers().size(), 6542u);
}

TEST(UtilitiesTest, OneShuffleIsUniformAndTheOtherCyclic)
{
    std::set<std::string> uniform, cyclic;
    Random::Seed(1);
    for (int i = 0; i < 200; ++i)
    {
        std::string first = "abc", second = "abc";
        IListExtensions::Shuffle(first);
        Utils::Shuffle(second);
        uniform.insert(first);
        cyclic.insert(second);
    }
    EXPECT_EQ(uniform.size(), 6u);
    // A cyclic shuffle leaves no letter in its place, and three letters have just two such orders.
    EXPECT_EQ(IListExtensions::PrintToString(cyclic), "[bca, cab]");
}

TEST(UtilitiesTest, ArraysAndColoursConvertToTextAndBack)
{
    EXPECT_EQ(JsonHelper::ToJson<int>({1, 2, 3}), R"({"Items":[1,2,3]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[4]})"), std::vector{4});
    for (const char* bad : {"", "[1]", "{}", R"({"Items":["x"]})"})
        EXPECT_FALSE(JsonHelper::FromJson<int>(bad)) << bad;

    // Six digits carry no alpha, which is filled in as FF.
    EXPECT_EQ(ColorExtension::ToHex(Utils::HexToColor("12343b")), "12343BFF");
    EXPECT_THROW(Utils::HexToColor("12343g"), FormatError);
}

} // namespace
} // namespace tg
