/*
 * Builds the node tree of the lobby: a page with the players' seats and a page for choosing a
 * monument, laid over one shared background. Each function makes nodes, adds the view that drives
 * them, and stores references to the nodes in the view's fields. What is repeated or made later,
 * such as seats, badges and tiles, is handed over as a function for the view to build from.
 * `MakeLobbyView` adds the `LobbyView` first, because both pages fill in its fields and tie their
 * buttons to its methods. Siblings are made from back to front, so rims and marks come last.
 */
#include "scenes/lobby/LobbyTemplates.h"

#include "menus/account/AvatarView.h"
#include "menus/lobby/ChangeMonumentControllerView.h"
#include "menus/lobby/ConfigViews.h"
#include "menus/lobby/CurrentMonumentFocus.h"
#include "menus/lobby/FocusMonumentLobbyView.h"
#include "menus/lobby/GameInfosView.h"
#include "menus/lobby/LobbyView.h"
#include "menus/lobby/MonumentConfigsView.h"
#include "menus/lobby/MonumentsAvailableView.h"
#include "menus/lobby/PlayerLobbyView.h"
#include "menus/lobby/StartGameButton.h"
#include "scenes/account/ChatTemplates.h"
#include "scenes/kit/ControlFeedback.h"
#include "scenes/kit/Kit.h"
#include "scenes/table/BoardTemplates.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/layout/AutoCellSize.h"
#include "views/screen/help/PopupTrigger.h"
#include "views/table/widgets/SpriteButton.h"

