/*
 * Builds the panels where a match is set up: the choice of mode, the full configuration with its
 * play buttons, and a lower variant for custom matches. The helpers make tiles and rows, attach
 * the view components to them and hand each view the pictures it is to change. The two set-up
 * panels share the rows for players and monuments but differ in how they offer the extensions.
 * Both create their GameRoomsController first, because the monuments row stores its toggle in it.
 */
#include "scenes/menus/SetUpTemplates.h"

#include "menus/gameroom/RoomControllers.h"
#include "menus/launch/PlayButton.h"
#include "menus/setup/ChangePlayerView.h"
#include "menus/setup/ExtensionWidgets.h"
#include "menus/setup/ModeWidgets.h"
#include "menus/setup/OptionWidgets.h"
#include "rules/state/Game.h"
#include "scenes/kit/ControlFeedback.h"
#include "scenes/menus/MenuPieces.h"
#include "scenes/menus/OnlineGate.h"
#include "ui/pictures/ImageProxy.h"
#include "views/screen/transitions/SoldierView.h"
#include "views/table/widgets/SpriteButton.h"

namespace tg
{
namespace
{

// The tint of a mode's picture while the mode is not chosen, and of an extension's while it is not
// in play.
constexpr ChoiceMaterial DIMMED{Color::Rgb(0x9aa8a8)};

Widget<Image> RoomPicture(Node& p_parent, const std::string& p_sprite)
{
    return SelfLoadingPicture(p_parent, BundleSource::Gameroom, p_sprite);
}

/// The band at the foot of a tile, for its name.
Widget<Image> NameBand(Node& p_tile, float p_height)
{
    // The bottom inset of 7 and the top one of -7 cancel out, so the band is raised off the tile's
    // edge and keeps its full height.
    return Fill(p_tile, "Band", theme::TealDark.WithAlpha(0.86f))
        .Rounded(14)
        .Dock(Align::Bottom, p_height)
        .Inset(7, 7, 7, -7);
}

// A tile carries three views of the same mode, one each for the glow, the picture and the arrow,
// since a view changes a single picture between its two materials. The click goes to the picture's
// view alone, so that one click activates the mode once.
void ModeTile(Node& p_column, GameMode p_mode)
{
    const std::string name = ToString(p_mode);
    const auto tile = Box(p_column, "Mode" + name).Size(316, 237);
    const auto shows = [&](Image & p_picture, ChoiceMaterial p_chosen, ChoiceMaterial p_other) -> auto&
    {
        auto& view = tile.Add<GameModeButtonView>();
        view.m_gameMode = p_mode;
        view.m_gameModeSpriteRenderer = p_picture;
        view.m_activeMaterial = p_chosen;
        view.m_notActiveMaterial = p_other;
        return view;
    };
    // Fully transparent gold: the glow and the arrow vanish through their material while their
    // nodes stay active.
    const ChoiceMaterial unseen{theme::Gold.WithAlpha(0)};
    // The negative inset lets the glow reach 28 beyond each side: around a tile of 316 by 237 it
    // measures 372 by 293.
    shows(*Plate(tile, "Glow", "GlowOutline").Inset(-28), {theme::Gold}, unseen);
    auto& button = shows(*RoomPicture(tile, "Mode_" + name), {}, DIMMED);
    const auto arrow = Picture(tile, "Triangle").Size(40).At(Align::Right, {38, 0});
    arrow.node().SetRotation(90);
    shows(*arrow, {theme::Gold}, unseen);
    Label(NameBand(tile, 54), "TXT_Mode" + name, theme::Heading.Sized(32)).Inset(10, 2);
    tile.OnClick(button, &GameModeButtonView::ActiveGameMode);
}

Widget<LinearLayoutGroup> ModeCaption(Node& p_column, const char* p_key, bool p_online)
{
    const auto row = Row(p_column, "Caption", 10).Height(36);
    // The globe and its view belong to the online caption alone. The text has a view in both
    // captions, and m_onlineText tells it which one it is in.
    if (p_online)
    {
        auto& picto = row.Add<OnlinePictoView>();
        picto.m_pictoSpriteRenderer = Icon(row, "Globe", 30);
        picto.m_activeMaterial = {theme::Gold};
        picto.m_notActiveMaterial = {theme::Muted};
    }
    auto& text = Label(row, p_key, theme::Body.Sized(26).Bold()).Add<TextOnlineModeView>();
    text.m_onlineText = p_online;
    text.m_activeColor = theme::Gold;
    text.m_notActiveColor = theme::Muted;
    return row;
}

// The parts of a set's tile that its maker goes on to fill or to connect to a view.
struct SetTile
{
    Widget<> root;
    Widget<Image> picture;
    Widget<Image> crest;
    Widget<Image> box;
};

// The look shared by the base game and the extensions, without any behaviour. The plate starts 100
// below the top while the picture reaches down to 228, so the picture stands out above the plate
// and overlaps it by 128.
SetTile MakeSetTile(Node& p_row, GameExtension p_extension)
{
    const std::string name = ToString(p_extension);
    const auto root = Box(p_row, "Tile" + name).Size(304, 292);
    Plate(root, "Plate", "PanelInset").Inset(0, 0, 0, 100);
    const auto picture = RoomPicture(root, "Extension_" + name).Dock(Align::Top, 228);
    const auto band = Box(root, "Band").Dock(Align::Bottom, 66).Inset(6, 0);
    const auto crest = RoomPicture(band, "Title_" + name).Size(52).At(Align::Left);
    // The side insets of 56 keep the name clear of the crest, 52 wide on the left, and of the box,
    // which takes 44 + 6 = 50 on the right.
    Label(band, "TXT_Set" + name, theme::Heading.Sized(30)).Inset(56, 2);
    return {root, picture, crest, Plate(band, "Box", "CheckBox").Size(44).At(Align::Right, {-6, 0})};
}

// The base game cannot be switched off, so its tile gets no button and no view, just a muted check
// where the others have a box.
void BaseGameTile(Node& p_row)
{
    const SetTile tile = MakeSetTile(p_row, GameExtension::Standard);
    tile.box->m_sprite = nullptr;
    Icon(tile.box, "Check", 32, theme::Muted);
}

void ExtensionTile(Node& p_row, GameExtension p_extension, GameRoomViewEvent p_popUp)
{
    const SetTile tile = MakeSetTile(p_row, p_extension);
    auto& button = tile.root.Add<SpriteButton>();
    // The button makes no transition of its own; the ControlFeedback added next answers the
    // pointer for the whole tile.
    button.m_transition = SpriteButton::Transition::None;
    tile.root.Add<ControlFeedback>(button, tile.root.node());

    auto& view = tile.root.Add<ExtensionToggleView>();
    view.m_extension = p_extension;
    view.m_illustrationSpriteRenderer = tile.picture;
    view.m_bannerSpriteRenderer = tile.crest;
    view.m_notActiveMaterial = DIMMED;
    view.m_extensionComingSoon = false;
    view.m_effect = Picture(tile.box, "CheckMark");
    tile.root.OnClick(view, &ExtensionToggleView::ToggleExtensionState);
    // The info button has its own event, apart from the click on the tile, which toggles the
    // extension.
    Sending(RoundButton(tile.root, "Info").Size(60).At(Align::TopRight, {-10, -10}), p_popUp);
}

void PlayerCountButton(Node& p_row, const char* p_icon, ChangePlayerModification p_change)
{
    const auto place = Box(p_row, "Change").Size(72);
    // What remains when the button hides at its end of the range.
    Icon(place, p_icon, 34, theme::Muted.WithAlpha(0.25f));
    // The view sits on the place and not on the button, because the button is what it hides.
    auto& view = place.Add<ChangePlayerView>();
    view.m_changePlayerModification = p_change;
    view.m_btnSpriteRenderer = RoundButton(place, p_icon).Size(72).OnClick(view, &ChangePlayerView::ChangePlayerNumber);
}

Widget<LinearLayoutGroup> PlayersRow(Node& p_parent)
{
    const auto row = OptionRow(p_parent, "People", "TXT_SetUpPlayers");
    PlainLabel(row, "PlayerCount", theme::Digits.Sized(56).Tinted(theme::Gold)).Width(48).Add<NbPlayersView>();
    PlayerCountButton(row, "Minus", ChangePlayerModification::REMOVE_PLAYER);
    const auto pawns = Row(row, "Pawns", 0);
    // Seats count from 1, so the last one is NB_PLAYER_MAX itself. The pictures are 68 wide in
    // places of 46 without a gap, so neighbouring pawns overlap by 22. The empty pawn stays
    // underneath and shows where a seat is not taken.
    for (int seat = 1; seat <= Game::NB_PLAYER_MAX; ++seat)
    {
        const auto place = Box(pawns, "Seat").Size(46, 68);
        RoomPicture(place, "PawnEmpty").Size(68);
        auto& soldier = place.Add<SoldierView>();
        soldier.m_soldierNumber = seat;
        soldier.m_soldier = RoomPicture(place, "Pawn").Size(68);
    }
    PlayerCountButton(row, "Plus", ChangePlayerModification::ADD_PLAYER);
    return row;
}

// The controller must outlive the call: it keeps the toggle, which in turn holds the switch.
Widget<LinearLayoutGroup> MonumentsRow(Node& p_parent, GameRoomsController& p_controller)
{
    const auto row = OptionRow(p_parent, "Tower", "TXT_SetUpChoose", "TXT_SetUpChooseHint");
    p_controller.m_toggleRandomMonuments = row.Add<ToggleRandomMonuments>();
    p_controller.m_toggleRandomMonuments->m_SwitchToggle = Switch(row, "ChooseMonuments", true);
    return row;
}

// The local and the quick-match button lie in the same area, each in its own fading panel, and the
// view is given both panels to show the one that fits the mode.
void Launchers(Node& p_parent)
{
    const auto area = Box(p_parent, "Launchers").Height(108);
    area.Add<ScreenManager>().m_cleanOnDisable = true;
    auto& view = area.Add<ButtonsGameLauncherView>();
    // Both buttons call the same ClickToPlay, so what starts is decided by the view and not by the
    // button.
    const auto play = [&](Node& p_panel, const char* p_key, const char* p_icon) {
        const auto button = PrimaryButton(p_panel, p_key, p_icon).Size(620, 104);
        button.OnClick(view, &ButtonsGameLauncherView::ClickToPlay).Get<Text>().Set(&TextStyle::size, 40);
    };
    const auto local = Box(area, "VsComputer");
    play(local, "TXT_PlayAgainstAI", "Play");
    view.m_btnVsIAAnimator = FadePanel(local);
    const auto quick = Box(area, "QuickMatch");
    // The button goes into the node that OnlineGate returns, whereas the local one goes straight
    // into its panel.
    play(OnlineGate(quick, GateSize::Strip), "TXT_FindMatch", "Search");
    view.m_btnQMAnimator = FadePanel(quick);
}

} // namespace

// With its spacing of 14 the column needs 2 * 36 + 3 * 237 + 6 + 5 * 14 = 859 in height, before
// its padding.
Node& MakeModeChoice(Node& p_parent)
{
    const auto column = Column(p_parent, "Modes", 14).Padding(0, 22);
    ModeCaption(column, "TXT_ModesOffline", false);
    ModeTile(column, GameMode::Local);
    Box(column, "Gap").Height(6);
    ModeCaption(column, "TXT_ModesOnline", true);
    ModeTile(column, GameMode::Online);
    ModeTile(column, GameMode::Custom);
    return column;
}

// The three set tiles take 3 * 304 + 2 * 16 = 944 of the width, which leaves little room in the
// 960 it is meant for. The extension tiles work through their own views, so the controller is
// given nothing but the monuments toggle here.
Node& MakeGameConfig(Node& p_parent)
{
    const auto column = Column(p_parent, "GameConfig", 14);
    auto& controller = column.Add<GameRoomsController>();
    const auto heading = Row(column, "Heading").Height(52);
    Label(heading, "TXT_SetUpTitle", theme::Heading.Left().Tinted(theme::Gold));
    Label(heading, "TXT_SetUpExtensionsHint", theme::Small.Right()).Flex();

    const auto sets = Row(column, "Sets", 16);
    BaseGameTile(sets);
    ExtensionTile(sets, GameExtension::Chieftains, GameRoomViewEvent::POPUP_CHIEFTAINS);
    ExtensionTile(sets, GameExtension::Harbors, GameRoomViewEvent::POPUP_HARBORS);
    PlayersRow(column);
    MonumentsRow(column, controller);
    Launchers(column);
    return column;
}

Node& MakeCustomSetUp(Node& p_parent)
{
    const auto column = Column(p_parent, "CustomSetUp", 14).Aligned(Align::Top);
    auto& controller = column.Add<GameRoomsController>();
    Label(column, "TXT_SetUpTitle", theme::Heading.Left().Tinted(theme::Gold)).Height(52);

    const auto switches = Row(column, "Extensions", 14);
    // Here the extensions are switches, and the controller reaches them through this component on
    // the row that contains them.
    controller.m_extensionsSwtichController = {switches.Add<PNL_ExtensionsToggles>()};
    // Naming std::pair in the first entry fixes the type of the list, and the second is converted
    // to it. The extension's name also makes the text key and the switch's name: Harbors gives
    // "TXT_SetHarbors" and "HarborsSwitch".
    for (const auto& [extension, icon] :
         {std::pair{GameExtension::Chieftains, "Crown"}, {GameExtension::Harbors, "Anchor"}})
    {
        const auto row = OptionRow(switches, icon, "TXT_Set" + ToString(extension)).Flex();
        auto& toggle = row.Add<ToggleExtension>();
        toggle.m_gameExtension = extension;
        toggle.m_SwitchToggle = Switch(row, ToString(extension) + "Switch");
    }
    PlayersRow(column);
    MonumentsRow(column, controller);
    return column;
}

} // namespace tg
