/*
 * Builds the game room: a background, a top bar with a left and a right zone, and a main zone that
 * shows either the game set-up or an account page. The scene itself creates only the frame.
 * GameRoomView receives a maker and a parent for each zone, and the zones do the same for their
 * own pages, so most content is made by the views. Where one of several panels is to be shown, a
 * screen manager sits on their common node. Some buttons send a GameRoomViewEvent instead of
 * calling a view directly.
 */
#include "menus/gameroom/BackgroundGameRoomView.h"
#include "menus/gameroom/GameRoomView.h"
#include "menus/gameroom/PopUpExtensionView.h"
#include "menus/gameroom/RoomControllers.h"
#include "menus/launch/LocalJoinView.h"
#include "menus/setup/GameRoomGameSelecter.h"
#include "rules/database/DBSyncController.h"
#include "scenes/account/AccountTemplates.h"
#include "scenes/menus/MenuPieces.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/OnlineGate.h"
#include "scenes/menus/OnlineTemplates.h"
#include "scenes/menus/SetUpTemplates.h"
#include "scenes/services/SceneSound.h"
#include "services/account/UserDataController.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/panels/ScreenBlur.h"

namespace tg
{
namespace
{

constexpr float BAR_HEIGHT = 112;
/// It fits the narrowest canvas.
constexpr Vec2 MAIN_ZONE{1400, 912};
constexpr float MODES_WIDTH = 364;
constexpr float STRIP_HEIGHT = 116;
constexpr float GUTTER = 16;

// One full-screen picture for each kind of page, faded by a screen manager that sits on the same
// node as the view.
void Background(Node& p_root)
{
    const auto ground = Fill(p_root, "Background", theme::Teal);
    auto& view = ground.Add<BackgroundGameRoomView>();
    view.m_screenManager = ground.Add<ScreenManager>();
    view.m_screenManager->m_waitForOpen = false;

    // This picture starts empty and carries a GameroomBgImage, while the other three are each
    // given a fixed Monument.
    const auto own = CoveringParent(EmptyPicture(ground, "Monument"));
    own.Add<GameroomBgImage>();
    view.m_animatorVsIA = FadePanel(own);
    view.m_animatorQM = FadePanel(MonumentPicture(ground, 7));
    view.m_animatorCustomMatches = FadePanel(MonumentPicture(ground, 4));
    view.m_animatorAccount = FadePanel(MonumentPicture(ground, 6));
    // Added to the root after the pictures, so it darkens whichever of them is showing but not the
    // room, which is added later still.
    Fill(p_root, "Shade", theme::Dim.WithAlpha(0.25f));
}

// The large panel's three contents: the set-up of a new game, the return to a match, and the list
// of custom matches. They share the same space, and the selecter is given an animator for each.
void SelecterPanels(Node& p_frame)
{
    const auto panels = Box(p_frame, "Panels").Inset(36, 30);
    panels.Add<ScreenManager>().m_cleanOnDisable = true;
    auto& selecter = panels.Add<GameRoomGameSelecter>();
    selecter.m_gameConfig = FadePanel(MakeGameConfig(panels));

    const auto rejoin = Box(panels, "RejoinPanel");
    MakeRejoinView(rejoin);
    selecter.m_reconnect = FadePanel(rejoin);

    const auto custom = Box(panels, "CustomMatches");
    // The browser is built inside the gate's node, so what the gate shows or hides applies to the
    // whole page. The set-up form is passed as a function and not built here.
    MakeMatchBrowser(OnlineGate(custom, GateSize::Page), MakeCustomSetUp);
    selecter.m_gamesList = FadePanel(custom);
}

/// The strip under the set-up: the way into a friend's local match, or a word on the online modes.
void ModeStrip(Node& p_strip)
{
    p_strip.Add<ScreenManager>().m_cleanOnDisable = true;
    auto& manager = p_strip.Add<GameRoomScreenManager>();

    const auto local = Row(p_strip, "LocalNetwork", 16).Padding(36, 14);
    Icon(local, "Network", 48, theme::Gold);
    const auto texts = Column(local, "Texts", 0).Flex();
    Label(texts, "TXT_JoinLocalTitle", theme::Body.Sized(28).Bold().Left());
    Label(texts, "TXT_JoinLocalHint", theme::Small.Sized(22).Left());
    auto& join = local.Add<LocalJoinView>();
    join.m_address = TextField(local, "HostAddress", "TXT_JoinLocalAddress").Size(280, 68);
    join.m_address->m_characterLimit = 255;
    join.m_joinButton = SecondaryButton(local, "TXT_JoinLocal").Size(190, 72);
    manager.m_offlineMode = FadePanel(local);

    const auto online = Row(p_strip, "OnlineHint", 20).Padding(36, 14);
    Icon(online, "Info", 48, theme::Gold);
    Label(online, "TXT_OnlineModesHint", theme::Body.Sized(25).Left()).Flex();
    manager.m_onlineMode = FadePanel(online);
}

Node& GameSelecter(Node& p_parent)
{
    const auto root = Box(p_parent, "GameSelecter");
    root.Add<BaseSortingLayer>();
    // The shadow gets the same insets as the panel and is added first, so it is drawn behind it.
    // The arguments run left, bottom, right, top.
    const auto panel = [&](const char* p_name, float p_left, float p_bottom, float p_right, float p_top) {
        DropShadow(root).Inset(p_left, p_bottom, p_right, p_top);
        return Panel(root, p_name).Inset(p_left, p_bottom, p_right, p_top);
    };
    // 364 for the modes and 16 for the gutter put the right-hand panels at 380, which leaves them
    // 1020 of the zone's 1400.
    constexpr float LEFT = MODES_WIDTH + GUTTER;
    // First, because it may change the mode that the others are about to show.
    ModeStrip(panel("Strip", LEFT, 0, 0, MAIN_ZONE.y - STRIP_HEIGHT));
    // The strip's top inset is 912 - 116 = 796, which makes it 116 high. This panel starts 132
    // from the bottom, one gutter above the strip, and is 780 high.
    SelecterPanels(panel("SetUp", LEFT, STRIP_HEIGHT + GUTTER, 0, 0));
    // The right inset is 1400 - 364 = 1036, which leaves exactly the width of the modes column.
    // These sums hold only while the parent has the size of MAIN_ZONE.
    MakeModeChoice(panel("ModeChoice", 0, 0, MAIN_ZONE.x - MODES_WIDTH, 0));
    return root;
}

// Each page is given to the view as a maker and an empty panel to put it in. The panels exist from
// the start, so the screen manager can fade between them whether or not their content has been
// made.
Node& MainZone(Node& p_parent)
{
    const auto zone = Box(p_parent, "MainZone");
    zone.Add<AndroidBackButton>();
    auto& view = zone.Add<MainZoneView>();
    view.m_screenManager = zone.Add<ScreenManager>();
    view.m_gameSelecterTemplate = GameSelecter;
    view.m_gameSelecterAnimator = FadePanel(Box(zone, "SelecterPanel"));
    view.m_logInAccountTemplate = MakeLogInAccountView;
    view.m_logInAccountAnimator = PopPanel(Box(zone, "LogInPanel"));
    view.m_createAccountTemplate = MakeCreateAccountView;
    view.m_createAccountAnimator = PopPanel(Box(zone, "CreateAccountPanel"));
    view.m_profileAccountTemplate = MakeMyProfileView;
    view.m_profileAccountAnimator = PopPanel(Box(zone, "ProfilePanel"));
    return zone;
}

Node& LeftZone(Node& p_parent)
{
    const auto row = Row(p_parent, "LeftZone", 24).Aligned(Align::Left);
    // The view is looked up at the click and not while building, so this zone does not depend on
    // the main zone having been made before it.
    RoundButton(row, "ArrowLeft").Named("BackButton").Size(80).OnClick(p_parent, [&p_parent] {
        p_parent.GetInParent<GameRoomView>()->mainZoneView().GoBack();
    });
    Label(row, "TXT_GameRoom", theme::Title.Sized(52).Left()).Flex();
    return row;
}

// Shown to a player who is not logged in. The buttons only send events, so this zone needs no
// reference to the main zone that shows the forms.
Node& NotConnected(Node& p_parent)
{
    const auto row = Row(p_parent, "NotConnected", 14).Aligned(Align::Right);
    Sending(SecondaryButton(row, "TXT_RoomCreateAccount").Size(310, 72), GameRoomViewEvent::SHOW_CREATE_ACCOUNT);
    Sending(SecondaryButton(row, "TXT_RoomLogIn", "Person").Size(270, 72), GameRoomViewEvent::SHOW_LOG_IN);
    return row;
}

Node& LoadingProfile(Node& p_parent)
{
    const auto row = Row(p_parent, "LoadingProfile").Aligned(Align::Right);
    Spinner(row, 44);
    Label(row, "TXT_RoomLoadingProfile", theme::Body.Sized(26));
    // The way out, should the profile never come.
    LinkButton(row, "TXT_Cancel").Width(140).OnClick(row.Add<DisconnectUser>(), &DisconnectUser::Disconnect);
    return row;
}

// The account corner of the bar, with one panel for each state: not connected, profile loading,
// and connected.
Node& RightZone(Node& p_parent)
{
    const auto zone = Box(p_parent, "RightZone");
    zone.Add<ScreenManager>();
    auto& view = zone.Add<RightZoneView>();
    view.m_notConnectedTemplate = NotConnected;
    view.m_notConnectedAnimator = FadePanel(Box(zone, "NotConnectedPanel"));
    view.m_loadingDatasTemplate = LoadingProfile;
    view.m_loadingDatasAnimator = FadePanel(Box(zone, "LoadingPanel"));
    view.m_connectedAccountTemplate = MakeConnectedAccountView;
    view.m_connectedAnimator = FadePanel(Box(zone, "ConnectedPanel"));
    return zone;
}

// Describes an extension and offers its tutorial. One pop-up serves both extensions: the pictures
// and the text are left empty here, and the view has a table of what to put in them.
Node& ExtensionPopUp(Node& p_parent)
{
    const auto dialog = Dialog(p_parent, "ExtensionPopUp", {}, {1200, 0});
    auto& view = dialog.root.Add<PopUpExtensionView>();
    for (const GameExtension extension : {GameExtension::Chieftains, GameExtension::Harbors})
    {
        // The asset names and the text key are derived from the extension's name. Harbors, for
        // instance, gives "Extension_Harbors", "Title_Harbors" and "TXT_AboutHarbors", so renaming
        // an extension means renaming all three.
        const std::string name = ToString(extension);
        view.m_extensionConfig.push_back({extension, "Extension_" + name, "Title_" + name, "TXT_About" + name});
    }

    view.m_screenBlur = dialog.root.Add<ScreenBlur>();
    view.m_screenBlur->textureCount = 2;
    view.m_screenBlur->downResolution = 2;
    view.m_screenBlur->maxBlur = 2;
    view.m_screenBlur->m_display = EmptyPicture(dialog.root, "Blur").Stretched();
    // The blurred picture is created after the dialog's own children, so it has to be moved to the
    // front of the list to be drawn behind them.
    view.m_screenBlur->m_display->node().SetAsFirstSibling();

    const auto row = Row(dialog.body, "About", 40);
    const auto picture = EmptyPicture(row, "Illustration").Size(480, 360);
    view.m_illusExtension = picture;
    // A child of the illustration, shifted 30 to the left and 24 up so that it overhangs the
    // corner.
    view.m_titleIllusExtension = EmptyPicture(picture, "Crest").Size(150).At(Align::TopLeft, {-30, 24});
    view.m_textDescription = Label(row, "", theme::Body.Sized(28).Left()).Named("Description").Flex();
    SecondaryButton(dialog.buttons, "TXT_TryTutorial", "Cap")
        .Width(420)
        .OnClick(view, &PopUpExtensionView::GoToTutorial);
    dialog.Main(PrimaryButton(dialog.buttons, "TXT_OK")).OnClick(view, &PopUpExtensionView::ClosePopUp);
    CloseButton(dialog.frame).OnClick(view, &PopUpExtensionView::ClosePopUp);
    // The back key, the cross and the OK button all close through ClosePopUp, so the view takes
    // part however the player leaves.
    auto& backKey = dialog.root.Add<AndroidBackButton>();
    backKey.m_modal = true;
    backKey.OnAndroidBackButton.Add(&view, &PopUpExtensionView::ClosePopUp);

    view.m_animator = dialog.root.Add<Animator>();
    // The view gets this animator, and the flag's name is the link between them: renaming it here
    // alone would break the opening.
    view.m_animator->Layer().Flag("open", AnimationClip()
                                              .Opacity(dialog.root, {{0, 0}, {theme::Smooth, 1}})
                                              .Scale(dialog.frame, {{0, 0.9f}, {theme::Smooth, 1, Ease::OutBack}}));
    return dialog.root.Hidden();
}

} // namespace

// Puts the sound and the controllers on the root first, then the background, then the room, so
// that the room is drawn on top.
void GameRoomScene(Node& p_root)
{
    SceneSound::ForMenu(p_root);
    p_root.Add<DBSyncController>();
    p_root.Add<UserDataController>();
    p_root.Add<GameRoomModeController>();
    Background(p_root);

    const auto room = Box(p_root, "Room");
    auto& view = room.Add<GameRoomView>();
    const auto bar = Row(room, "TopBar").Dock(Align::Top, BAR_HEIGHT).Padding({24, 12, 24, 6});
    Plate(bar, "Plate", "Bar").Floating();
    view.m_leftZoneViewTemplate = LeftZone;
    // The right zone has a fixed width of 600 and this one takes whatever is left of the bar.
    view.m_leftZoneViewTransform = Box(bar, "Left").Flex();
    view.m_rightZoneViewTemplate = RightZone;
    view.m_rightZoneViewTransform = Box(bar, "Right").Width(600);
    view.m_mainZoneViewTemplate = MainZone;
    // Moving the centre down by half the bar, 56, centres the zone in the space below it. On a
    // canvas 1024 high the bar's lower edge is at 400, and the zone's top is at -56 + 456 = 400,
    // so they just meet.
    view.m_mainZoneViewTransform = Box(room, "Main").Place(Align::Center, MAIN_ZONE, {0, -BAR_HEIGHT / 2});
    view.m_popUpExtensionTemplate = ExtensionPopUp;
}

} // namespace tg
