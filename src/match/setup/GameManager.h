#pragma once

#include "framework/Singleton.h"
#include "match/setup/MatchConfig.h"

namespace tg
{

class OnlineMatchFinder;

/// The match manager: holds the set-up of the next match, remembers the user's last one, and turns a menu's request
/// into a match scene and, once that is up, into a host or a client.
class GameManager final : public Singleton<GameManager>
{
public:
    static constexpr const char* TAG = "TG-GameManager";

    TG_NESTED_ENUM(GameStartAction, NONE, CREATE, JOIN, AUTO);

    /// What the name of a relay match says of it.
    struct MatchAttributes
    {
        std::string displayName;
        bool hasPassword = false;
        bool standard = false;
        bool chieftains = false;
        bool harbors = false;
        bool monumentPack = false;
        bool randomMonuments = false;
    };

    // The set-up

    const tg::MatchConfig& MatchConfig() const { return m_matchConfig; }
    tg::GameMode GameMode() const { return m_matchConfig.m_gameMode; }
    int ExtentionFlags() const { return m_matchConfig.m_extensionsBits; }
    int PlayerNumber() const { return m_matchConfig.m_players; }
    bool RandomMonuments() const { return m_matchConfig.m_monumentRng; }
    bool isExtentionPlayed(GameExtension p_extension) const { return (ExtentionFlags() & ToInt(p_extension)) != 0; }
    static bool IsOnlineMode(tg::GameMode p_mode);

    /// Brings back the expansions and the number of players last used in that mode.
    void SetGameMode(tg::GameMode p_mode);
    void SetExtentionFlags(int p_bits, bool p_save = true);
    void AddExtension(GameExtension p_extension) { SetExtentionFlags(ExtentionFlags() | ToInt(p_extension)); }
    void RemoveExtension(GameExtension p_extension) { SetExtentionFlags(ExtentionFlags() & ~ToInt(p_extension)); }
    void SetPlayerNumber(int p_count, bool p_save = true);
    void SetRandomMonuments(bool p_random) { m_matchConfig.m_monumentRng = p_random; }

    /// The display name of the online match to create.
    const std::string& MatchName() const { return m_matchName; }
    /// An empty name is ignored.
    void SetMatchName(const std::string& p_name);
    tg::OnlineMatchFinder& OnlineMatchFinder() const { return *m_onlineMatchFinder; }

    // Requests. Each is ignored while another's scene is loading.

    void StartTutorial(GameExtension p_extension);
    /// What the lesson of that expansion is played with: each lesson builds on the previous ones.
    static GameExtension TutorialExtensions(GameExtension p_lesson);
    void StartLocalGame();
    /// For a developer scene that builds the match objects itself.
    void PrepareLocalGame(GameStartAction p_action);
    /// At `LocalIPToJoin`; an address that cannot be one is refused at once, with a toast.
    void JoinLocalGame();
    /// "address" or "address:port", as a host's lobby shows it. None when what follows the colon is no port.
    static std::optional<std::pair<std::string, int>> SplitHostAddress(const std::string& p_text, int p_defaultPort);
    void FindQuickMatchGame();
    /// An empty password makes a public match.
    void CreateOnlineGame(tg::GameMode p_mode, const std::string& p_name, std::string p_password);
    void JoinOnlineGame(int p_domain, std::uint64_t p_networkId, std::string p_matchName, tg::GameMode p_mode,
                        std::string p_password);

    /// Starts the network side of the request; called from the match scene.
    void LaunchGame();
    /// Back to the menus, with an error toast if asked.
    void LeaveGame(bool p_showMessage = false, const std::string& p_title = {}, const std::string& p_message = {});

    // The name of a relay match: a number of flags, a bar, and the display name.

    std::string AddCustomizedMatchAttributes(const std::string& p_displayName, bool p_withPassword,
                                             bool p_randomMonuments) const;
    static std::optional<MatchAttributes> ExtractCustomizedMatchAttributes(std::string_view p_name);
    static bool IsValidMatchName(std::string_view p_name)
    {
        return ExtractCustomizedMatchAttributes(p_name).has_value();
    }

    Event<tg::GameMode> OnGameModeChange;
    Event<int> OnPlayerNumberChange;
    Event<int> OnExtentionFlagsChange;

    std::string MatchPassword;
    std::string LocalIPToJoin = "localhost";
    /// Of local matches. A host also takes 0, for any free port, and `NetworkManager::NO_PORT`.
    int m_localPort = 7777;
    BuildType m_buildType = BuildType::BETA;
    /// A player who dropped out of an online match is offered to rejoin it.
    bool ForceLeavedGameReconnection = true;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RestoreLastSetUp();
    void StartScene(const char* p_sceneName, tg::GameMode p_mode, GameStartAction p_action);
    void HandleGameSceneLoaded() { m_startingGame = false; }
    void LaunchLocalGame();
    void LaunchOnlineGame();
    void CreateOnlineMatch();
    void HandleMatchFound(int p_domain, std::uint64_t p_networkId, const std::string& p_name);
    void HandleEndResearch(bool p_timeOutReach);
    void HandleMatchCreatedOrJoined();
    void HandleGiveWay(int p_domain, std::uint64_t p_networkId, const std::string& p_name);

    tg::MatchConfig m_matchConfig;
    Ref<tg::OnlineMatchFinder> m_onlineMatchFinder;
    GameStartAction m_gameStartAction = GameStartAction::NONE;
    std::string m_matchName = "Game";
    std::uint64_t m_networkIdToJoin = 0;
    int m_domainToJoin = 0;
    std::string m_matchNameToJoin;
    std::string m_matchPwd;
    bool m_startingGame = false;
    /// The table being created is the one a quick-match search made at its time-out.
    bool m_creatingAfterTimeOut = false;
};

} // namespace tg
