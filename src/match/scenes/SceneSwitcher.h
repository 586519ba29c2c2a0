/*
 * Gives buttons one method per destination: menus go straight to SceneProxy, while lessons go
 * through GameManager, which also sets up their match.
 */
#pragma once

#include "match/scenes/SceneProxy.h"
#include "match/setup/GameManager.h"

namespace tg
{

/// The changes of scene, as targets for buttons.
class SceneSwitcher final : public Component
{
public:
    void GoToMainMenu() { SceneProxy::LoadScene(ScenesName::MainMenuScene); }
    void GoToPlayMenu() { SceneProxy::LoadScene(ScenesName::PlayMenuScene); }
    void GoToTutorialStandard() { GameManager::Instance()->StartTutorial(GameExtension::Standard); }
    void GoToTutorialChieftains() { GameManager::Instance()->StartTutorial(GameExtension::Chieftains); }
    void GoToTutorialHarbors() { GameManager::Instance()->StartTutorial(GameExtension::Harbors); }
    static void GoToUpdateGame() { SceneProxy::LoadScene(ScenesName::UpdateScene); }
    // Going back makes the scene just left the previous one, so a second call returns to it.
    static void BackToPreviousScene() { SceneProxy::LoadScene(SceneProxy::PreviousSceneName()); }
};

} // namespace tg
