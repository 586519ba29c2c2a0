/*
 * Makes labels, buttons and panels follow the player's account. Most of these components apply the
 * present state when enabled, subscribe to `S_User` for changes and drop the subscriptions when
 * disabled. `ButtonPopUpConnection` polls a panel instead, and `BTN_ResendValidationEmail` runs a
 * timer of its own.
 */
#include "menus/status/AccountWidgets.h"

#include "framework/utilities/IListExtensions.h"
#include "platform/engine/controls/Selectable.h"
#include "platform/engine/draw/Text.h"
#include "services/account/S_User.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{
namespace
{

constexpr float RESEND_DELAY = 60;

S_User& User() { return *S_User::Instance(); }

void SetInteractable(const Node& p_node, bool p_interactable)
{
    // A node without a control is left alone.
    if (auto* control = p_node.Get<Selectable>())
        control->SetInteractable(p_interactable);
}

} // namespace

void ActiveOnlyWhenConnected::OnEnable()
{
    // Once the node has switched itself off, subscribing would leave handlers on a disabled
    // component.
    if (!node().SetActive(User().IsUserDataLoaded()).IsActiveSelf())
        return;
    User().OnConnectionStateChange.Add(this, [this](CloudAuth::AuthState p_state) {
        // Being signed in is not enough: until the profile is loaded, the node goes off.
        node().SetActive(p_state == CloudAuth::AuthState::SignedIn && User().IsUserDataLoaded());
    });
    User().OnProfileLoaded.Add(this, [this] { node().SetActive(User().IsUserDataLoaded()); });
}

void ActiveOnlyWhenConnected::OnDisable() { S_User::Unsubscribe(this); }

void AuthStateText::OnEnable()
{
    Append(User().AuthState());
    User().OnConnectionStateChange.Add(this, &AuthStateText::Append);
}

void AuthStateText::OnDisable() { S_User::Unsubscribe(this); }

void AuthStateText::Append(CloudAuth::AuthState p_state)
{
    Text& label = node().GetOrAdd<Text>();
    // Extends the text already there, so the label keeps a trail of states. Enabling it again adds
    // the current state once more.
    label.SetText(Format("{0} -> {1}", label.text(), p_state));
    if (User().IsDevServer())
        label.m_color = Color::Rgb(0xff0000);
}

void InteractableFromAuthState::OnEnable()
{
    Apply(User().AuthState());
    User().OnConnectionStateChange.Add(this, &InteractableFromAuthState::Apply);
}

void InteractableFromAuthState::OnDisable() { S_User::Unsubscribe(this); }

void InteractableFromAuthState::Apply(CloudAuth::AuthState p_state)
{
    // A state missing from the list disables the control, so an empty list keeps it disabled.
    SetInteractable(node(), IListExtensions::Contains(m_interactableAuthStates, p_state));
}

void ButtonPopUpConnection::Update()
{
    // A panel hidden through one of its parents counts as hidden too.
    const bool interactable = !m_linkedPanel->IsActiveInHierarchy();
    SetInteractable(node(), interactable);
    if (Text* label = node().GetInChildren<Text>())
        label->m_color = interactable ? m_textColorInteractable : m_textColorNotInteractable;
}

// Disabling the button stops the wait that would have released it, so it has to be released here.
void BTN_ResendValidationEmail::OnEnable() { SetInteractable(node(), true); }

void BTN_ResendValidationEmail::OnClick()
{
    // Locked before the request, so that a second press cannot send another mail or start a second
    // wait.
    SetInteractable(node(), false);
    User().SendVerificationEmail();
    m_wait = StartRoutine(WaitAndEnable());
}

Routine BTN_ResendValidationEmail::WaitAndEnable()
{
    co_await RealSeconds{RESEND_DELAY};
    SetInteractable(node(), true);
}

void PNL_NoValidatedEmail::OnEnable()
{
    User().OnAuthProfileChanged.Add(this, &PNL_NoValidatedEmail::HandleAuthUserLoaded);
    // The user may have been loaded before this panel was enabled, in which case no event would
    // follow.
    HandleAuthUserLoaded();
}

void PNL_NoValidatedEmail::OnDisable() { S_User::Unsubscribe(this); }

void PNL_NoValidatedEmail::HandleAuthUserLoaded()
{
    // Without a loading screen, the unlocked panel opens even while the data is still loading.
    m_screenManager->OpenPanel(m_loadingScreen && User().IsLoadingUserData() ? m_loadingScreen : m_unlockedScreen);
}

} // namespace tg
