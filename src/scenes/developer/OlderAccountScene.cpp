/*
 * Builds a developer page with a sign-in area and a profile area inside one frame. The builders
 * return nodes, which are wrapped by FadePanel and stored as panels in PNL_User or PNL_Profile.
 * Three screen managers are nested: one on the frame, one on the user box and one on the profile
 * root. Build order matters, since some builders read panels and managers from the profile at
 * once, while click handlers read them later. Connectivity and cloud error events reach the page
 * from outside.
 */
#include "devtools/older/PNL_Profile.h"
#include "devtools/older/PNL_User.h"
#include "menus/account/AuthErrorMessage.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/ToolPieces.h"
#include "services/account/UserDataController.h"
#include "services/connectivity/Connectivity.h"
#include "ui/panels/FlashMessage.h"
#include "views/chat/PNL_Avatar.h"

namespace tg
{
namespace
{

Widget<LinearLayoutGroup> Form(Node& p_parent, std::string p_name)
{
    return Column(p_parent, std::move(p_name)).Inset(40);
}

// Used for the user box and the profile root, which both need m_cleanOnDisable. The frame's own
// manager is added directly and keeps the default.
ScreenManager& AddScreens(Node& p_node)
{
    auto& screens = p_node.Add<ScreenManager>();
    screens.m_cleanOnDisable = true;
    return screens;
}

// Takes a pointer to the member rather than the panel, so the panel is looked up at the click.
// Buttons can thus name panels that do not exist yet: Summary refers to m_AvatarChoicePanel, which
// Profile assigns two builders later. The profile's node must carry a ScreenManager by the time of
// the click.
auto Opening(PNL_Profile& p_profile, Ref<Animator> PNL_Profile::*p_panel)
{
    return [&p_profile, p_panel] { p_profile.node().Get<ScreenManager>()->OpenPanel(p_profile.*p_panel); };
}

// Returns the email field first and the password field second, the order in which callers unpack
// the pair with std::tie. Swapping the two would compile, since both have the same type.
std::pair<Ref<PNL_InputField>, Ref<PNL_InputField>> Credentials(Node& p_form)
{
    const auto field = [&](const char* p_name, const char* p_key, InputField::ContentType p_type) {
        const auto input = TextField(p_form, p_name, p_key, p_type);
        Ref<PNL_InputField> holder = input.Add<PNL_InputField>();
        holder->m_inputField = input;
        return holder;
    };
    // A braced list is evaluated left to right, so the email field is created above the password
    // field.
    return {field("Email", "TXT_EmailAddress", InputField::ContentType::EmailAddress),
            field("Password", "TXT_Password", InputField::ContentType::Password)};
}

// Both forms live in the same box under the tabs, so they overlap and the tabs work by switching
// nodes on and off rather than through a ScreenManager.
Node& ConnectionContent(Node& p_parent)
{
    const auto root = Box(p_parent, "Connection");
    auto& content = root.Add<PNL_ConnectionContent>();
    const auto tabs = Row(root, "Tabs").Dock(Align::Top, 140);
    const auto forms = Box(root, "Forms").Inset(0, 0, 0, 120);

    const auto signIn = Form(forms, "Connect");
    auto& connect = signIn.Add<PNL_Connect>();
    std::tie(connect.m_loginEmail, connect.m_loginPwd) = Credentials(signIn);
    PrimaryButton(signIn, "TXT_LogIn").Named("Submit").OnClick(connect, &PNL_Connect::ConnectUser);
    LinkButton(signIn, "TXT_ForgotPassword").OnClick(connect, &PNL_Connect::ResetPassword);

    // PNL_Create sits on the outer box, with the form and the spinner as separate children, so
    // either one can be hidden without switching off the component.
    auto& create = Box(forms, "Create").Add<PNL_Create>();
    const auto edit = Form(create.node(), "Edit");
    std::tie(create.m_createEmail, create.m_createPwd) = Credentials(edit);
    PrimaryButton(edit, "TXT_CreateMyAccount").Named("Submit").OnClick(create, &PNL_Create::CreateAccount);
    create.m_panelEdit = edit;
    create.m_panelLoading = Spinner(create.node()).Named("Creating");

    content.ConnectPanel = signIn;
    // The sign-in form and the tabs share the same create box, so both act on one node. It is the
    // outer box, not the form inside it.
    content.CreatePanel = connect.m_createPanel = create.node();
    SecondaryButton(tabs, "TXT_LogIn").OnClick(content, [&content] { content.ConnectPanel->SetActive(true); });
    SecondaryButton(tabs, "TXT_NewAccount").OnClick(content, [&content] {
        content.ConnectPanel->SetActive(false);
        content.CreatePanel->SetActive(true);
    });
    return root;
}

// Serves twice: called directly for the single picture in the summary, and passed as the template
// for the tiles of the avatar grid. It must therefore stay free of anything specific to either
// place.
Node& Avatar(Node& p_parent)
{
    const auto tile = Box(p_parent, "Avatar");
    auto& avatar = tile.Add<PNL_Avatar>();
    avatar.m_illustration = EmptyPicture(tile, "Illustration").Rounded().Inset(6);
    avatar.m_selected = Picture(tile, "Ring").Named("Selected").Tint(theme::Gold).Hidden();
    // The tile is a plain box, so it is made pressable here; Summary then attaches a click handler
    // to it.
    widget::MakePressable(tile);
    return tile;
}

// Shared by the summary and the locked form, so that a player whose account is locked can still
// sign out or delete it.
void WaysOut(Node& p_form, PNL_Profile& p_profile)
{
    const auto buttons = Row(p_form, "WaysOut");
    SecondaryButton(buttons, "TXT_SignOut").OnClick(p_profile, &PNL_Profile::Disconnect);
    DangerButton(buttons, "TXT_DeleteAccount").OnClick(p_profile, &PNL_Profile::DeleteAccount);
}

Node& Summary(PNL_Profile& p_profile)
{
    const auto form = Form(p_profile.node(), "Summary");
    auto& infos = form.Add<PNL_ProfileInfos>();
    // Avatar returns a bare node; wrapping it in Widget again gives access to the size and click
    // calls.
    infos.m_avatar =
        Widget(Avatar(form)).Size(200).OnClick(infos, Opening(p_profile, &PNL_Profile::m_AvatarChoicePanel));
    infos.m_username = PlainLabel(form, "Username", theme::Heading.OneLine()).Height(60);
    infos.m_changesernameBtn =
        PrimaryButton(form, "TXT_ChangeName").OnClick(infos, Opening(p_profile, &PNL_Profile::m_UsernameChoicePanel));
    infos.m_changeLeft = Label(form, "", theme::Small).Named("ChangesLeft").Height(40);
    WaysOut(form, p_profile);
    return form;
}

// Reads the profile while building, unlike the handlers made by Opening: m_ContentPanel must
// already be assigned and the ScreenManager already be on the profile's node.
Node& NameEditor(PNL_Profile& p_profile)
{
    const auto form = Form(p_profile.node(), "EditName");
    auto& editor = form.Add<PNL_EditUsername>();
    editor.m_usernameField = TextField(form, "Name");
    editor.m_changeLeft = Label(form, "", theme::Small).Named("ChangesLeft").Height(40);
    editor.m_messageField = Label(form, "").Named("Message").Height(44);
    // Copied at this moment, so a later change to the profile's m_ContentPanel would not reach the
    // editor.
    editor.ProfilePanelAnim = p_profile.m_ContentPanel;
    editor.m_screenManager = p_profile.node().Get<ScreenManager>();
    const auto buttons = Row(form, "Buttons");
    SecondaryButton(buttons, "TXT_Cancel").OnClick(editor, Opening(p_profile, &PNL_Profile::m_ContentPanel));
    PrimaryButton(buttons, "TXT_OK").OnClick(editor, &PNL_EditUsername::SetUsername);
    return form;
}

Node& AvatarGrid(PNL_Profile& p_profile)
{
    const auto form = Form(p_profile.node(), "AvatarChoice");
    auto& choice = form.Add<PNL_AvatarChoice>();
    const auto list = ScrollList(form, "List");
    list.view.Flex();
    choice.m_avatarsParent = Grid(list.content, "Grid", {120, 120}, 6, 8);
    // Stores the builder function itself. No tile is created here; the grid stays empty until the
    // template is instantiated.
    choice.m_avatarTemplate = Avatar;
    const auto strip = Plate(form, "Strip", "PanelParchment").Height(64);
    choice.m_flashMessage = PlainLabel(strip, "Flash").Hidden().Add<FlashMessage>();
    const auto buttons = Row(form, "Buttons");
    SecondaryButton(buttons, "TXT_ProfileDone").OnClick(choice, Opening(p_profile, &PNL_Profile::m_ContentPanel));
    choice.m_buttonUpdateAvatar = ToolButton(buttons, "Update").OnClick(choice, &PNL_AvatarChoice::SetNewAvatar);
    return form;
}

// The screen manager goes on first because NameEditor fetches it, and Summary is wrapped into
// m_ContentPanel before NameEditor copies that panel. Moving either step down would leave the name
// editor with an empty reference.
Node& Profile(Node& p_parent)
{
    const auto root = Box(p_parent, "Profile");
    AddScreens(root);
    auto& profile = root.Add<PNL_Profile>();
    profile.m_ContentPanel = FadePanel(Summary(profile));
    profile.m_UsernameChoicePanel = FadePanel(NameEditor(profile));
    profile.m_AvatarChoicePanel = FadePanel(AvatarGrid(profile));
    profile.m_LoadingPanel = FadePanel(Spinner(root));

    // Built in place rather than by a builder of its own, with a way to send the verification mail
    // again and the same exits as the summary.
    const auto locked = Form(root, "Locked");
    Icon(locked, "Lock", 96, theme::Brass);
    PlainLabel(locked, "Why", theme::Body, "Follow the link that was mailed to you, then sign in again.");
    PrimaryButton(locked, "TXT_ResendEmail").OnClick(profile, [] { S_User::Instance()->SendVerificationEmail(); });
    WaysOut(locked, profile);
    profile.m_LockedContentPanel = FadePanel(locked);
    return root;
}

} // namespace

void OlderAccountScene(Node& p_root)
{
    p_root.Add<UserDataController>();
    const auto page = ToolPage(p_root, "Older account panels");
    const auto frame = Panel(page, "Frame").Width(960).Flex();
    auto& screens = frame.Add<ScreenManager>();
    PlainLabel(frame, "Hint", theme::Small, "These panels need the server.").Dock(Align::Bottom, 40);

    const auto user = Box(frame, "User");
    AddScreens(user);
    auto& panel = user.Add<PNL_User>();
    panel.ConnectionPanelAnim = FadePanel(ConnectionContent(user));
    panel.ProfilePanelAnim = FadePanel(Profile(user));
    // The whole user box is the frame's panel; the connection and profile panels inside it are
    // held by PNL_User.
    screens.m_initiallyOpen = FadePanel(user);
    // Each report of full connectivity opens the user box again; other states are ignored, so
    // losing the connection closes nothing here.
    Connectivity::OnConnectivityChanged().Add(&screens, [&screens](Connectivity::ConnectivityState p_state) {
        if (p_state == Connectivity::ConnectivityState::FullConnectivity)
            screens.OpenPanel(screens.m_initiallyOpen);
    });
    // The message is chosen from the error code alone. The text and the service that come with the
    // event are not used.
    S_User::Instance()->OnCloudException.Add(&screens,
                                             [](const std::string&, const cloud::Error& p_error, CloudServices) {
                                                 AuthErrorMessage::ShowAuthErrorMessage(p_error.ErrorCode());
                                             });

    const auto menu = Row(page, "BottomMenu").Height(theme::ControlHeight);
    const auto languages = DropdownBox(menu, "Language", {"English", "Français"}).Width(300);
    auto& local = languages.Add<PNL_LocalDropdown>();
    local.dropdown = languages.OnChange(local, &PNL_LocalDropdown::ConnectUser);
    RoundButton(menu, "Gear").Size(68).OnClick(menu.Add<PNL_BottomMenu>(), &PNL_BottomMenu::OnSettingsBtnClick);
}

} // namespace tg
