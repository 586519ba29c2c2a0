/*
 * Runs the packer program on small text fragments and checks the tables it writes. PackWith adds a
 * fragment to a data folder private to the test and reports whether the run succeeded. The output
 * goes to the folder where the database looks for its tables, so a test can load the result
 * directly.
 */
#include "framework/io/IO.h"
#include "rules/database/StringList.h"
#include "support/EngineTest.h"
#include "support/RulesData.h"

namespace tg
{

namespace
{

class Pack : public EngineTest
{
protected:
    /// Runs the packer on the fragments added so far, and one more.
    bool PackWith(const char* p_fragment, std::string_view p_content)
    {
        const IO::Path share = Engine::Current().AssetFolder();
        const IO::Path data = DataFolder() / "data";
        std::filesystem::create_directories(data / "strings" / "ui");
        // Copied on the first call only, since copying over existing files would throw.
        if (!std::filesystem::exists(data / "config"))
            std::filesystem::copy(share / "config", data / "config");
        IO::WriteFile(data / "strings" / "ui" / p_fragment, p_content);

        // Each run overwrites pack.log, so it holds the messages of the latest run, errors
        // included.
        const std::string command = Format("'{0}/../../bin/tollgard-pack' '{1}' '{2}' > '{2}/pack.log' 2>&1",
                                           share.string(), data.string(), DataFolder().string());
        return std::system(command.c_str()) == 0;
    }
};

TEST_F(Pack, MergesTheFragmentsAndFillsGapsFromEnglish)
{
    ASSERT_TRUE(PackWith("home_en.json", R"({"TXT_Play": "Play", "TXT_OK": "OK"})"));
    // TXT_OK occurs in both fragments with the same text, which is allowed.
    ASSERT_TRUE(PackWith("lobby_en.json", R"({"TXT_Ready": "Ready", "TXT_OK": "OK"})"));
    ASSERT_TRUE(PackWith("home_fr.json", R"({"TXT_Play": "Jouer"})"));

    StringList french;
    ASSERT_TRUE(S_DataBase::Instance()->LoadDatabaseFile(french, "UIStrings_fr.bfd"));
    EXPECT_EQ(french.GetStringByID("TXT_Play"), "Jouer");
    EXPECT_EQ(french.GetStringByID("TXT_Ready"), "Ready");
}

TEST_F(Pack, RefusesAClashOrAMalformedFragmentByName)
{
    ASSERT_TRUE(PackWith("home_en.json", R"({"TXT_OK": "OK"})"));
    for (const char* content : {R"({"TXT_OK": "Okay"})", R"({"TXT_A": "1", "TXT_A": "2"})", R"({"Items": []})", "{"})
    {
        // Each content replaces the previous lobby_en.json, so one fault is tested at a time:
        // another text for a known identifier, an identifier given twice, a value that is not
        // text, and broken JSON.
        EXPECT_FALSE(PackWith("lobby_en.json", content)) << content;
        EXPECT_THAT(IO::ReadFileToString(DataFolder() / "pack.log").value(), ::testing::HasSubstr("lobby_en.json"));
    }
}

} // namespace

} // namespace tg
