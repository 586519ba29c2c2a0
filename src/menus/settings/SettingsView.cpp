/*
 * Connects the settings controls to the audio, locale and settings services. Enabling the panel
 * shows each service's current value and then subscribes a handler that passes changes back;
 * disabling it unsubscribes them all. Small overloads hide the differences between the kinds of
 * control, so one template serves both panels.
 */
#include "menus/settings/SettingsView.h"

#include "menus/settings/SwitchToggleView.h"
#include "services/settings/S_Settings.h"
#include "ui/audio/AudioController.h"
#include "ui/locale/S_Locate.h"
#include "ui/widgets/SettingDropDown.h"
#include "ui/widgets/SwitchToggle.h"

namespace tg
{
namespace
{

// A new kind of switch needs an overload here and one of Changes below before the template can use
// it.
void Show(SwitchToggleView& p_switch, bool p_on) { p_switch.SetActive(p_on); }
void Show(SwitchToggle& p_switch, bool p_on) { p_switch.SetState(p_on); }
void Show(SettingDropDown& p_list, int p_index) { p_list.SetValue(p_index); }

Event<bool>& Changes(SwitchToggleView& p_switch) { return p_switch.OnActiveStateChanged; }
Event<bool>& Changes(SwitchToggle& p_switch) { return p_switch.OnStateChange; }
Event<int>& Changes(SettingDropDown& p_list) { return p_list.OnSelectedChange; }

} // namespace

template <class S, int N> void SettingsPanel<S, N>::OnEnable()
{
    // The value comes first, so that showing it writes nothing back.
    const auto bind = [this](const auto& p_control, auto p_value, auto p_handler) {
        // A panel without this control skips it, and its setting stays untouched.
        if (!p_control)
            return;
        Show(*p_control, p_value);
        Changes(*p_control).Add(this, p_handler);
    };
    bind(m_MusicToggle, AudioController::Instance()->MusicEnabled(), &SettingsPanel::MusicState);
    bind(m_SFXToggle, AudioController::Instance()->FXEnabled(), &SettingsPanel::SFXState);
    bind(m_Language, CurrentLanguageDropDownValue(), &SettingsPanel::SetCurrentLanguage);
    bind(m_InGameValidationPanelToggle, S_Settings::Instance()->LocalSettings().InGameShowValidationPanel,
         &SettingsPanel::InGameActionsValidationState);
}

template <class S, int N> void SettingsPanel<S, N>::UnregisterDelegates()
{
    // The list of languages has another type than the switches, so it cannot join this loop.
    for (const auto& toggle : {m_MusicToggle, m_SFXToggle, m_InGameValidationPanelToggle})
        if (toggle)
            Changes(*toggle).RemoveAll(this);
    if (m_Language)
        Changes(*m_Language).RemoveAll(this);
}

template <class S, int N> void SettingsPanel<S, N>::MusicState(bool p_enabled)
{
    AudioController::Instance()->SetMusicEnabled(p_enabled);
}

template <class S, int N> void SettingsPanel<S, N>::SFXState(bool p_enabled)
{
    AudioController::Instance()->SetFXEnabled(p_enabled);
}

template <class S, int N> void SettingsPanel<S, N>::InGameActionsValidationState(bool p_enabled)
{
    // Changes the shared settings in place, then stores them at once.
    S_Settings::Instance()->LocalSettings().InGameShowValidationPanel = p_enabled;
    S_Settings::Instance()->SaveLocalSettings();
}

template <class S, int N> void SettingsPanel<S, N>::SetCurrentLanguage(int p_index)
{
    // The panel with three languages accepts 0 to 2, that is "de", "en" and "fr"; -1 or 3 is
    // ignored.
    if (p_index >= 0 && p_index < N)
        S_Locate::Instance()->SetCurrentLanguage(SETTINGS_LANGUAGES[p_index], true);
}

template <class S, int N> int SettingsPanel<S, N>::CurrentLanguageDropDownValue() const
{
    const ISO639Language* current = S_Locate::Instance()->CurrentLanguage();
    // A missing current language ends the loop at once. "it" gives 6 in the list of seven, but 0
    // in the list of three, where the first entry is then shown without the language being
    // changed.
    for (int i = 0; current && i < N; ++i)
        if (current->Alpha2 == SETTINGS_LANGUAGES[i])
            return i;
    return 0;
}

// The member functions are defined in this source file, so each combination used elsewhere must be
// instantiated here, or it will not link. The count must not exceed the size of
// SETTINGS_LANGUAGES.
template class SettingsPanel<SwitchToggleView, 7>;
template class SettingsPanel<SwitchToggle, 3>;

} // namespace tg
