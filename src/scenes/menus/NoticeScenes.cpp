/*
 * Builds two plain full-screen scenes: the loading screen, which starts the game's controllers,
 * and the notice that asks for an update. The first works without the game's services, while the
 * second already uses localised texts and menu sound.
 */
#include "match/scenes/SceneSwitcher.h"
#include "menus/startup/LoadingController.h"
#include "menus/startup/LoadingUI.h"
#include "scenes/menus/MenuPieces.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/services/GameServices.h"
#include "scenes/services/SceneSound.h"
#include "ui/widgets/ApplicationVersionView.h"

namespace tg
{

// The services do not exist yet: a localised label or a sound here would call up bare ones.
void LoadingScene(Node& p_root)
{
    Backdrop(p_root);
    Picture(p_root, "Logo").Place(Align::Center, {840, 385}, {0, 110});

    auto& line = p_root.Add<LoadingUI>();
    // The logo's lower edge is at 110 - 385 / 2, about -82, so the spinner at -190 and the message
    // at -300 stand clear below it.
    line.m_loadingObject = Spinner(p_root).At(Align::Center, {0, -190});
    line.m_text = PlainLabel(p_root, "Message").Place(Align::Center, {1300, 90}, {0, -300});

    const auto startUp = Box(p_root, "StartUp");
    startUp.Add<SceneSwitcher>();
    auto& loading = startUp.Add<LoadingController>();
    loading.m_loadingUI = line;
    // The controller receives its templates and its loading line while the scene is still being
    // built.
    GameServices::GiveTemplatesTo(loading);
}

void UpdateGameScene(Node& p_root)
{
    SceneSound::ForMenu(p_root);
    MonumentPicture(p_root, 2);
    const auto dialog = Dialog(p_root, "UpdateNotice", "TXT_UpdateTitle");
    Picture(dialog.body, "Emblem").Size(200);
    Label(dialog.body, "TXT_UpdateMessage");
    PlainLabel(dialog.body, "Version", theme::Small).Add<ApplicationVersionView>();
    // No close button is added, so quitting is the action that this dialog offers.
    dialog.Main(PrimaryButton(dialog.buttons, "TXT_QuitGame", "Exit")).OnClick(p_root, [] {
        Engine::Current().RequestQuit();
    });
}

} // namespace tg
