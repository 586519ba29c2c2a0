/*
 * Builds the ordinary match scene on top of the shared match screens, adding a loading and a lobby
 * panel under the same screen manager, with loading open first.
 */
#include "menus/match/GameScreenController.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/LobbyTemplates.h"
#include "scenes/match/MatchScreens.h"
#include "scenes/menus/WaitingPanels.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

void InGameScene(Node& p_root)
{
    auto& screens = p_root.Add<GameScreenController>();
    BuildMatchScreens(p_root, screens);
    // BuildMatchScreens fills m_screenManager, so it has to run before this.
    Node& panels = screens.m_screenManager->node();

    screens.m_InitPanel = FadePanel(MakeLoadingView(panels));
    screens.m_LobbyPanel = FadePanel(MakeLobbyView(panels));
    screens.m_screenManager->m_initiallyOpen = screens.m_InitPanel;
}

} // namespace tg
