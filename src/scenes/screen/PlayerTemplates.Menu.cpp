/*
 * Builds the menu of a running match, with a main page and a settings page over one shared dimmer.
 * InGameMenuView keeps both pages as animators, and its ScreenManager switches between them.
 * Resuming or reporting a problem hides the whole menu node, while OK in the settings leads back
 * to the main page.
 */
#include "scenes/screen/PlayerTemplates.h"

#include "scenes/kit/Kit.h"
#include "scenes/menus/BetaTools.h"
#include "scenes/menus/MenuPieces.h"
#include "ui/panels/ScreenManager.h"
#include "views/screen/controls/InGameMenuView.h"

namespace tg
{

namespace
{

constexpr float BUTTON_WIDTH = 460;

/// The menu darkens the table once for both its pages.
DialogParts Page(Node& p_menu, std::string p_name, const std::string& p_titleKey, float p_width)
{
    const DialogParts page = Dialog(p_menu, std::move(p_name), p_titleKey, {p_width, 0});
    // The dialog's dimmer is found by its name, so the two must stay in step. Left active, it
    // would darken the table a second time.
    page.root.node().Find("Dimmer")->SetActive(false);
    return page;
}

Animator& MainPage(InGameMenuView& p_view)
{
    const auto page = Page(p_view.node(), "MainPage", "TXT_MatchMenu", 640);
    // The choices stand in the body, so the dialog's own row of buttons is not needed.
    page.buttons.Hidden();
    PrimaryButton(page.body, "TXT_ResumeMatch", "Play").Width(BUTTON_WIDTH).OnClick(p_view, [&p_view] {
        p_view.node().SetActive(false);
    });
    SecondaryButton(page.body, "TXT_Settings", "Gear")
        .Width(BUTTON_WIDTH)
        .OnClick(p_view, &InGameMenuView::ShowSettingsMenu);
    SecondaryButton(page.body, "TXT_ReportProblem", "Bug").Width(BUTTON_WIDTH).OnClick(p_view, [&p_view] {
        // The screenshot is to show the table.
        p_view.node().SetActive(false);
        OpenBetaTools();
    });
    DangerButton(page.body, "TXT_LeaveMatch", "Exit").Width(BUTTON_WIDTH).OnClick(p_view, &InGameMenuView::LeaveGame);
    return PopPanel(page.root);
}

Animator& SettingsPage(InGameMenuView& p_view)
{
    const auto page = Page(p_view.node(), "SettingsPage", "TXT_Settings", 900);
    MakeSettingsView(page.body);
    // The handler reads the manager and the main page when clicked, so it relies on
    // MakeInGameMenuView having stored both in the view.
    page.Main(PrimaryButton(page.buttons, "TXT_OK")).OnClick(p_view, [&p_view] {
        p_view.m_screenManager->OpenPanel(p_view.m_mainMenu);
    });
    return PopPanel(page.root);
}

} // namespace

Node& MakeInGameMenuView(Node& p_parent)
{
    const auto root = Box(p_parent, "InGameMenu").Hidden();
    auto& view = root.Add<InGameMenuView>();
    // The manager is stored before the pages are made, and the pages after it, as the view's
    // fields are what the buttons work with later.
    view.m_screenManager = root.Add<ScreenManager>();
    view.m_screenManager->m_cleanOnDisable = true;
    // Made before the pages, so that it lies behind them.
    Dimmer(root);
    view.m_mainMenu = MainPage(view);
    view.m_settingsMenu = SettingsPage(view);
    return root;
}

} // namespace tg
