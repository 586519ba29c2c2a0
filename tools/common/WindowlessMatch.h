#pragma once

#include "match/MatchObjects.h"
#include "match/scenes/ScenesName.h"
#include "match/setup/GameManager.h"
#include "platform/net/NetworkManager.h"

/// For tools and tests: matches through the real manager, host and sequencer, in scenes that have no screens.
namespace tg::WindowlessMatch
{

/// `p_prepare` sees the controller of each match scene before it wakes.
inline void RegisterScenes(std::function<void(NetworkGameController&)> p_prepare = [](NetworkGameController&) {})
{
    for (const char* menu : {ScenesName::MainMenuScene, ScenesName::PlayMenuScene})
        Scenes().Register(menu, [](Node&) {});
    for (const char* match : {ScenesName::GameScene, ScenesName::TutorialScene, ScenesName::TutorialChieftainsScene,
                              ScenesName::TutorialHarborsScene})
        Scenes().Register(match, [p_prepare](Node& p_root) { p_prepare(BuildMatchObjects(p_root)); });
}

/// The lobby opens a few frames later.
inline void Host(int p_players, int p_extensions, int p_port = NetworkManager::NO_PORT)
{
    GameManager& manager = *GameManager::Instance();
    manager.SetPlayerNumber(p_players, false);
    manager.SetExtentionFlags(p_extensions, false);
    manager.m_localPort = p_port;
    manager.StartLocalGame();
}

/// A match of computer players only, which starts by itself. The rules database must be loaded.
inline void StartComputerMatch(int p_players, int p_extensions, int p_port = NetworkManager::NO_PORT)
{
    RegisterScenes([](NetworkGameController& p_controller) {
        p_controller.m_hostSeatType = PlayerType::IA;
        p_controller.OnGameReadyStateChanged.Add(&p_controller,
                                                 [&p_controller](NetworkGameController::LobbyState p_state) {
                                                     if (p_state == NetworkGameController::LobbyState::READY)
                                                         p_controller.StartGame();
                                                 });
    });
    Host(p_players, p_extensions, p_port);
}

/// This peer has run the last step: the scores and positions are final.
inline bool IsFinished()
{
    const GameStepController* sequencer = GameStepController::Instance();
    const StepActions* step = sequencer ? sequencer->CurrentGameStepActionView() : nullptr;
    return step && step->m_gameStep == GameStepType::GAME_OVER && step->CurrentState == StepActionState::DONE;
}

} // namespace tg::WindowlessMatch