namespace tg
{
namespace
{

// The plate in `MakeLobbyView` and the `TopBar` of each page lie over one another and must share
// this height. The pages' bodies start `MARGIN` below it, 160 from the top.
constexpr float BAR_HEIGHT = 124;
constexpr float MARGIN = 36;
constexpr float CORNER = 18;
constexpr Vec2 MAIN_BUTTON{400, 96};

/// Covers the parent, and fades in each time it is shown.
Widget<> Page(Node& p_parent, std::string p_name)
{
    const auto page = Box(p_parent, std::move(p_name));
    // The key at 0 makes the page start out transparent again, though its last showing left it
    // opaque.
    page.Add<Animator>().Layer().State("Appear", AnimationClip().Opacity(page, {{0, 0}, {theme::Smooth, 1}}));
    return page;
}

// Returns the inner row and not the strip, so what callers add is laid out side by side, within 92
// of the bar's 124 units.
Widget<LinearLayoutGroup> TopBar(Node& p_page)
{
    return Row(Box(p_page, "TopBar").Dock(Align::Top, BAR_HEIGHT), "Content").Inset(MARGIN, 16);
}

// The seats

Node& Badge(Node& p_parent)
{
    const auto badge = Row(p_parent, "Badge", 8).Padding({12, 6, 22, 6}).Height(68);
    // Floating, so that it lies behind the whole badge instead of taking a place in the row.
    Plate(badge, "Plate", "Pill").Floating().Tint(theme::TealLight);
    auto& view = badge.Add<GameInfoView>();
    view.m_illustrationGameInfo = Picture(badge, "ui/ingame", "MonumentPack").Size(52);
    view.m_txtGameInfoTitle = Label(badge, "", theme::Body.Sized(25).Bold());
    return badge;
}

// The ring is made after the picture and covers its edge. The node sets no shape of its own: in a
// seat it is square because `AvatarHolder` has an aspect of 1.
Node& Avatar(Node& p_parent)
{
    const auto root = Box(p_parent, "Avatar");
    root.Add<AvatarView>().m_illustration = EmptyPicture(root, "Picture").Cover().Rounded().Inset(4);
    Picture(root, "RingBrass");
    return root;
}

// The card is cut into bands: the name of the monument in the top 92 units, the player in the
// bottom 150, and the poster in what is left between. `Flex` gives the seats in a row equal
// widths.
Node& Seat(Node& p_parent)
{
    constexpr float PLATE_HEIGHT = 150;
    constexpr float TITLE_HEIGHT = 92;
    const auto root = Box(p_parent, "Seat").Flex();
    auto& view = root.Add<PlayerLobbyView>();
    const auto card = Fill(root, "Card", theme::Teal).Rounded(CORNER);

    const auto poster = Box(card, "Poster").Inset(6, PLATE_HEIGHT, 6, TITLE_HEIGHT);
    view.m_monumentSprite = EmptyPicture(poster, "Monument").Cover();
    // Must be assigned before the next statement, which dereferences it to find the parent of the
    // shade.
    view.m_shadowContent = Box(poster, "Shadow");
    view.m_shadow =
        Plate(*view.m_shadowContent, "Shade", "GradientLeft").Tint(theme::TealDark.WithAlpha(0.3f)).Hidden();
    // Tinted like the card, so the foot of the picture melts into the plate beneath it.
    Plate(poster, "Shade", "GradientBottom").Dock(Align::Bottom, 130).Tint(theme::Teal);
    view.m_textMonumentName =
        PlainLabel(card, "MonumentName", theme::Heading.Sized(30)).Dock(Align::Top, TITLE_HEIGHT).Inset(12, 6, 12, 12);
    const auto face = Plate(poster, "Face", "RoundSmall")
                          .Tint(theme::TealDark.WithAlpha(0.85f))
                          .Place(Align::TopRight, {58, 42}, {-8, -8});
    view.m_textMonumentFace = PlainLabel(face, "MonumentFace", theme::Body.Sized(26).Bold());

    // Runs from 104 to 250 above the card's bottom: clear of the caption, which ends at 100, and
    // 100 units up into the poster, which begins at 150.
    const auto portrait = Box(card, "Portrait").Dock(Align::Bottom, 250).Inset(0, 104, 0, 0);
    view.m_avatarAndHostIco = Box(portrait, "AvatarAndHost");
    const auto avatar = Box(*view.m_avatarAndHostIco, "AvatarHolder").Aspect(1);
    view.m_avatarParent = Box(avatar, "Slot");
    view.m_avatarTemplate = Avatar;
    const auto crown = Picture(avatar, "ButtonRoundPrimary").Named("HostMark").Place(Align::TopRight, {48, 48}, {8, 6});
    Icon(crown, "Crown", 28, theme::Ink).At(Align::Center, {0, 1});
    // Lifted by one, so the mark stays above the avatar that is built in the slot.
    view.m_hostMark = crown.Layer(SortingLayer::Inherit, 1);

    const auto caption = Box(card, "Caption").Dock(Align::Bottom, 100).Inset(10, 14, 10, 0);
    // The name's 0.62 and the status's 0.38 fill the caption exactly, so one can grow only if the
    // other shrinks.
    view.m_textPlayerName =
        PlainLabel(caption, "PlayerName", theme::Body.DownTo(19).With(&TextStyle::ellipsis, true)).Top(0.62f);
    view.m_textlobbyStatus = Label(caption, "", theme::Small.Bold()).Named("Status").Bottom(0.38f);
    view.m_readyColor = Color::Rgb(0x8fdca4);
    view.m_notReadyColor = theme::Gold;

    Plate(card, "Rim", "Outline").Tint(theme::Brass.WithAlpha(0.6f));
    // Holds the glow, the rim and the tag under one node, so the view needs a single reference for
    // all three.
    const auto localMark = Box(card, "LocalMark");
    Plate(localMark, "Glow", "GlowOutline").Inset(-28).Tint(theme::Gold.WithAlpha(0.7f));
    Plate(localMark, "Rim", "Outline").Tint(theme::Gold);
    // The offset of -100 puts the tag 8 below the title band.
    const auto tag = Plate(localMark, "Tag", "RoundSmall")
                         .Tint(theme::Gold)
                         .Place(Align::TopLeft, {80, 42}, {14, -8 - TITLE_HEIGHT});
    Label(tag, "TXT_YourSeat", theme::Small.Bold().Tinted(theme::Ink));
    view.m_localMark = localMark;
    root.OnClick(view, &PlayerLobbyView::OnClickPlayer);
    return root;
}

Node& RedistributeButton(Node& p_parent)
{
    const auto button = SecondaryButton(p_parent, "TXT_RedistributeMonuments", "Dice").Size(360, MAIN_BUTTON.y);
    // The view sits on the button's own node, and the button calls it directly.
    return button.OnClick(button.Add<RedistributeMonumentsView>(), &RedistributeMonumentsView::RedistributeMonuments);
}

Node& MonumentConfigs(Node& p_parent)
{
    const auto root = Row(p_parent, "MonumentConfigs");
    auto& view = root.Add<MonumentConfigsView>();
    view.m_parent1 = Row(root, "Redistribute");
    view.m_redistributeMonumentsView = RedistributeButton;
    return root;
}

// The root has the fixed size and the button, while the face is a child that carries the looks, so
// the feedback can act on it and leave the root in place.
StartGameButton& StartButton(Node& p_parent)
{
    const auto root = Box(p_parent, "StartGame").Size(MAIN_BUTTON.x, MAIN_BUTTON.y);
    const auto face = Plate(root, "Face", "ButtonPrimary");
    auto& button = root.Add<SpriteButton>();
    button.m_spriteRenderer = face;
    // The face already moves and lights up; its colour is left to tell the state of the lobby.
    button.m_highlighted = button.m_pressed = {};
    // `MakePressable` adds feedback only along with a button it makes itself, so this one is given
    // its own, aimed at the face.
    root.Add<ControlFeedback>(button, face.node())
        .SetSounds(FXManager::UIFX_Type::BigMetalButtonClickDown, FXManager::UIFX_Type::BigMetalButtonClickUp);

    auto& view = root.Add<StartGameButton>();
    view.m_spriteButton = button;
    // Blank at first; the two keys below are given to the view for it.
    view.m_textButton = Label(face, "", theme::ButtonText.Sized(38).Tinted(theme::Ink)).Inset(24, 12, 24, 6);
    view.m_textStartGame = "TXT_StartMatch";
    view.m_textReady = "TXT_IAmReady";
    view.m_readyToStartColor = view.m_playerNotReadyColor = Color::White();
    view.m_notReadyToStartColor = Color::Rgb(0x8796b4);
    view.m_playerReadyColor = Color::Rgb(0x7fe8e0);
    root.OnClick(view, &StartGameButton::OnClick);
    return view;
}

Node& PlayersPage(Node& p_parent, LobbyView& p_lobby)
{
    const auto page = Page(p_parent, "Players");
    const auto bar = TopBar(page);
    RoundButton(bar, "Exit").Named("LeaveLobby").OnClick(p_lobby, &LobbyView::OnClickLeaveGame);
    Label(bar, "TXT_Lobby", theme::Title.Sized(54).Left());
    // Takes the room between the title and the badges, which pushes the badges to the right end of
    // the bar.
    PlainLabel(bar, "MatchName", theme::Body.Sized(34).Left().OneLine()).Flex().Add<GameNameView>();
    const auto badges = Row(bar, "Badges", 12);
    auto& infos = badges.Add<Tollgard::GameInfosView>();
    infos.m_gameInfoContener = badges;
    infos.m_gameInfoTemplate = Badge;
    p_lobby.m_gameInfosView = infos;

    const auto body = Column(page, "Body", 24).Inset(MARGIN, MARGIN, MARGIN, BAR_HEIGHT + MARGIN);
    // Gets the height that the hint, the address and the footer leave over.
    p_lobby.m_playersParent = Row(body, "Seats", 14).Flex();
    p_lobby.m_playerLobbyViewTemplate = Seat;
    p_lobby.m_hint = Label(body, "", theme::Body.Sized(28)).Named("Hint").Height(40);
    p_lobby.m_joinAddress = Label(body, "", theme::Body.Sized(28).Bold()).Named("JoinAddress").Height(40).Hidden();

    // Aligned to the bottom, so the start button, 96 high, stands level with the foot of the chat,
    // which is 280 high.
    const auto footer = Row(body, "Footer", MARGIN).Aligned(Align::Bottom);
    // The parent is a row, so `Flex` frees only the width and the height of 280 stands.
    p_lobby.m_chatViewParent = Box(footer, "Chat").Height(280).Flex().Hidden();
    p_lobby.m_chatViewTemplate = MakeLowChatView;
    p_lobby.m_monumentConfigsViewParent = Row(footer, "Configs").Hidden();
    p_lobby.m_monumentConfigsViewTemplate = MonumentConfigs;
    p_lobby.m_buttonStartGame = StartButton(footer);
    return page;
}

// The choice of a Monument

PictoConfigView& Option(Node& p_parent, const std::string& p_key, SpritePtr p_sprite)
{
    const auto row = Row(p_parent, p_key + "Option", 8);
    auto& view = row.Add<PictoConfigView>();
    view.m_picto = EmptyPicture(row, "Picto").Size(48);
    // Goes through the reference set on the line before, so the two cannot change places.
    view.m_picto->m_sprite = std::move(p_sprite);
    view.m_titleText = Label(row, p_key, theme::Small.Bold());
    view.m_textColorActive = theme::Parchment;
    return view;
}

Node& MonumentTile(Node& p_parent)
{
    const auto root = Box(p_parent, "Monument");
    auto& view = root.Add<MonumentAvailableView>();
    const auto card = Fill(root, "Card", theme::Teal).Rounded(CORNER);
    // The radius is less than the card's by the same 5 units as the inset, 13 against 18, so the
    // two curves run parallel. The 58 at the bottom is the strip for the name.
    view.m_monumentIllustration = EmptyPicture(card, "Picture").Cover().Rounded(CORNER - 5).Inset(5, 58, 5, 5);
    view.m_textMonumentName =
        PlainLabel(card, "Name", theme::ButtonText.Sized(21)).Dock(Align::Bottom, 58).Inset(12, 6, 12, 2);
    // Of the 150 units, padding takes 24, the icon 22 and the gap 6, which leaves 98 for the
    // player's name.
    const auto holder = Row(card, "Holder", 6).Padding(12, 2).Place(Align::TopLeft, {150, 34}, {10, -10});
    Plate(holder, "Plate", "RoundSmall").Floating().Tint(theme::TealDark.WithAlpha(0.85f));
    Icon(holder, "Person", 22, theme::Gold);
    // `OneLine` would let the text shrink to 0.8 of 22, or 17.6. `DownTo` has to follow it to
    // raise that limit to 18, the theme's smallest size.
    view.m_textPlayerName = PlainLabel(holder, "Name", theme::Body.Sized(22).Left().OneLine().DownTo(18)).Flex();
    view.m_playerNamePlate = holder;

    Plate(card, "Rim", "Outline").Tint(theme::Brass.WithAlpha(0.5f));
    // Made after the brass rim, so its gold one covers it when shown. The glow reaches 28 units
    // beyond the card.
    const auto marker = Box(card, "Focus").Hidden();
    Plate(marker, "Glow", "GlowOutline").Inset(-28).Tint(theme::Gold);
    Plate(marker, "Rim", "Outline").Tint(theme::Gold);
    view.m_focusMonument = marker;
    return root.OnClick(view, &MonumentAvailableView::OnClickMonumentAvailable);
}

// Returns nothing, since no caller needs its nodes: the view is tied to the rest of the page
// through `p_focus` alone.
void FocusedMonument(Node& p_parent, CurrentMonumentFocus& p_focus)
{
    constexpr float DETAILS_HEIGHT = 190;
    const auto card = Fill(p_parent, "FocusedMonument", theme::TealDark).Rounded(CORNER).Flex();
    auto& view = card.Add<FocusMonumentLobbyView>();
    view.m_currentMonumentFocus = p_focus;
    const auto poster = Box(card, "Poster").Inset(6, DETAILS_HEIGHT, 6, 6);
    view.m_monumentIllustration = EmptyPicture(poster, "Picture").Cover().Rounded(CORNER - 5);
    view.m_monumentIllustration->m_focus = {0.5f, 0.8f};
    Plate(poster, "Shade", "GradientBottom").Dock(Align::Bottom, 200).Tint(theme::TealDark);
    // The right inset of 250 keeps a long name off the box of base powers, which is 220 wide and
    // stands 18 from the edge.
    view.m_textMonument = PlainLabel(poster, "FocusedName", theme::Title.Sized(54).Left().Outlined())
                              .Dock(Align::Bottom, 80)
                              .Inset(22, 0, 250, 0);

    const TextLook caption = theme::Small.Bold().Tinted(theme::Parchment);
    const auto base = Plate(poster, "BasePowers", "Round")
                          .Tint(theme::Teal.WithAlpha(0.92f))
                          .Place(Align::BottomRight, {220, 128}, {-18, 0});
    Label(base, "TXT_MonumentBasePower", caption).Dock(Align::Top, 42).Inset(10, 0, 10, 6);
    // Starts 46 from the top, 4 below the caption's strip of 42, and is 70 high.
    view.m_monumentPowersTransform = Box(base, "Powers").Inset(12, 12, 12, 46);
    // Wraps the shared template to add a popup to it. The return type must be spelled out, as a
    // deduced one would drop the reference and return a `Node` by value.
    view.m_monumentBasePowerTemplate = [](Node& p_holder) -> Node& {
        Node& powers = MakeMonumentBasePowerView(p_holder);
        powers.Add<PopupTrigger>(PopupTrigger::PopupType::MonumentBasePower);
        return powers;
    };

    const auto details = Box(card, "Details").Dock(Align::Bottom, DETAILS_HEIGHT).Inset(24, 22, 24, 4);
    Label(details, "TXT_MonumentStepsHint", theme::Small.Left()).Dock(Align::Top, 40).Inset(4, 0);
    // The strip is 190 high and its insets leave 164. The hint takes the top 40, and the steps get
    // the lower 118.
    view.m_monumentBarViewParent = Box(details, "Steps").Inset(0, 0, 0, 46);
    view.m_monumentBarViewTemplate = MakeMonumentPreviewBar;
    Plate(card, "Rim", "Outline").Tint(theme::Brass);
}

Node& MonumentPage(Node& p_parent, LobbyView& p_lobby)
{
    const auto page = Page(p_parent, "MonumentChoice").Hidden();
    // One focus serves the whole page: the controller, the list of tiles and the large card all
    // refer to this component, so they agree on the monument in view.
    auto& focus = page.Add<CurrentMonumentFocus>();
    auto& controller = page.Add<ChangeMonumentControllerView>();
    controller.m_currentMonumentFocusComponent = focus;
    p_lobby.m_changeMonumentCtrl = controller;

    const auto bar = TopBar(page);
    // Both this button and the one marked `TXT_MonumentChosen` call `ShowPlayers` and nothing
    // else, so neither passes on a choice.
    RoundButton(bar, "Back").OnClick(p_lobby, &LobbyView::ShowPlayers);
    Label(bar, "TXT_ChooseMonument", theme::Title.Sized(54).Left()).Flex();
    auto& options = bar.Add<GameInfosView>();
    options.m_pictoChieftains = Option(bar, "TXT_Chieftains", Art("ui/ingame", "Chieftains"));
    options.m_pictoHarbors = Option(bar, "TXT_Harbors", Art("ui/ingame", "Harbors"));
    options.m_pictoRandom = Option(bar, "TXT_RandomMonuments", Art("IconDice"));

    const auto body = Row(page, "Body", MARGIN).Inset(MARGIN, MARGIN, MARGIN, BAR_HEIGHT + MARGIN);
    // Two tiles of 250 by 165 a row, 14 apart.
    const auto tiles = Grid(body, "Monuments", {}, 2).Width(514).Aligned(Align::TopLeft);
    // The cell size given to the grid is empty because this sets it. The gap is a percentage of
    // the width: 14 of 514 is about 2.72, and the 500 left make two tiles of 250. A change to the
    // width or the gap must be made in both lines.
    tiles.Add<AutoCellSize>(250.f / 165, 100.f * 14 / 514);
    auto& list = tiles.Add<MonumentsAvailableView>();
    list.m_currentMonumentFocusComponent = focus;
    list.m_monumentAvailableViewParent = tiles;
    list.m_monumentAvailableViewTemplate = MonumentTile;
    p_lobby.m_monumentsAvailableView = list;

    // Takes the width beside the tiles. In this column the focused card is flexible too, so it
    // gets the height above the buttons.
    const auto detail = Column(body, "Detail", 24).Flex();
    FocusedMonument(detail, focus);
    const auto buttons = Row(detail, "Buttons", MARGIN);
    SecondaryButton(buttons, "TXT_SwapFace", "Swap")
        .Size(360, MAIN_BUTTON.y)
        .OnClick(controller, &ChangeMonumentControllerView::SwapFace);
    PrimaryButton(buttons, "TXT_MonumentChosen", "Check")
        .Size(MAIN_BUTTON.x, MAIN_BUTTON.y)
        .OnClick(p_lobby, &LobbyView::ShowPlayers);
    return page;
}

} // namespace

Node& MakeLobbyView(Node& p_parent)
{
    const auto root = Box(p_parent, "Lobby");
    auto& view = root.Add<LobbyView>();
    view.m_androidBackButton = root.Add<AndroidBackButton>();
    Fill(root, "Shade", theme::TealDark.WithAlpha(0.82f));
    // Belongs to the root and not to a page, so the bar stays still while the pages fade in over
    // it.
    Plate(root, "Bar", "Bar").Dock(Align::Top, BAR_HEIGHT);
    view.m_panelViewPlayers = PlayersPage(root, view);
    // Lies over the players' page at full size, and is built hidden so that the seats show first.
    view.m_panelSelectMonument = MonumentPage(root, view);
    return root;
}

} // namespace tg
