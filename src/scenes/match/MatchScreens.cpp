/*
 * Builds what the match scenes share and hands the parts to the screen controller. The match
 * objects come before the panels, since the score panel's leave button is bound to the game
 * controller they return. Both panels go under one screen manager, on the node that callers use
 * for their own.
 */
#include "scenes/match/MatchScreens.h"

#include "match/MatchObjects.h"
#include "scenes/kit/Kit.h"
#include "scenes/screen/HelpTemplates.h"
#include "scenes/screen/PlayerTemplates.h"
#include "scenes/screen/ScoreTemplates.h"
#include "scenes/services/SceneSound.h"
#include "scenes/table/BoardTemplates.h"
#include "ui/panels/ScreenManager.h"
#include "views/BasePlayerView.h"
#include "views/screen/MatchScreenController.h"

namespace tg
{

namespace
{

/// For a match that is stopped before its last step.
Animator& ScorePanel(Node& p_parent, NetworkGameController& p_controller)
{
    const auto panel = Box(p_parent, "ScorePanel");
    Dimmer(panel);
    // The bottom inset of 170 leaves room for the leave button, which stands 44 above the panel's
    // edge.
    MakeScoresView(Box(panel, "Sheet").Inset(40, 170, 40, 110));
    PrimaryButton(panel, "TXT_LeaveMatch")
        .At(Align::Bottom, {0, 44})
        .OnClick(p_controller, &NetworkGameController::DisconnectAndLeave);
    return FadePanel(panel);
}

} // namespace

void BuildMatchScreens(Node& p_root, MatchScreenController& p_screens)
{
    SceneSound::ForMatch(p_root);
    p_screens.m_backgroundMonumentView = Widget(MakeBackgroundMonumentView(p_root));
    const auto panels = Box(p_root, "TopPanels");
    MakePopupHelpView(p_root);
    p_screens.m_gameCtrl = BuildMatchObjects(p_root);

    p_screens.m_screenManager = panels.Add<ScreenManager>();
    p_screens.m_GamePanel = FadePanel(MakeGameView(panels));
    p_screens.m_ScorePanel = ScorePanel(panels, *p_screens.m_gameCtrl);
}

} // namespace tg
