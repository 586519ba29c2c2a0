#include "scenes/SceneCatalog.h"

#include "match/scenes/ScenesName.h"
#include "platform/engine/input/TouchScreenKeyboard.h"
#include "rules/database/S_DataBase.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/kit/Panels.h"
#include "scenes/services/UIServices.h"
#include "ui/pictures/ImageProxy.h"

namespace tg::SceneCatalog
{
namespace
{

constexpr const char* FIRST_SCENE = "Controls";

constexpr std::pair<const char*, void (*)(Node&)> SCENES[] = {
    {"CardViewer", CardViewerScene},
    {"Controls", ControlsScene},
    {"Playground", PlaygroundScene},
};

void StartInterfaceServices()
{
    using namespace UIServices;
    InstallLocalisation();
    for (const auto service : {Images, Avatars, Audio, Events, GestureHub, ToastCanvas})
        Instantiate(service, Scenes().PersistentRoot());
    S_DataBase::Instance()->LoadDatabase();
    for (const char* scene : {ScenesName::MainMenuScene, ScenesName::PlayMenuScene, ScenesName::TutorialScene})
        ImageProxy::Instance()->LoadSceneResources(scene);
}

} // namespace

void Register()
{
    for (const auto& [name, builder] : SCENES)
        Scenes().Register(name, builder);
    TouchScreenKeyboard::SetTemplate(KeyboardDialog);
}

void Start(const std::optional<std::string>& p_sceneName)
{
    StartInterfaceServices();
    Scenes().LoadAsync(p_sceneName.value_or(FIRST_SCENE));
}

} // namespace tg::SceneCatalog
