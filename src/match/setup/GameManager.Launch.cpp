/*
 * Turns a request into a running match in two steps. StartScene notes the mode and the action and
 * loads the scene; LaunchGame, called from that scene, reads them to start a host, a client or a
 * search. A quick search feeds back into LaunchOnlineGame: a match found becomes a JOIN, a
 * time-out becomes a CREATE. Once the network reports a match created or joined, its record is
 * stored for a later return and the data for joining is cleared.
 */
#include "match/setup/GameManager.h"
#include "match/MatchShell.h"
#include "match/network/HostMigrationController.h"
#include "match/network/TG_NetworkManager.h"
#include "match/online/OnlineMatchFinder.h"
#include "match/online/S_CurrentGame.h"
#include "match/scenes/SceneProxy.h"
#include "platform/engine/core/Format.h"
#include "rules/database/S_DataBase.h"
#include "services/account/S_User.h"

namespace tg
{
namespace
{

constexpr int TUTORIAL_PLAYERS = 4;

TG_NetworkManager& Network() { return *TG_NetworkManager::Instance(); }

} // namespace

// With a default port of 7777, "host" gives {"host", 7777} and "host:8000" gives {"host", 8000}.
// "host:0", "host:abc" and ":8000" give none. Only the part before a colon is trimmed here, so
// callers trim the whole text first.
std::optional<std::pair<std::string, int>> GameManager::SplitHostAddress(const std::string& p_text, int p_defaultPort)
{
    const std::size_t colon = p_text.rfind(':');
    // More than one colon would be an address of the newer kind, which the connection refuses by itself.
    if (colon == std::string::npos || p_text.find(':') != colon)
        return std::pair{p_text, p_defaultPort};
    const auto port = Strings::ParseInt(p_text.substr(colon + 1));
    std::string host = Strings::Trim(p_text.substr(0, colon));
    if (!port || *port <= 0 || *port > UINT16_MAX || host.empty())
        return std::nullopt;
    return std::pair{std::move(host), *port};
}

GameExtension GameManager::TutorialExtensions(GameExtension p_lesson)
{
    using enum GameExtension;
    switch (p_lesson)
    {
    case Chieftains: return Standard | Chieftains;
    case Harbors: return Standard | Chieftains | Harbors;
    default: return Standard;
    }
}

void GameManager::StartTutorial(GameExtension p_extension)
{
    using enum GameExtension;
    static const std::map<GameExtension, const char*> TUTORIALS = {
        {Standard, ScenesName::TutorialScene},
        {Chieftains, ScenesName::TutorialChieftainsScene},
        {Harbors, ScenesName::TutorialHarborsScene},
    };
    // The map holds single expansions only, so a combination of them is ignored like a request
    // made while another is loading.
    if (m_startingGame || !TUTORIALS.contains(p_extension))
        return;
    // StartScene comes first because it sets the mode to Tutorial, for which no set-up is
    // remembered. Together with the false passed below, this keeps the lesson's values out of the
    // user's settings.
    StartScene(TUTORIALS.at(p_extension), GameMode::Tutorial, GameStartAction::CREATE);
    SetPlayerNumber(TUTORIAL_PLAYERS, false);
    SetExtentionFlags(ToInt(TutorialExtensions(p_extension)), false);
    SetRandomMonuments(false);
}

void GameManager::StartLocalGame() { StartScene(ScenesName::GameScene, GameMode::Local, GameStartAction::CREATE); }

void GameManager::PrepareLocalGame(GameStartAction p_action)
{
    SetGameMode(GameMode::Local);
    m_gameStartAction = p_action;
}

void GameManager::JoinLocalGame()
{
    // Refused before anything loads, in the words for an address that leads nowhere.
    if (!SplitHostAddress(Strings::Trim(LocalIPToJoin), m_localPort))
        return MatchShell::Current().OnErrorMessage.Raise(S_DataBase::Instance()->UIString("MSG_ClientDisconnected"),
                                                          S_DataBase::Instance()->UIString("MSG_NetErrorDNSFailure"));
    StartScene(ScenesName::GameScene, GameMode::Local, GameStartAction::JOIN);
}

void GameManager::FindQuickMatchGame() { StartScene(ScenesName::GameScene, GameMode::Online, GameStartAction::AUTO); }

void GameManager::CreateOnlineGame(tg::GameMode p_mode, const std::string& p_name, std::string p_password)
{
    // StartScene makes the same check, but too late: by then the name and password of the request
    // under way would have been overwritten.
    if (m_startingGame || !IsOnlineMode(p_mode))
        return;
    SetMatchName(p_name);
    MatchPassword = std::move(p_password);
    StartScene(ScenesName::GameScene, p_mode, GameStartAction::CREATE);
}

void GameManager::JoinOnlineGame(int p_domain, std::uint64_t p_networkId, std::string p_matchName, tg::GameMode p_mode,
                                 std::string p_password)
{
    // Checked before the fields below change, as they belong to the request whose scene is still
    // loading.
    if (m_startingGame || !IsOnlineMode(p_mode))
        return;
    m_networkIdToJoin = p_networkId;
    m_domainToJoin = p_domain;
    m_matchNameToJoin = std::move(p_matchName);
    m_matchPwd = std::move(p_password);
    StartScene(ScenesName::GameScene, p_mode, GameStartAction::JOIN);
}

void GameManager::StartScene(const char* p_sceneName, tg::GameMode p_mode, GameStartAction p_action)
{
    // The first request takes the flag and HandleGameSceneLoaded gives it back, so a second one in
    // between changes nothing.
    if (std::exchange(m_startingGame, true))
        return;
    // Written directly, not through SetGameMode, which would bring back the last set-up of that
    // mode over the one just chosen and store the mode in the settings.
    m_matchConfig.m_gameMode = p_mode;
    m_gameStartAction = p_action;
    // A mark left by an earlier search must not make this match look like a table created at a
    // time-out.
    m_creatingAfterTimeOut = false;
    Network().HostMigration().m_hostMigration = p_mode == GameMode::Local;
    SceneProxy::LoadScene(p_sceneName, {this, &GameManager::HandleGameSceneLoaded});
}

// Needs the mode and action that StartScene or PrepareLocalGame has set. Tutorials take the local
// path, since IsOnlineMode is false for them.
void GameManager::LaunchGame()
{
    if (IsOnlineMode(GameMode()))
        LaunchOnlineGame();
    else
        LaunchLocalGame();
}

void GameManager::LaunchLocalGame()
{
    // Nobody can join a tutorial, so a port in use must not stop one.
    const int hostPort = GameMode() == GameMode::Tutorial ? NetworkManager::NO_PORT : m_localPort;
    bool started = false;
    if (m_gameStartAction == GameStartAction::CREATE)
        started = Network().StartLocalHost(hostPort);
    else if (m_gameStartAction == GameStartAction::JOIN)
    {
        // Split again because only the raw text is kept between the request and the launch, and
        // both it and the port are public and may have changed.
        const auto host = SplitHostAddress(Strings::Trim(LocalIPToJoin), m_localPort);
        started = host && Network().JoinLocalGame(host->first, host->second);
    }
    // Also reached with the actions NONE and AUTO, which start nothing locally, and with an
    // address that cannot be split.
    if (!started)
        LeaveGame(true, "Impossible de lancer la partie",
                  Format("GameMode : {0} ({1})", GameMode(), m_gameStartAction));
}

// Runs again within the same scene when a search ends: AUTO starts the search, then
// HandleMatchFound or HandleEndResearch changes the action and calls back here.
void GameManager::LaunchOnlineGame()
{
    switch (m_gameStartAction)
    {
    case GameStartAction::CREATE: CreateOnlineMatch(); break;
    case GameStartAction::JOIN:
        Network().JoinOnlineMatch(m_domainToJoin, m_networkIdToJoin, 0, m_matchNameToJoin, m_matchPwd);
        break;
    case GameStartAction::AUTO: m_onlineMatchFinder->LaunchFlexibleMatchesResearch(m_matchConfig); break;
    case GameStartAction::NONE:
        LeaveGame(true, "Erreur", Format("Impossible de lancer une partie online en mode {0}", GameMode()));
        break;
    }
}

void GameManager::CreateOnlineMatch()
{
    // The name carries the expansions, the password flag and the monuments flag, so that a reader
    // of the name alone can tell them; the domain is worked out from the set-up.
    Network().CreateOnlineMatch(AddCustomizedMatchAttributes(m_matchName, !MatchPassword.empty(), RandomMonuments()),
                                PlayerNumber(), MatchPassword, m_matchConfig.MatchDomain());
}

void GameManager::HandleMatchFound(int p_domain, std::uint64_t p_networkId, const std::string& p_name)
{
    m_networkIdToJoin = p_networkId;
    m_domainToJoin = p_domain;
    m_matchNameToJoin = p_name;
    m_gameStartAction = GameStartAction::JOIN;
    LaunchOnlineGame();
}

// Only a time-out leads on, to a public match of this user's own. An empty user name leaves the
// former match name in place.
void GameManager::HandleEndResearch(bool p_timeOutReach)
{
    if (!p_timeOutReach)
        return;
    m_gameStartAction = GameStartAction::CREATE;
    m_matchConfig.m_gameMode = GameMode::Online;
    SetMatchName(S_User::Instance()->Username());
    // A password left from an earlier custom match would lock this table and set the password flag
    // in its name.
    MatchPassword.clear();
    m_creatingAfterTimeOut = true;
    LaunchOnlineGame();
}

// Serves both the created and the joined event; a non-null server() tells that this device is the
// host.
void GameManager::HandleMatchCreatedOrJoined()
{
    const TG_NetworkManager& network = Network();
    if (GameMode() != GameMode::Local && network.CurrentMatch())
        S_CurrentGame::Instance()->JoinGame(network.CurrentMatchname(), network.Domain,
                                            network.CurrentMatch()->networkId, GameMode(), network.server() != nullptr,
                                            network.CurrentMatch()->rejoinTicket);
    // The join is done, so its target and password are dropped. They had to last until now because
    // LaunchOnlineGame reads them only after the scene is up.
    m_networkIdToJoin = 0;
    m_matchNameToJoin.clear();
    m_matchPwd.clear();
    // The exchange stands first so that the mark is cleared even when the other conditions fail.
    // Only a host has a table to compare with others.
    if (std::exchange(m_creatingAfterTimeOut, false) && network.server() && network.CurrentMatch())
        m_onlineMatchFinder->MeetTablesOfTheSameMoment(network.CurrentMatch()->networkId);
}

void GameManager::HandleGiveWay(int p_domain, std::uint64_t p_networkId, const std::string& p_name)
{
    // A fresh scene: the old one takes this device's table down with it, and the other table seats it as a guest. Until
    // then the record still names the table being left.
    S_CurrentGame::Instance()->LeaveGame();
    JoinOnlineGame(p_domain, p_networkId, p_name, GameMode::Online, "");
}

// Does not touch the S_CurrentGame record itself, unlike HandleGiveWay, which clears it before
// moving to the other table.
void GameManager::LeaveGame(bool p_showMessage, const std::string& p_title, const std::string& p_message)
{
    MatchShell::Current().OnKeepScreenAwake.Raise(false);
    if (p_showMessage)
        MatchShell::Current().OnErrorMessage.Raise(p_title, p_message);
    // A lesson goes back to the scene it was opened from, which a reload of the lesson does not
    // change; other matches end in the play menu.
    const bool inTutorial = ScenesName::IsTutorialScene(Scenes().ActiveSceneName());
    SceneProxy::LoadScene(inTutorial ? SceneProxy::PreviousSceneName() : ScenesName::PlayMenuScene);
}

} // namespace tg
