/*
 * Assembles the home screen: the sound and data components on the root, a backdrop of travelling
 * Monuments, and the menu with its panels. The switcher and the menu view are created before the
 * panels, because the buttons keep references to them. Entries of the main content either ask the
 * menu to show another panel or ask the switcher to leave the scene. Each finished panel is
 * wrapped in an animator and stored in the menu, and a ScreenManager starts with the main content.
 */
#include "match/scenes/SceneSwitcher.h"
#include "menus/home/HomeView.h"
#include "menus/home/MainMenuView.h"
#include "rules/database/DBSyncController.h"
#include "scenes/account/AccountTemplates.h"
#include "scenes/menus/BetaTools.h"
#include "scenes/menus/HomePanels.h"
#include "scenes/menus/MenuPieces.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/services/SceneSound.h"
#include "services/account/UserDataController.h"
#include "ui/widgets/ApplicationVersionView.h"

namespace tg
{
namespace
{

constexpr int MONUMENT_COUNT = 10;
constexpr float MENU_WIDTH = 600;
constexpr float ENTRY_WIDTH = 420;

void TravelingBackdrop(Node& p_root)
{
    // All reach further on the right, which brings the Monument out from behind the menu.
    constexpr Rect WIDE{{0, -0.06f}, {1.08f, 1.02f}};
    constexpr Rect HIGH{{0, -0.2f}, {1.2f, 1}};
    constexpr Rect LOW{{0, -0.12f}, {1.18f, 1.06f}};
    // Each pair is the frame where a picture starts and the one where it ends.
    constexpr std::pair<Rect, Rect> PATHS[] = {{WIDE, HIGH}, {HIGH, WIDE}, {LOW, WIDE}};

    const auto backdrop = Fill(p_root, "Monuments", theme::TealLight).Clipped();
    auto& view = backdrop.Add<HomeView>();
    view.m_image1 = EmptyPicture(backdrop, "Picture1").Cover();
    view.m_image2 = EmptyPicture(backdrop, "Picture2").Cover();
    view.m_image1->m_ambient = view.m_image2->m_ambient = true;
    for (int id = 1; id <= MONUMENT_COUNT; ++id)
    {
        // The remainder deals the three paths out in turn: Monument 1 goes from HIGH to WIDE, 2
        // from LOW to WIDE, 3 from WIDE to HIGH, and 4 starts over with the path of 1.
        const auto& [from, to] = PATHS[id % std::size(PATHS)];
        view.m_travelings.push_back({id, from, to});
    }
}

Node& MainContent(MainMenuView& p_menu, SceneSwitcher& p_switcher)
{
    const auto content = Box(p_menu.node(), "MainContent");
    SecondaryButton(content, "TXT_BetaTools", "Bug")
        .Named("FeedbackButton")
        .Place(Align::BottomRight, {270, 68}, {-28, 24})
        .OnClick(p_menu, [] { OpenBetaTools(); });

    const auto banner = Box(content, "Banner").Dock(Align::Left, MENU_WIDTH);
    // The opposite insets carry the shade 90 beyond the banner's right edge, to 690, where it
    // falls on the backdrop.
    Plate(banner, "Shade", "GradientLeft")
        .Dock(Align::Right, 90)
        .Inset(90, 0, -90, 0)
        .Tint(theme::Dim.WithAlpha(0.45f));
    Fill(banner, "Cloth", theme::TealDark.WithAlpha(0.88f));
    Fill(banner, "Hem", theme::Brass).Dock(Align::Right, 4);

    // The side insets leave 600 - 36 - 40 = 524 across, enough for entries of 420. Widening the
    // entries beyond that needs a wider banner too.
    const auto column = Column(banner, "Entries", 14).Inset(36, 70, 40, 30);
    Picture(column, "Logo").Height(240);
    Label(column, "TXT_Tagline", theme::Body.Sized(27).Italic()).Height(72);
    Box(column, "Gap").Height(8);
    const auto play = PrimaryButton(column, "TXT_Play", "Play").Size(ENTRY_WIDTH, 112);
    // The play button alone gets a larger caption, to match its height of 112 against 74 for the
    // other entries.
    play.OnClick(p_switcher, &SceneSwitcher::GoToPlayMenu).Get<Text>().Set(&TextStyle::size, 46);
    Box(column, "Gap").Height(4);

    // Gives the lesser entries one size and answers the button, so that each line below only adds
    // its own target.
    const auto entry = [&](const char* p_key, const char* p_icon) {
        return SecondaryButton(column, p_key, p_icon).Size(ENTRY_WIDTH, 74);
    };
    entry("TXT_Tutorials", "Cap").OnClick(p_menu, &MainMenuView::ShowTutos);
    entry("TXT_Rules", "Book").OnClick(p_menu, &MainMenuView::ShowRules);
    entry("TXT_Settings", "Gear").OnClick(p_menu, &MainMenuView::ShowParameters);
    entry("TXT_BotNames", "Robot").OnClick(p_menu, &MainMenuView::ShowBotNames);
    entry("TXT_Credits", "Scroll").OnClick(p_menu, &MainMenuView::ShowCredits);

    const auto foot = Row(banner, "Foot").Dock(Align::Bottom, 72).Padding(32, 0);
    PlainLabel(foot, "Version", theme::Small.Sized(20).Left()).Flex().Add<ApplicationVersionView>();
    // The version and this status share what the quit button's 130 leaves of the width, the status
    // with a weight of 1.6.
    Widget(MakeSynchronizeStatus(foot)).Flex(1.6f);
    LinkButton(foot, "TXT_QuitGame").Width(130).OnClick(p_menu, [] { Engine::Current().RequestQuit(); });

    Widget(MakeStatusBar(content)).Place(Align::TopRight, {760, 96}, {-28, -24});
    return content;
}

} // namespace

void HomeScene(Node& p_root)
{
    SceneSound::ForMenu(p_root);
    p_root.Add<DBSyncController>();
    p_root.Add<UserDataController>();
    auto& switcher = p_root.Add<SceneSwitcher>();
    // Built before the menu's node, so that the menu lies over the pictures.
    TravelingBackdrop(p_root);

    const auto root = Box(p_root, "MainMenu");
    root.Add<AndroidBackButton>();
    // The view comes first and its fields are filled afterwards: every panel below takes a
    // reference to it for its buttons.
    auto& menu = root.Add<MainMenuView>();
    menu.m_animatorMainContent = SlidePanel(MainContent(menu, switcher), {-0.04f, 0});
    menu.m_animatorTutoriels = PopPanel(TutorialsPanel(menu, switcher));
    menu.m_animatorRules = PopPanel(RulesDialog(menu));
    menu.m_animatorParameters = PopPanel(ParametersPanel(menu));
    menu.m_animatorBotNames = PopPanel(BotNamesPanel(menu));
    menu.m_animatorCredits = PopPanel(CreditsPanel(menu));

    menu.m_screenManager = root.Add<ScreenManager>();
    // Copies a field that was set above, so the main content must have its animator by now.
    menu.m_screenManager->m_initiallyOpen = menu.m_animatorMainContent;
    menu.m_screenManager->m_waitForOpen = false;
}

} // namespace tg
