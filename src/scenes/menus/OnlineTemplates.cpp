/*
 * Builds the game room's online pages: a browser with a list page and a creation page, and the
 * offer to rejoin a match. In the browser, the buttons of both pages call the one GamesListView on
 * the root, which holds both animators and the ScreenManager. The list is filled from the
 * MatchEntry template, and a new match goes through CustomGameCreator on its own page. The rejoin
 * view hands its countdown and its panel to RejoinGameController.
 */
#include "scenes/menus/OnlineTemplates.h"

#include "menus/browser/GameOnListView.h"
#include "menus/browser/PasswordView.h"
#include "menus/browser/RejoinGameController.h"
#include "menus/gameroom/RoomControllers.h"
#include "scenes/kit/ControlFeedback.h"
#include "scenes/menus/MenuPieces.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/widgets/ConditionnalInteractable.h"

namespace tg
{
namespace
{

constexpr float BUTTON_HEIGHT = 92;

// Lays out one match of the list and gives the view the parts that differ between matches: banner,
// name, lock and number of players.
Node& MatchEntry(Node& p_parent)
{
    const auto root = Box(p_parent, "Match").Height(112);
    auto& view = root.Add<GameOnListView>();
    const auto banner = Picture(root, "ui/gameroom", "GameRoom_btn_GameStandard").Named("Banner");
    view.m_backgroundIllus = banner;
    const auto row = Row(banner, "Content", 16).Inset(200, 12, 32, 12);
    view.m_lblGameName = PlainLabel(row, "MatchName", theme::Body.Sized(34).Bold().OneLine()).Flex();
    // The lock has a slot of its own size, so the name and the seats keep their places whether or
    // not it shows.
    view.m_lockedGame = Icon(Box(row, "LockSlot").Size(44), "Lock", 44, theme::Gold).Named("Lock");
    Icon(row, "People", 44);
    view.m_lblPlayers = PlainLabel(row, "Seats", theme::Body.Sized(40).Bold().Left()).Width(72);

    // The mark covers the whole banner, content included, so its light is only 0.28 opaque and
    // leaves the texts readable.
    const auto mark = Box(banner, "Selection");
    Plate(mark, "Light", "Round").Tint(theme::Gold.WithAlpha(0.28f));
    Plate(mark, "Rim", "Outline").Tint(Color::White());
    view.m_animator = root.Add<Animator>();
    // The first clip brings the mark to full opacity when the flag is set, the second takes it
    // back to 0. The flag's name is the link to whatever sets it, so it can't be changed here
    // alone.
    view.m_animator->Layer().Flag("Selected", AnimationClip().Opacity(mark, {{theme::Quick, 1}}),
                                  AnimationClip().Opacity(mark, {{theme::Quick, 0}}));
    // Keeps the usual feedback on a click, but without its movement.
    root.OnClick(view, &GameOnListView::SendClick).Get<ControlFeedback>().m_moves = false;
    return root;
}

Animator& ListPage(Node& p_parent, GamesListView& p_browser)
{
    const auto page = Column(p_parent, "MatchList");
    Label(page, "TXT_OpenMatches", theme::Heading.Left().Tinted(theme::Gold)).Height(52);
    const auto well = Plate(page, "Well", "PanelInset").Flex();
    const auto list = ScrollList(well, "Matches");
    list.view.Inset(18, 18, 8, 18);
    p_browser.m_gamesListContainer = list.content;
    // The template itself is passed, not a finished entry, so no match exists until the browser
    // makes one.
    p_browser.m_aGameOnList = MatchEntry;

    // The notice shares the well with the list but is not part of its content, so it stays when
    // the entries are replaced.
    const auto notice = Column(well, "NoMatch").Inset(40);
    Spinner(notice, 60);
    Label(notice, "TXT_NoOpenMatch", theme::Body.Tinted(theme::Muted));
    p_browser.m_emptyNotice = notice;

    const auto buttons = Row(page, "Buttons");
    SecondaryButton(buttons, "TXT_HostMatch", "Plus")
        .Size(380, BUTTON_HEIGHT)
        .OnClick(p_browser, &GamesListView::ShowPanelCreateGame);
    PrimaryButton(buttons, "TXT_JoinMatch", "Play")
        .Size(380, BUTTON_HEIGHT)
        .OnClick(p_browser, &GamesListView::JoinSelectedGame)
        .Add<JoinGameButton>();
    return FadePanel(page);
}

PasswordView& PasswordRow(Node& p_parent)
{
    const auto field = Plate(OptionRow(p_parent, "Lock", "TXT_MatchPassword"), "MatchPassword", "TextField")
                           .Size(440, theme::ControlHeight);
    // The dots and the placeholder share this look and the same insets, so one takes the other's
    // place exactly. The placeholder differs in slant and colour.
    const TextLook look = theme::Body.Left().Tinted(theme::Ink);
    auto& view = field.Add<PasswordView>();
    view.m_keyboard = field.Add<TouchScreenKeyboardController>();
    view.m_lblPassword = PlainLabel(field, "Dots", look).Inset(22, 10);
    view.m_placeholder = Label(field, "TXT_NoMatchPassword", look.Italic().Tinted(theme::InkMuted)).Inset(22, 10);
    // The whole field opens the password for editing, not just its text.
    field.OnClick(view, &PasswordView::ShowModifyPassword);
    return view;
}

Animator& CreationPage(Node& p_parent, GamesListView& p_browser, const Template& p_setUp)
{
    const auto page = Column(p_parent, "NewMatch", 14);
    // The caller's rows are made first and therefore stand above the password.
    Instantiate(p_setUp, page);
    auto& creator = page.Add<CustomGameCreator>();
    // The creator has the password's view itself, so it can ask for the password when the match is
    // created.
    creator.m_password = PasswordRow(page);
    Box(page);

    const auto buttons = Row(page, "Buttons");
    SecondaryButton(buttons, "TXT_BackToMatches", "Back")
        .Size(380, BUTTON_HEIGHT)
        .OnClick(p_browser, &GamesListView::ShowPanelGamesList);
    PrimaryButton(buttons, "TXT_OpenTheTable", "Play")
        .Size(380, BUTTON_HEIGHT)
        .OnClick(creator, &CustomGameCreator::CreateGame)
        .Add<WaitForDBInitializedAndPlayerConnected>();
    auto& backKey = page.Add<AndroidBackButton>();
    backKey.m_modal = true;
    // The back key does the same as the button above: it returns to the list instead of leaving
    // the browser.
    backKey.OnAndroidBackButton.Add(&p_browser, &GamesListView::ShowPanelGamesList);
    return FadePanel(page);
}

} // namespace

Node& MakeMatchBrowser(Node& p_parent, const Template& p_setUp)
{
    const auto root = Box(p_parent, "MatchBrowser");
    root.Add<TouchScreenKeyboardController>();
    // Created before the pages, because their buttons keep a reference to it.
    auto& browser = root.Add<GamesListView>();
    browser.m_animatorGamesList = ListPage(root, browser);
    browser.m_animatorCreateCustomGame = CreationPage(root, browser, p_setUp);
    browser.m_screenManager = root.Add<ScreenManager>();
    // Must follow the call of ListPage, which supplies this animator.
    browser.m_screenManager->m_initiallyOpen = browser.m_animatorGamesList;
    browser.m_screenManager->m_cleanOnDisable = true;
    return root;
}

Node& MakeRejoinView(Node& p_parent)
{
    const auto root = Box(p_parent, "Rejoin");
    auto& screens = root.Add<ScreenManager>();
    screens.m_cleanOnDisable = true;
    auto& controller = root.Add<RejoinGameController>();
    // The controller gets the manager, and no panel is named as initially open, so the offer has
    // to be opened by the controller's side.
    controller.m_screenManager = screens;

    const auto offer = Column(root, "Offer", 28).Inset(40, 0);
    Icon(offer, "Hourglass", 110, theme::Gold);
    Label(offer, "TXT_MatchInProgress", theme::Title.Sized(52));
    Label(offer, "TXT_RejoinHint");
    // The controller drives this bar, whose place is between the hint and the buttons.
    controller.m_sliderDeserteur = ProgressBar(offer, "Countdown").Width(640);
    const auto buttons = Row(offer, "Buttons");
    DangerButton(buttons, "TXT_GiveUpMatch", "Flag")
        .Height(BUTTON_HEIGHT)
        .OnClick(root.Add<LeavedGameController>(), &LeavedGameController::SurrendGame);
    // Both need the server; the match, besides, is played with the rules that it shares.
    auto& rejoin = PrimaryButton(buttons, "TXT_RejoinMatch", "Play")
                       .Height(BUTTON_HEIGHT)
                       .OnClick(controller, &RejoinGameController::RejoinMatch)
                       .Add<ConditionnalInteractable>();
    // Rejoining requires both conditions, whereas the link below, which merely looks for the
    // match, requires the connection alone.
    rejoin.NeedConnectivity = rejoin.NeedDatabaseSynch = true;
    LinkButton(offer, "TXT_CheckMatch")
        .Width(560)
        .OnClick(controller, &RejoinGameController::FindMatch)
        .Add<ConditionnalInteractable>()
        .NeedConnectivity = true;
    controller.m_reconnectToGamePanel = FadePanel(offer);
    return root;
}

} // namespace tg
