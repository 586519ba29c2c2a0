/*
 * Builds the account screens: the log-in and creation forms, the profile, the row for a connected
 * account, the status bar and the synchronisation label. The screen builders add a view component
 * to a root node, build widgets beneath it and store in the view's fields the widgets it works
 * with later. Clicks either call a method of a view or, through Sending, raise a GameRoomViewEvent
 * that asks for another screen. The component is added before its widgets because their handlers
 * hold references to it.
 */
#include "scenes/account/AccountTemplates.h"

#include "menus/account/AccountForms.h"
#include "menus/account/AvatarChoiceProfileView.h"
#include "menus/account/ChatDrawer.h"
#include "menus/account/ConnectedAccountView.h"
#include "menus/account/DeleteAccountView.h"
#include "menus/account/MyProfileView.h"
#include "menus/status/AccountWidgets.h"
#include "menus/status/DatabaseWidgets.h"
#include "menus/status/PNL_Status.h"
#include "platform/engine/input/HitArea.h"
#include "scenes/account/ChatTemplates.h"
#include "scenes/menus/MenuPieces.h"
#include "ui/input/AndroidBackButton.h"
#include "ui/widgets/ConditionnalInteractable.h"
#include "views/table/widgets/SpriteView.h"

namespace tg
{
namespace
{

constexpr float FORM_WIDTH = 720;
constexpr float PROFILE_WIDTH = 1040;
constexpr Vec2 CHAT_SIZE{540, 640};
constexpr float AVATAR_SIZE = 110;
// Eight tiles of 110 with seven gaps of 6 take 922, which has to fit into PROFILE_WIDTH less the
// sheet's padding and the margins of the avatar well. Check this sum before changing the tile size
// or the number in a row.
constexpr int AVATARS_A_ROW = 8;
constexpr int AVATAR_ROWS_SHOWN = 2;

/// A framed column in the middle of its parent, with a title and a way back to the choice of a match.
Widget<LinearLayoutGroup> Sheet(Node& p_parent, const std::string& p_titleKey, float p_width)
{
    constexpr float SIDE = theme::PanelPadding;
    // Only the width is fixed; the height follows the content, so the short log-in form and the
    // long profile can share this frame.
    const auto sheet =
        Column(p_parent, "Sheet", 16).Padding({SIDE, SIDE - 8, SIDE, SIDE + 28}).Width(p_width).FitHeight();
    DropShadow(sheet);
    // The panel and the ribbon float, so they take no place among the entries of the column.
    Panel(sheet, "Panel", "PanelFramed").Floating();
    TitleRibbon(sheet, p_titleKey).Floating().Width(500).At(Align::Top, {0, 36});
    Sending(CloseButton(sheet), GameRoomViewEvent::SHOW_GAME_SELECTER);
    return sheet;
}

Widget<InputField> CaptionedField(Node& p_sheet, std::string p_name, const std::string& p_captionKey,
                                  const std::string& p_placeholderKey, InputField::ContentType p_type)
{
    // Builds the column's name while p_name still holds its text; the field below moves the string
    // away, so the two steps can't be swapped.
    const auto column = Column(p_sheet, p_name + "Entry", 6);
    Label(column, p_captionKey, theme::Body.Sized(26).Bold().Left()).Height(34);
    return TextField(column, std::move(p_name), p_placeholderKey, p_type);
}

/// Enter leads from the address to the password.
void Credentials(Node& p_sheet, AccountForm& p_form, const std::string& p_passwordHintKey)
{
    using enum InputField::ContentType;
    // Both inputs are stored in the form before they are linked. SubmitButton and the forms' own
    // code use these fields too, so this function has to run before them.
    p_form.m_mailInput = CaptionedField(p_sheet, "Email", "TXT_EmailAddress", "TXT_EmailExample", EmailAddress);
    p_form.m_passwordInput = CaptionedField(p_sheet, "Password", "TXT_Password", p_passwordHintKey, Password);
    p_form.m_mailInput->OnSubmit.Add(p_form.m_passwordInput.Get(), &InputField::ActivateInputField);
}

/// The form's own button, which Enter in the password presses too.
Widget<Button> SubmitButton(Node& p_sheet, AccountForm& p_form, const std::string& p_key, const std::string& p_icon)
{
    const auto button = PrimaryButton(p_sheet, p_key, p_icon).Named("Submit").Width(460);
    // Raising OnClick directly goes past the button's own handling of presses, so the handler
    // tests IsInteractable itself; otherwise Enter would submit while the button is disabled. The
    // capture refers to the Button component, not to the local handle, which is gone once this
    // function returns. Handlers that the caller adds to OnClick later are reached as well, since
    // Raise runs only when Enter is pressed.
    p_form.m_passwordInput->OnSubmit.Add(&*button, [&button = *button] {
        if (button.IsInteractable())
            button.OnClick.Raise();
    });
    return button;
}

// Builds one choice in the avatar grid. Its signature fits m_avatarTemplate, where AvatarSection
// stores it. The tile's view gets the hit area and the selection mark, and clicks on the tile go
// to that same view.
Node& MakeAvatarTile(Node& p_parent)
{
    const auto tile = Box(p_parent, "AvatarTile");
    auto& view = tile.Add<AvatarChoiceProfileView>();
    view.m_collider = tile.Add<HitArea>();
    const auto portrait = Portrait(tile, "Portrait").Inset(6);
    tile.Add<SpriteView>().m_spriteRenderer = portrait;

    // The ring and the check badge share this one hidden parent, so the view can show or hide the
    // whole mark through m_selectedGO.
    const auto mark = Box(tile, "Selected").Hidden();
    Picture(mark, "Ring").Tint(theme::Gold);
    const auto badge = Picture(mark, "Circle").Tint(theme::Gold).Place(Align::BottomRight, {42, 42});
    Icon(badge, "Check", 28, theme::Ink);
    view.m_selectedGO = mark;
    return tile.OnClick(view, &AvatarChoiceProfileView::OnClick);
}

void NameSection(Node& p_sheet, MyProfileView& p_view)
{
    const auto row = Row(p_sheet, "NameRow").Height(76);
    const auto frame = Plate(row, "Nickname", "PanelInset").Flex();
    // An input field that only displays the name: it is made non-interactable below, and the
    // button next to it leads to the change through ClickToModifyUsername.
    p_view.m_nickname = frame.Add<InputField>();
    p_view.m_nickname->m_label = PlainLabel(Box(frame, "Viewport").Inset(24, 8).Clipped(), "NicknameText",
                                            theme::Body.Sized(38).DownTo(0).Bold().Left().Tinted(theme::Gold));
    p_view.m_nickname->SetInteractable(false);
    SecondaryButton(row, "TXT_ChangeName", "Pencil")
        .Size(280, 76)
        .OnClick(p_view, &MyProfileView::ClickToModifyUsername);

    const auto notes = Column(p_sheet, "NameNotes", 0);
    // Kept in the view because the number of changes left isn't known while the sheet is built.
    p_view.m_changeLeft = Label(notes, "", theme::Body.Sized(25).Left()).Named("ChangesLeft").Height(34);
    Label(notes, "MSG_NickUnique", theme::Small.Sized(22).Left()).Height(30);
}

void AvatarSection(Node& p_sheet, MyProfileView& p_view)
{
    constexpr float SPACING = 6;
    constexpr float MARGIN = 8;
    Label(p_sheet, "TXT_ChooseAvatar", theme::Heading.Sized(32).Left()).Height(40);
    // The height shows whole rows: 2 * (110 + 6) + 2 * 8 = 248. Further rows are reached by
    // scrolling.
    const auto well =
        Plate(p_sheet, "Avatars", "PanelInset").Height(AVATAR_ROWS_SHOWN * (AVATAR_SIZE + SPACING) + 2 * MARGIN);
    const auto list = ScrollList(well, "AvatarList");
    // Each change of the scroll position lets the view update which avatars can be pressed.
    list.view.Inset(MARGIN).OnChange(p_view, &MyProfileView::UpdateAvatarsInteractibility);
    list.content.Padding(0);
    p_view.m_avatarsScrollView = list.view;
    p_view.m_avatarsContainer = Grid(list.content, "AvatarGrid", {AVATAR_SIZE, AVATAR_SIZE}, AVATARS_A_ROW, SPACING);
    // Stores the function, not a tile. The grid is still empty when this section is done.
    p_view.m_avatarTemplate = MakeAvatarTile;
}

// Builds the dialog hidden and returns its view, so that the caller can connect a button to Open.
// Cancel and the Android back button both close it; only the danger button reaches Confirm. The
// dimmer's anchors run from -1 to 2, which is three times the parent's width and height, with one
// full size beyond each edge.
DeleteAccountView& DeletionDialog(Node& p_parent)
{
    const auto dialog = Dialog(p_parent, "DeleteAccount", "TXT_DeleteAccount");
    auto& view = dialog.root.Hidden().Add<DeleteAccountView>();
    auto& backKey = dialog.root.Add<AndroidBackButton>();
    backKey.m_modal = true;
    backKey.OnAndroidBackButton.Add(&view, &DeleteAccountView::Close);
    // The profile covers only a part of the screen.
    dialog.root.node().Find("Dimmer")->Anchors({-1, -1}, {2, 2});
    Icon(dialog.body, "Warning", 96, theme::Gold);
    Label(dialog.body, "MSG_DeleteAccount");
    SecondaryButton(dialog.buttons, "TXT_Cancel").OnClick(view, &DeleteAccountView::Close);
    DangerButton(dialog.buttons, "TXT_DeleteForGood", "Trash").OnClick(view, &DeleteAccountView::Confirm);
    return view;
}

} // namespace

Node& MakeLogInAccountView(Node& p_parent)
{
    const auto root = Box(p_parent, "LogIn");
    auto& view = root.Add<LogInAccountView>();
    const auto sheet = Sheet(root, "TXT_LogIn", FORM_WIDTH);
    Label(sheet, "MSG_LogInWelcome", theme::Body.Sized(27).Tinted(theme::Muted));
    // LogInAccountView and CreateAccountView are both passed as an AccountForm, which is how the
    // two screens share the fields and the submit button.
    Credentials(sheet, view, "TXT_YourPassword");
    // The mail goes out from the server.
    LinkButton(sheet, "TXT_ForgotPassword")
        .OnClick(view, &LogInAccountView::ResetPassword)
        .Add<ConditionnalInteractable>()
        .NeedConnectivity = true;
    // The lambda is there to supply the argument of SignIn. Enter in the password field takes the
    // same path, because SubmitButton raises this OnClick.
    const auto submit = SubmitButton(sheet, view, "TXT_LogIn", "Key").OnClick(view, [&view] { view.SignIn(true); });
    // Limits the button to the two states in which no account is signed in. The test in
    // SubmitButton makes the limit hold for Enter too.
    submit.Add<InteractableFromAuthState>().m_interactableAuthStates = {CloudAuth::AuthState::Undefined,
                                                                        CloudAuth::AuthState::SignedOut};
    Divider(sheet);
    Sending(LinkButton(sheet, "TXT_NoAccountYet"), GameRoomViewEvent::SHOW_CREATE_ACCOUNT);
    return root;
}

Node& MakeCreateAccountView(Node& p_parent)
{
    const auto root = Box(p_parent, "CreateAccount");
    auto& view = root.Add<CreateAccountView>();
    const auto sheet = Sheet(root, "TXT_NewAccount", FORM_WIDTH);
    Label(sheet, "MSG_CreateAccountWelcome", theme::Body.Sized(27).Tinted(theme::Muted));
    Credentials(sheet, view, "TXT_PasswordRule");
    Box(sheet, "Gap").Height(12);
    const auto submit =
        SubmitButton(sheet, view, "TXT_CreateMyAccount", "Check").OnClick(view, &CreateAccountView::CreateAccount);
    // Has to follow both Credentials and SubmitButton: before them the two inputs are not yet set
    // and the button doesn't exist.
    view.m_selectables = {view.m_mailInput, view.m_passwordInput, *submit};
    Divider(sheet);
    Sending(LinkButton(sheet, "TXT_AlreadyAnAccount"), GameRoomViewEvent::SHOW_LOG_IN);
    return root;
}

// Splits the profile into two parts under one root: ProfileContent with the sheet, and the
// deletion dialog beside it. The name and avatar sections fill their own fields of the view; the
// rest is filled here.
Node& MakeMyProfileView(Node& p_parent)
{
    const auto root = Box(p_parent, "Profile");
    auto& view = root.Add<MyProfileView>();
    view.m_verifiedAccountScreenManager = root.Add<ScreenManager>();
    view.m_verifiedAccountScreenManager->m_cleanOnDisable = true;
    const auto content = Box(root, "ProfileContent");
    const auto sheet = Sheet(content, "TXT_MyProfile", PROFILE_WIDTH);
    NameSection(sheet, view);
    AvatarSection(sheet, view);

    const auto mail = Row(sheet, "MailRow", 12).Height(52);
    Icon(mail, "Mail", 32, theme::Brass);
    view.m_lblMailAccount = Label(mail, "", theme::Body.Sized(25).Left().OneLine()).Named("Address").Flex();
    LinkButton(mail, "TXT_ResendEmail").Width(300).OnClick(view, &MyProfileView::ResendMailVerification);

    const auto buttons = Row(sheet, "Buttons");
    SecondaryButton(buttons, "TXT_SignOut", "Exit").OnClick(view, &MyProfileView::DisconnectUser);
    view.m_statsButton =
        SecondaryButton(buttons, "TXT_MyStatistics", "Chart").OnClick(view, &MyProfileView::GoToStatsPage);
    Sending(PrimaryButton(buttons, "TXT_ProfileDone", "Check"), GameRoomViewEvent::SHOW_GAME_SELECTER);
    // The dialog is built while this link is being connected and stays hidden until Open. It hangs
    // from the root and not from the content, so the fade panel added below doesn't act on it.
    LinkButton(sheet, "TXT_DeleteAccount").Height(36).OnClick(DeletionDialog(root), &DeleteAccountView::Open);
    view.m_verifiedAccountPanel = FadePanel(content);
    return root;
}

// Two components share this root: ConnectedAccountView for the player and the forum, and
// ChatDrawer for folding the chat in and out. The sheet made near the end belongs to both, as the
// drawer's animator and as the place for the chat view.
Node& MakeConnectedAccountView(Node& p_parent)
{
    const auto root = Box(p_parent, "ConnectedAccount");
    auto& view = root.Add<ConnectedAccountView>();
    auto& drawer = root.Add<ChatDrawer>();
    const auto row = Row(root, "Buttons", 14).Aligned(Align::Right);

    const auto player = Row(row, "Player", 12).Padding({0, 0, 28, 0}).Height(80);
    // Floats behind the portrait and the text lines, so it adds no entry to the row; the inset of
    // 30 on one side lets the portrait stand out beyond the plate.
    Plate(player, "Back", "ButtonSecondary").Floating().Inset(30, 0, 0, 0);
    view.m_avatar = Portrait(player, "Portrait").Size(88);
    const auto lines = Column(player, "Lines", 0).Aligned(Align::Left).Width(250);
    view.m_username = PlainLabel(lines, "Username", theme::Body.Sized(28).Bold().Left().OneLine()).Height(34);
    Label(lines, "TXT_MyProfile", theme::Small.Sized(20).Left().Tinted(theme::Gold)).Height(24);
    // Makes the whole player row one button, so the portrait, the name and the caption all lead to
    // the profile.
    Sending(widget::MakePressable(player), GameRoomViewEvent::SHOW_PROFILE);

    view.m_forumButton =
        RoundButton(row, "Globe").Named("ForumButton").Size(80).OnClick(view, &ConnectedAccountView::GoToForum);
    const auto chat = RoundButton(row, "Chat").Size(80).OnClick(drawer, &ChatDrawer::Toggle);
    // The mark is a child of the chat button, so it keeps to that button's corner wherever the row
    // places it.
    drawer.m_unreadMark = Picture(chat, "Badge").Named("Unread").Place(Align::TopRight, {30, 30});

    // Starts 112 below the top edge, which leaves the buttons of height 80 uncovered, and has its
    // own sorting layer.
    const auto sheet = Box(root, "ChatDrawer").Layer(SortingLayer::UI).Place(Align::TopRight, CHAT_SIZE, {0, -112});
    drawer.m_drawer = sheet.Add<Animator>();
    // The first clip is for the flag being set, the second for it being cleared. Folding brings
    // only the vertical scale to 0 and leaves the horizontal one at 1, so the sheet closes like a
    // blind while it fades.
    drawer.m_drawer->Layer().Flag(
        "unfolded", AnimationClip().Opacity(sheet, {{theme::Quick, 1}}).ScaleXY(sheet, {{theme::Smooth, {1, 1}}}),
        AnimationClip().Opacity(sheet, {{theme::Quick, 0}}).ScaleXY(sheet, {{theme::Quick, {1, 0}, Ease::In}}));
    view.m_chatViewTransform = sheet;
    // Only the function is handed over here, together with the transform the chat view belongs in;
    // no chat view is built yet.
    view.m_chatViewTemplate = MakeChatView;
    return root;
}

// Shows the player's name and portrait at the right. The name's plate starts hidden and is given
// to PNL_Status as a whole, so text and background appear together.
Node& MakeStatusBar(Node& p_parent)
{
    const auto bar = Row(p_parent, "StatusBar", 12).Aligned(Align::Right);
    auto& status = bar.Add<PNL_Status>();
    const auto name = Row(bar, "PlayerName").Padding(24, 0).Height(56).Hidden();
    Plate(name, "Back", "Pill").Floating().Tint(theme::TealDark.WithAlpha(0.88f));
    status.m_panelPlayerText = name;
    status.m_playerText = PlainLabel(name, "Username", theme::Body.Bold().OneLine());

    const auto portrait = Portrait(bar, "Portrait").Size(96);
    status.m_imageAvatar = portrait;
    // Made as a child of the portrait, with its icon inside it, so one flag controls the circle
    // and the icon.
    status.m_offlineFlag =
        Picture(portrait, "Circle").Named("Offline").Tint(theme::Danger).Place(Align::BottomRight, {42, 42}, {6, -4});
    Icon(status.m_offlineFlag->node(), "Offline", 28);
    return bar;
}

// Builds a label whose text and colour depend on the state of the database. The pulse begins and
// ends in Muted with Gold halfway, so the loop repeats without a jump in colour.
Node& MakeSynchronizeStatus(Node& p_parent)
{
    using enum S_DataBase::SyncState;
    const auto label = Label(p_parent, "", theme::Small.Sized(20)).Named("SynchronizeStatus");
    // The pulse is in the colour, which the widget sets afresh when it stops the animator.
    label.Add<Animator>().Layer().State(
        "Pulse",
        AnimationClip().Tint(label->label(), {{0, theme::Muted}, {0.5f, theme::Gold}, {1, theme::Muted}}).Looping());
    // One entry for each state, with its text key and colour. Only Synchronising sets the last
    // value to true; the other three leave it at its default.
    label.Add<TXT_SynchronizeStatus>().m_uiStates = {{Synchronising, "MSG_DbSynchronizing", theme::Muted, true},
                                                     {NotSynch, "MSG_DbNotSync", theme::Gold},
                                                     {Deprecated, "MSG_DbDepreciated", theme::Gold},
                                                     {Synchronized, "MSG_DbSynchronized", theme::Muted}};
    return label;
}

} // namespace tg
