/*
 * Lays out a developer page in two halves: account and database status on the left, a chat behind
 * a button on the right. The status widgets are components placed on labels and buttons, and this
 * code only gives them their colours, states and click handlers. The chat is nested: GuardedChat
 * holds a locked panel and an unlocked one, and the unlocked one wraps the chat panel in a second
 * screen manager. It starts hidden and is switched on by the button that AccountScene links to it.
 */
#include "menus/status/AccountWidgets.h"
#include "menus/status/DatabaseWidgets.h"
#include "menus/status/TextStatusView.h"
#include "scenes/account/AccountTemplates.h"
#include "scenes/account/ChatTemplates.h"
#include "scenes/developer/DeveloperScenes.h"
#include "services/account/S_User.h"
#include "services/account/UserDataController.h"
#include "views/chat/PNL_Chat.h"

namespace tg
{
namespace
{

constexpr Color GOOD = Color::Rgb(0x7fd19a);
constexpr Color BAD = Color::Rgb(0xef8a7f);

// Makes a label with an animator and puts the given view on the same node, then returns the view
// so that the caller can set its colours.
template <class View> View& FlashingStatus(Node& p_parent, const std::string& p_key)
{
    const auto label = Label(p_parent, p_key, theme::Body.Bold()).Height(44);
    // While the flag is on, opacity loops from 1 down to 0.3 and back to 1, so the loop joins
    // without a jump. The second clip brings it back to 1, so a label that stops flashing halfway
    // does not stay dim.
    label.Add<Animator>().Layer().Flag("flash",
                                       AnimationClip().Opacity(label, {{0, 1}, {0.3f, 0.3f}, {0.6f, 1}}).Looping(),
                                       AnimationClip().Opacity(label, {{theme::Quick, 1}}));
    return label.Add<View>();
}

void States(Node& p_parent)
{
    const auto column = Column(Panel(p_parent, "States").Flex(), "Lines", 12).Inset(30).Aligned(Align::Top);
    Widget(MakeStatusBar(column)).Height(96);
    auto& auth = FlashingStatus<AuthStatusView>(column, "TXT_LogIn");
    auth.m_colorSignedIn = GOOD;
    auth.m_colorSignedOut = BAD;
    auth.m_colorSigninInProgress = auth.m_colorSignoutInProgress = auth.m_colorCreateUserInProgress = theme::Gold;
    auth.m_colorDefault = theme::Muted;
    auto& profile = FlashingStatus<ProfileStatusView>(column, "TXT_MyProfile");
    profile.m_colorLoaded = GOOD;
    profile.m_colorNotLoaded = BAD;
    profile.m_colorLoading = theme::Gold;
    PlainLabel(column, "AuthStates", theme::Small).Add<AuthStateText>();
    Divider(column);
    Label(column, "").Named("DBLoaded").Height(44).Add<DBLoadedStatusTextView>();
    Label(column, "").Named("DBSync").Height(44).Add<DBSyncStatusTextView>();
    Widget(MakeSynchronizeStatus(column)).Height(44);
    const auto synchronize = SecondaryButton(column, "TXT_UpdateRules", "Refresh");
    synchronize.OnClick(synchronize.Add<NeedDBLoaded>(), [] { S_DataBase::Instance()->Synchronize(); });
    Divider(column);
    const auto signOut = SecondaryButton(column, "TXT_SignOut", "Exit");
    auto& follower = signOut.Add<InteractableFromAuthState>();
    // SignedIn is the one state listed, so the button does not respond while a sign-in or sign-out
    // is still running.
    follower.m_interactableAuthStates = {CloudAuth::AuthState::SignedIn};
    signOut.OnClick(follower, [] { S_User::Instance()->Signout(); });
}

Node& UnlockedChat(Node& p_parent)
{
    const auto root = Box(p_parent, "Unlocked");
    // This manager is separate from the one in GuardedChat, so each level switches its own
    // screens.
    auto& screens = root.Add<ScreenManager>();
    screens.m_cleanOnDisable = true;
    auto& view = root.Add<PNL_NoValidatedEmail>();
    view.m_screenManager = screens;
    view.m_unlockedScreen = FadePanel(MakeChatPanel(root));
    return root;
}

/// The chat for a verified address, and otherwise the way to get one.
Node& GuardedChat(Node& p_parent)
{
    const auto root = Box(p_parent, "GuardedChat").Hidden();
    root.Add<ActiveOnlyWhenConnected>();
    auto& screens = root.Add<ScreenManager>();
    screens.m_cleanOnDisable = true;
    auto& guard = root.Add<PNL_ChatValidated>();
    guard.m_chatPanel = FadePanel(UnlockedChat(root));

    const auto locked = Column(Panel(root, "Locked"), "Lines").Inset(30);
    Icon(locked, "Lock", 96, theme::Brass);
    Label(locked, "MSG_ChatLocked");
    const auto resend = PrimaryButton(locked, "TXT_ResendEmail", "Mail").Width(460);
    resend.OnClick(resend.Add<BTN_ResendValidationEmail>(), &BTN_ResendValidationEmail::OnClick);
    SecondaryButton(locked, "TXT_AddressVerified", "Refresh").Width(460).OnClick(guard, [] {
        S_User::Instance()->ReloadAuthUser();
    });
    // The variable is the inner column. Its parent is the Locked panel, and fading that takes the
    // backing along with the text and buttons.
    guard.m_lockedPanel = FadePanel(*locked.node().Parent());
    // Switching the node off and at once on again puts its components through their disable and
    // enable steps, so that they start afresh with the changed profile.
    S_User::Instance()->OnAuthProfileChanged.Add(&guard,
                                                 [&node = root.node()] { node.SetActive(false).SetActive(true); });
    return root;
}

} // namespace

void AccountScene(Node& p_root)
{
    p_root.Add<UserDataController>();
    Backdrop(p_root);
    const auto halves = Row(p_root, "Halves").Inset(60);
    States(halves);

    const auto side = Column(halves, "Side").Flex();
    const auto open = SecondaryButton(side, "TXT_Chat", "Chat");
    const auto area = Box(side, "ChatArea").Flex();
    auto& hider = area.Add<ChatHiderView>();
    hider.m_animator = area.Add<Animator>();
    // The fade acts on the chat area alone. The button that opens the chat is a sibling of that
    // area and stays in view.
    hider.m_animator->Layer().Flag("visible", AnimationClip().Opacity(area, {{theme::Smooth, 1}}),
                                   AnimationClip().Opacity(area, {{theme::Quick, 0}}));

    auto& popUp = open.Add<ButtonPopUpConnection>();
    popUp.m_linkedPanel = GuardedChat(area);
    popUp.m_textColorInteractable = theme::Parchment;
    popUp.m_textColorNotInteractable = theme::Muted;
    // The panel is read from popUp at the click, so the link set above must be in place by then.
    open.OnClick(popUp, [&popUp] { popUp.m_linkedPanel->SetActive(true); });
}

} // namespace tg
