/*
 * Checks the comparison of versions, the settings record kept in the data folder, and the
 * configuration fetched from a server. The first tests run without a server, where the fetch fails
 * and the declared defaults answer. The last one changes values on a real server by command, then
 * uses the return from a pause to have them fetched and applied.
 */
#include "framework/Application.h"
#include "framework/io/IO.h"
#include "services/settings/S_Settings.h"
#include "support/ServerTest.h"

namespace tg
{
namespace
{

using namespace testing;

using Settings = EngineTest;

TEST_F(Settings, VersionsCompareNumberByNumber)
{
    // Parts compare as numbers, so 1.10 is above 1.9, and missing parts count as zero, so 2 equals
    // 2.0.0. An empty minimum accepts version 0.
    for (const auto& [application, minimum] : {std::pair{"1.10", "1.9"}, {"2", "2.0.0"}, {"1.2.a", "1.2"}, {"0", ""}})
        EXPECT_TRUE(S_Settings::VersionCheck(application, minimum)) << application;
    // An empty application version fails even against an empty minimum.
    for (const auto& [application, minimum] : {std::pair{"1.4.2", "1.4.10"}, {"1.4", "1.4.1"}, {"", ""}})
        EXPECT_FALSE(S_Settings::VersionCheck(application, minimum)) << application;
}

TEST_F(Settings, TheLocalRecordIsKeptCorrectedOrReplaced)
{
    S_Settings::Instance()->LocalSettings() = {true, GameMode::Custom, 5, 6, 8, 3};
    S_Settings::Instance()->SaveLocalSettings();
    Restart();
    // Of the six values saved, the fourth comes back as 1 instead of 6 and the fifth as 3 instead
    // of 8; the others are kept.
    EXPECT_EQ(S_Settings::Instance()->LocalSettings().ToString(),
              (LocalSettings{true, GameMode::Custom, 5, 1, 3, 3}.ToString()));
    EXPECT_THAT(*IO::ReadFileToString(DataFolder() / "userSettings"), HasSubstr(R"("LastOnlinePlayersCount":3)"));

    IO::WriteFile(DataFolder() / "userSettings", "damaged");
    Restart();
    // A file that cannot be parsed gives the default record.
    EXPECT_EQ(S_Settings::Instance()->LocalSettings().ToString(), LocalSettings().ToString());
}

TEST_F(Settings, WithoutAServerTheDefaultsHold)
{
    CloudConfig& config = S_Settings::Instance()->ServerConfig();
    std::vector<bool> fetches;
    config.OnFetchCompleted.Add([&](bool p_success) { fetches.push_back(p_success); });
    std::vector<std::string> reported;
    config.OnCloudException.Add(
        [&](const std::string& p_task, const cloud::Error&, CloudServices) { reported.push_back(p_task); });
    // Defaults can be read before any frame has run, and so before the fetch has ended.
    EXPECT_EQ(config.GetValue("product_version").StringValue, Application::Version());
    Frames(3);
    EXPECT_THAT(fetches, ElementsAre(false));
    EXPECT_THAT(reported, ElementsAre("Fetch remote configuration"));
    EXPECT_EQ(config.GetValue("chat_msglifetime").LongValue(), 3'600'000);
    EXPECT_TRUE(config.GetValue("chat_trackusers_general").BooleanValue());
    // A failed fetch leaves the match undecided: the default version is not taken for the
    // operator's.
    EXPECT_EQ(S_Settings::Instance()->appVersionMatch(), S_Settings::AppVersionMatch::Unknown);
}

TEST_F(Settings, ARepeatedDefaultLeavesAllUndeclared)
{
    auto& config = Node::Create("Config").Add<CloudConfig>();
    // The key is already among the defaults, and the second entry is added before the first frame
    // declares them.
    config.m_boolValues.push_back({"url_forum", true});
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("url_forum")));
    EXPECT_FALSE(config.IsInitialized());
    // One repeated key costs every default, even this unrelated one.
    EXPECT_EQ(config.GetValue("product_version").StringValue, "");
}

using RemoteSettings = ServerTest;

TEST_F(RemoteSettings, EachReturnFromAPauseAppliesTheOperatorsValues)
{
    m_server.Command({"set", "db_validity_sec", "60.5"});
    S_Settings& settings = *S_Settings::Instance();
    std::vector<std::string> calls;
    settings.OnUpdateRequired.Add([&] { calls.push_back("update"); });
    settings.OnMatchmakingServer.Add([&](const std::string& p_host, int) { calls.push_back(p_host); });
    const auto fetched = [&] {
        EXPECT_TRUE(Await([&] { return !settings.ServerConfig().IsFeetchingData(); }));
        // Hands over the calls and empties the list, so each expectation sees only what the latest
        // fetch caused.
        return std::exchange(calls, {});
    };
    EXPECT_THAT(fetched(), ElementsAre(m_server.endpoint().ToString()));
    EXPECT_EQ(settings.appVersionMatch(), S_Settings::AppVersionMatch::Yes);

    m_server.Command({"set", "product_version", "99.10"});
    m_server.Command({"set", "mm_default_host", "elsewhere.example"});
    // Not a number, so the 60.5 fetched earlier stays in force.
    m_server.Command({"set", "db_validity_sec", "soon"});
    Engine::Current().NotifyPause(false);
    EXPECT_THAT(fetched(), ElementsAre("update", "elsewhere.example"));
    EXPECT_EQ(settings.appVersionMatch(), S_Settings::AppVersionMatch::No);
    EXPECT_EQ(settings.SynchValidityInSeconds(), 60.5);

    m_server.Kill();
    Engine::Current().NotifyPause(false);
    // A failed fetch announces nothing, and the last fetched values stay rather than the defaults.
    EXPECT_THAT(fetched(), IsEmpty());
    EXPECT_EQ(settings.ServerConfig().GetValue("product_version").StringValue, "99.10");
}

} // namespace
} // namespace tg
