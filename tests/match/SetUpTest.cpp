/*
 * Checks what surrounds a match before its first step: the number that sorts online tables by
 * set-up, the port of a local host, the flags in a match name, the set-up remembered for each
 * mode, and the switch from scene to scene. The domain test calls plain functions; the others work
 * on the engine's singletons, and Restart shows which settings outlive them.
 */
#include "match/network/TG_NetworkManager.h"
#include "match/scenes/ISceneResources.h"
#include "match/scenes/SceneSwitcher.h"
#include "platform/net/transport/TcpTransport.h"
#include "support/EngineTest.h"

namespace tg
{
namespace
{

using namespace testing;
using namespace MatchDomainBuilder;
using SetUps = EngineTest;

TEST(MatchDomain, PacksTheSetUpAndWidensIt)
{
    // In hexadecimal these are 1101, 1111 and 4703. The first digit is the number of players less
    // 3, so 4 gives 1 and 7 gives 4; the second holds the extension flags; the last two hold mode
    // and build. Eight players do not fit and give -1.
    EXPECT_EQ(BuildDomainNumber(BuildType::BETA, GameMode::Custom, 1, 4), 4353);
    EXPECT_EQ(BuildDomainNumber(BuildType::BETA, GameMode::Local, 1, 4), 4369);
    EXPECT_EQ(BuildDomainNumber(BuildType::PROD, GameMode::Online, 7, 7), 18179);
    EXPECT_EQ(BuildDomainNumber(BuildType::PROD, GameMode::Online, 7, 8), -1);
    // Widening by players keeps 301 and swaps the first digit for each other table size from 3 to
    // 7. Widening by extensions too goes from 7 down to 1 and 5, each at all five sizes.
    EXPECT_THAT(FlexNumberPlayerFromMatchDomain(0x2301), ElementsAre(0x0301, 0x1301, 0x3301, 0x4301));
    EXPECT_THAT(FlexNumberPlayerAndExtensionFromMatchDomain(0x2701, false, true),
                ElementsAre(0x0101, 0x1101, 0x2101, 0x3101, 0x4101, 0x0501, 0x1501, 0x2501, 0x3501, 0x4501));
    EXPECT_THAT(ExtractExtensionFromDomain(0x2501), ElementsAre(GameExtension::Harbors));
}

TEST_F(SetUps, ALocalHostWhosePortIsTakenListensOnAFreeOneAndFailsOnlyWithoutAny)
{
    TG_NetworkManager& network = *TG_NetworkManager::Instance();
    // The port is passed by reference, so when the system picks a free one for port 0 its number
    // gets back to m_networkPort.
    network.m_listen = [](int& p_port) {
        if (p_port != 0)
            throw std::runtime_error("in use");
        return TcpTransport::Listen(p_port, DeviceKey());
    };
    ASSERT_TRUE(network.StartLocalHost(7777));
    EXPECT_THAT(network.m_networkPort, AllOf(Gt(0), Ne(7777)));
    // A machine with no local network has no address to show.
    const std::string lan = TcpTransport::LocalNetworkAddress();
    EXPECT_EQ(network.LocalHostAddress(), lan.empty() ? "" : Format("{0}:{1}", lan, network.m_networkPort));

    network.m_listen = [](int&) -> std::unique_ptr<Transport> { throw std::runtime_error("none left"); };
    EXPECT_FALSE(network.StartLocalHost(7777));
    EXPECT_EQ(network.LocalHostAddress(), "");
}

TEST_F(SetUps, AMatchNameCarriesItsFlags)
{
    GameManager::Instance()->AddExtension(GameExtension::Chieftains);
    EXPECT_EQ(GameManager::Instance()->AddCustomizedMatchAttributes("Ann", true, true), "51|Ann");
    // The number before the first bar carries the flags. A bar inside the name itself is dropped,
    // so Ann and Bo run together.
    EXPECT_THAT(GameManager::ExtractCustomizedMatchAttributes("21|Ann|Bo"),
                Optional(FieldsAre("AnnBo", true, true, false, true, false, false)));
    for (const char* name : {"", "Game", "1", "x|Game"})
        EXPECT_FALSE(GameManager::IsValidMatchName(name)) << name;
}

TEST_F(SetUps, EachModeRemembersItsOwnAndATutorialLeavesNoTrace)
{
    const auto setUp = [] {
        const GameManager& manager = *GameManager::Instance();
        return std::tuple(manager.GameMode(), manager.ExtentionFlags(), manager.PlayerNumber());
    };
    GameManager& manager = *GameManager::Instance();
    manager.SetExtentionFlags(15);
    manager.SetPlayerNumber(9);

    std::vector<std::string> events;
    manager.OnPlayerNumberChange.Add([&](int p_count) { events.push_back(Format("{0} players", p_count)); });
    manager.OnGameModeChange.Add([&](GameMode p_mode) { events.push_back(ToString(p_mode)); });
    manager.SetGameMode(GameMode::Custom);
    manager.SetPlayerNumber(1);
    // Changing the mode raises both events, the player count first. Asking for 1 player then
    // raises nothing, as the count is held at 3.
    EXPECT_THAT(events, ElementsAre("3 players", "Custom"));
    manager.SetPlayerNumber(5);
    manager.StartTutorial(GameExtension::Chieftains);
    manager.StartLocalGame();
    EXPECT_THAT(setUp(), FieldsAre(GameMode::Tutorial, 3, 4));

    // After the restart neither the tutorial's mode nor its 4 players are left, while the 5 set
    // under Custom return with Online.
    Restart();
    EXPECT_THAT(setUp(), FieldsAre(GameMode::Online, 1, 5));
    GameManager::Instance()->SetGameMode(GameMode::Local);
    EXPECT_THAT(setUp(), FieldsAre(GameMode::Local, 7, 7));
}

struct Pictures final : Component, ISceneResources
{
    void LoadSceneResources(const std::string& p_sceneName) override { log.push_back("+" + p_sceneName); }
    void UnloadSceneResources(const std::string& p_sceneName) override { log.push_back("-" + p_sceneName); }
    bool IsReady() const override { return ready; }

    std::vector<std::string> log;
    bool ready = false;
};

TEST_F(SetUps, ASceneLoadsOnceAndWaitsForItsPictures)
{
    LoadScene("Home");
    Scenes().Register("GameRoom", [](Node&) {});
    auto& pictures = Scenes().PersistentRoot().AddChild("Pictures").Add<Pictures>();
    int callbacks = 0;
    for (int request = 0; request < 2; ++request)
        SceneProxy::LoadScene("GameRoom", [&] { ++callbacks; });
    Frames(10);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Home");

    pictures.ready = true;
    Frames(2);
    SceneSwitcher::BackToPreviousScene();
    Frames(3);
    EXPECT_EQ(callbacks, 1);
    // The new scene's pictures are loaded before those of the scene it replaces are let go, on the
    // way there and on the way back.
    EXPECT_THAT(pictures.log, ElementsAre("+GameRoom", "-Home", "+Home", "-GameRoom"));
}

} // namespace
} // namespace tg
