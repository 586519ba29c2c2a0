/*
 * Builds a developer page with two halves: match setup on the left and settings on the right. The
 * left half holds the setup form, a rejoin view and a box for the match list as panels of one
 * GameRoomSubPanel, which shares a ScreenManager with them. The right half gathers switches, two
 * separate language pickers and a tester for bot names. The functions create widgets and hand
 * their references to components on the parent nodes, and those components carry the behaviour.
 */
#include "devtools/BotNamesTester.h"
#include "menus/gameroom/RoomControllers.h"
#include "menus/launch/PlayButton.h"
#include "menus/settings/LanguageChoiceView.h"
#include "menus/settings/SettingsView.h"
#include "menus/setup/ExtensionWidgets.h"
#include "menus/setup/GameRoomGameSelecter.h"
#include "menus/setup/ModeWidgets.h"
#include "menus/setup/OptionWidgets.h"
#include "rules/state/Game.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/OnlineTemplates.h"
#include "scenes/menus/SetUpTemplates.h"
#include "ui/widgets/SettingDropDown.h"

namespace tg
{
namespace
{

// Makes one mode button out of a plate that is at once the toggle, the coloured background and the
// parent of the label, arrow and offline icon. The mode's string completes both the node name and
// the text key, so a mode added here needs a matching text entry.
TGL_GameType& ModeToggle(Node& p_row, ToggleGroup& p_group, GameMode p_mode)
{
    const auto plate = Plate(p_row, "Mode" + ToString(p_mode), "Round");
    plate.Add<Toggle>().SetGroup(p_group);
    auto& view = plate.Add<TGL_GameType>();
    view.m_gameMode = p_mode;
    view.m_imageGameType = plate;
    view.m_text = Label(plate, "TXT_Mode" + ToString(p_mode), theme::ButtonText);
    view.m_arrow = Picture(plate, "Triangle").Size(24).At(Align::Bottom, {0, -18}).Tint(theme::Gold);
    view.m_ImageColorActive = theme::Gold;
    view.m_ImageColorInactive = theme::TealDark;
    view.m_textColorActive = theme::Ink;
    view.m_textColorInactive = theme::Muted;
    // Derived from the mode rather than passed in, so a caller cannot mark a mode wrongly.
    view.m_onlineOnly = GameManager::IsOnlineMode(p_mode);
    view.m_offlinePanel = Icon(plate, "Offline", 36).At(Align::Right, {-16, 0});
    return view;
}

// Stacks the whole form in one column: modes, player counts, card sets, monument choice, play
// button and the fields for an online match. Components sit on the row or column whose widgets
// they control.
Node& MatchForm(Node& p_parent)
{
    const auto form = Column(p_parent, "Form");
    const auto modes = Row(form, "Modes").Height(theme::ControlHeight);
    // The group is created before the toggles because each ModeToggle joins it while being built.
    auto& modeGroup = modes.Add<ToggleGroup>();
    auto& modeToggles = modes.Add<PNL_BoutonsGameType>();
    modeToggles.m_ToggleLocal = ModeToggle(modes, modeGroup, GameMode::Local);
    modeToggles.m_ToggleQM = ModeToggle(modes, modeGroup, GameMode::Online);

    const auto counts = SettingRow(form, "TXT_SetUpPlayers");
    auto& countGroup = counts.Add<ToggleGroup>();
    // Both bounds are included, so limits of 3 and 7 would give five boxes. Each box gets its own
    // ToggleNbPlayer carrying its count, and all of them share one group.
    for (int count = Game::NB_PLAYER_MIN; count <= Game::NB_PLAYER_MAX; ++count)
    {
        PlainLabel(counts, "Count", theme::Body, std::to_string(count));
        const auto box = CheckBox(counts, Format("Players{0}", count));
        box->SetGroup(countGroup);
        box.OnChange(box.Add<ToggleNbPlayer>(count), &ToggleNbPlayer::OnValueChanged);
    }

    const auto sets = Column(form, "Sets", 0);
    // The standard set has a box for the player to see, but it is disabled and cannot be changed.
    sets.Add<PNL_Extensions>().m_defaultToggle = CheckBox(SettingRow(sets, "TXT_SetStandard"), "Standard").Disabled();
    // The right side of an assignment is evaluated first, so the toggles component is added to the
    // column before the config component that refers to it.
    sets.Add<PNL_ExtensionsConfig>().m_extensionsSwtichController = sets.Add<PNL_ExtensionsToggles>();
    // Each set gets a row of its own below the column that holds the extension components. Another
    // set needs an entry in this list and a text for its key.
    for (const GameExtension extension : {GameExtension::Chieftains, GameExtension::Harbors})
    {
        const auto row = SettingRow(sets, "TXT_Set" + ToString(extension));
        auto& toggle = row.Add<ToggleExtension>();
        toggle.m_gameExtension = extension;
        toggle.m_SwitchToggle = Switch(row, ToString(extension));
    }

    auto& controller = form.Add<GameRoomsController>();
    const auto choose = SettingRow(form, "TXT_SetUpChoose");
    controller.m_toggleRandomMonuments = choose.Add<ToggleRandomMonuments>();
    // Goes through the reference assigned on the line above, so the two lines cannot be swapped.
    controller.m_toggleRandomMonuments->m_SwitchToggle = Switch(choose, "ChooseMonuments");
    auto& play = form.Add<PlayButton>();
    play.m_textFontSwitcher = PrimaryButton(form, "TXT_Play").Width(520).OnClick(play, &PlayButton::ClickToPlay);

    controller.m_onlineGameName = TextField(form, "MatchName", "TXT_NewMatchName");
    controller.m_onlinePassword =
        TextField(form, "MatchPassword", "TXT_NewMatchPassword", InputField::ContentType::Password);
    SecondaryButton(form, "TXT_OpenTheTable")
        .OnClick(controller, &GameRoomsController::CreateOnlineGame)
        .Add<WaitForDBInitializedAndPlayerConnected>();
    return form;
}

// Prepares the panels for GameRoomSubPanel and stores each one in it, but opens none itself.
void SetUp(Node& p_panel)
{
    auto& selecter = p_panel.Add<GameRoomSubPanel>();
    selecter.m_screenManager = p_panel.Add<ScreenManager>();
    selecter.m_animatorGameConfig = FadePanel(MatchForm(p_panel));
    selecter.m_animatorDishonor = FadePanel(MakeRejoinView(p_panel));
    selecter.m_transformMatchList = Box(p_panel, "Matches");
    // The same box is both the place where the list is built and the panel that fades, so the list
    // appears and disappears with it.
    selecter.m_animatorMatchList = FadePanel(*selecter.m_transformMatchList);
    // The browser is built when the template is run, not here. The explicit return type is needed:
    // without it the lambda would return a Node by value instead of a reference.
    selecter.m_templateMatchList = [](Node& p_list) -> Node& { return MakeMatchBrowser(p_list, MakeCustomSetUp); };
}

void Settings(Node& p_column)
{
    auto& settings = p_column.Add<PNL_Settings>();
    settings.m_MusicToggle = Switch(SettingRow(p_column, "TXT_SettingMusic"), "Music");
    settings.m_SFXToggle = Switch(SettingRow(p_column, "TXT_SettingEffects"), "Effects");
    settings.m_InGameValidationPanelToggle = Switch(SettingRow(p_column, "TXT_SettingValidation"), "Validation");
    // This list knows languages by their names alone, while the carousel below pairs each name
    // with a code. The two are filled separately, so a new language has to be added to both.
    settings.m_Language =
        DropdownBox(p_column, "LanguageList", {"Deutsch", "English", "Français"}).Add<SettingDropDown>();

    const auto row = Row(p_column, "Carousel");
    auto& carousel = row.Add<LanguageChoiceView>();
    carousel.m_languages = {{"English", "en"}, {"Français", "fr"}, {"Deutsch", "de"}};
    RoundButton(row, "ChevronLeft").OnClick(carousel, &LanguageChoiceView::Previous);
    carousel.m_lblLanguage = PlainLabel(row, "Language").Flex();
    RoundButton(row, "ChevronRight").OnClick(carousel, &LanguageChoiceView::Next);

    auto& tester = p_column.Add<BotNamesTester>();
    // The tester points to the shared bot names, the same object the dropdown below takes its
    // entries from while the scene is built.
    tester.m_botNames = &BotNames::Shared();
    DropdownBox(p_column, "RandomName", BotNames::Shared().Names()).Add<RandomInitDropdown>();
    tester.m_names = PlainLabel(p_column, "Names").Height(120);
    SecondaryButton(p_column, "TXT_AddBotName").OnClick(tester, &BotNamesTester::AddRandomPseudo);
}

} // namespace

void OlderMenusScene(Node& p_root)
{
    Backdrop(p_root);
    // The shares of 0.62 and 0.38 add up to 1, so the two panels fill the width between them.
    // Changing one means changing the other.
    SetUp(Box(Panel(p_root, "Left").Left(0.62f).Inset(20), "SetUp").Inset(30));
    Settings(Column(Panel(p_root, "Right").Right(0.38f).Inset(20), "Settings").Inset(30));
}

} // namespace tg
