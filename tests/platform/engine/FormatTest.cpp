/*
 * Checks formatting, enumeration names and UTF-8 decoding against literal results.
 */
#include "support/EngineTest.h"

namespace tg
{
namespace
{

// Low is 0, Spring is 17, and Flood shares 16 with High, so it prints as High, the name listed
// first; 5 has no name and prints as a number.
TG_ENUM(Tide, Unknown = -1, Low, High = 0x10, Spring, Flood = High);
TG_FLAGS(Sail, None = 0, Main = 1, Jib = 2, Top = 4);

TEST(FormatTest, FillsNumberedPlaces)
{
    EXPECT_EQ(Format("{1}{0}{1} {{{2}}}", "a", 'b', true), "bab {True}");
    EXPECT_EQ(Format("{0:X2} {1:X} {2:D3} {2:00} {3:F1} {3:0.00} {3}", 10, -1, 7, 0.1f),
              "0A FFFFFFFF 007 07 0.1 0.10 0.1");
    EXPECT_EQ(Format("[{0,3}|{0,-3}]", 5), "[  5|5  ]");
    for (const char* bad : {"{1}", "{", "}", "{}", "{-1}", "{0:Q}", "{0,99999999}"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(FormatTest, EnumerationsKnowTheirNames)
{
    EXPECT_EQ(Format("{0} {1} {2} {3}", Tide::Unknown, Tide::Spring, Tide::Flood, Tide(5)), "Unknown Spring High 5");
    // 9 holds bit 8, which no flag has, so the number is shown instead of a partial list.
    EXPECT_EQ(Format("{0}/{1}/{2}", Sail::Main | Sail::Top, Sail::None, Sail(9)), "Main, Top/None/9");
    EXPECT_EQ(ParseEnum<Tide>("Low"), Tide::Low);
    EXPECT_EQ(ParseEnum<Tide>("low"), std::nullopt);
}

TEST(StringsTest, MalformedUtf8IsReplaced)
{
    EXPECT_EQ(Strings::EncodeUtf8(Strings::DecodeUtf8("aé€😀")), "aé€😀");
    // Split because the a would otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(Strings::DecodeUtf8("\x80"
                                  "a\xC0\x80\xED\xA0\x80\xE2\x82"),
              U"\uFFFDa\uFFFD\uFFFD\uFFFD");
}

} // namespace
} // namespace tg
