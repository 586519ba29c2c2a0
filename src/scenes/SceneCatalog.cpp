/*
 * Ties each scene name to the function that builds the scene, and starts the game in one of them.
 * Register has to run before Start, which asks Scenes() for a scene by name only.
 */
#include "scenes/SceneCatalog.h"

#include "match/scenes/ScenesName.h"
#include "platform/engine/input/TouchScreenKeyboard.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/kit/Panels.h"
#include "scenes/match/MatchScreens.h"
#include "scenes/match/TutorialScenes.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/services/GameServices.h"

namespace tg::SceneCatalog
{
namespace
{

// Serves as the table entry, the default and the comparison in Start, so the three can't drift
// apart.
constexpr const char* FIRST_SCENE = "Loading";

constexpr std::pair<const char*, void (*)(Node&)> SCENES[] = {
    {FIRST_SCENE, LoadingScene},
    {ScenesName::MainMenuScene, HomeScene},
    {ScenesName::PlayMenuScene, GameRoomScene},
    {ScenesName::GameScene, InGameScene},
    {ScenesName::TutorialScene, TutorialStandardScene},
    {ScenesName::TutorialChieftainsScene, TutorialChieftainsScene},
    {ScenesName::TutorialHarborsScene, TutorialHarborsScene},
    {ScenesName::UpdateScene, UpdateGameScene},
    {"Account", AccountScene},
    {"CardViewer", CardViewerScene},
    {"Controls", ControlsScene},
    {"MatchList", MatchListScene},
    {"OlderMenus", OlderMenusScene},
    {"Playground", PlaygroundScene},
    {"Administration", AdministrationScene},
    {"AgePopUp", AgePopUpScene},
    {"OlderAccount", OlderAccountScene},
    {"OlderLobby", OlderLobbyScene},
    {"OlderMatchList", OlderMatchListScene},
    {"Relay", RelayScene},
    {"SmallTools", SmallToolsScene},
    {"TablePieces", TablePiecesScene},
};

} // namespace

void Register()
{
    for (const auto& [name, builder] : SCENES)
        Scenes().Register(name, builder);
    TouchScreenKeyboard::SetTemplate(KeyboardDialog);
}

void Start(const std::optional<std::string>& p_sceneName)
{
    GameServices::Prepare();
    // With no name, or with "Loading" itself, this is skipped and LoadingScene comes first. A name
    // such as "CardViewer" passes that scene by, so StartAtOnce must run before the load. The
    // comparison is by content, because the left side is a std::string.
    if (p_sceneName && *p_sceneName != FIRST_SCENE)
        GameServices::StartAtOnce();
    Scenes().LoadAsync(p_sceneName.value_or(FIRST_SCENE));
}

} // namespace tg::SceneCatalog
