#pragma once

#include "platform/engine/scene/Component.h"

#include <array>

namespace tg
{

class SettingDropDown;
class SwitchToggle;
class SwitchToggleView;

/// In the order of the drop-down lists.
inline constexpr std::array SETTINGS_LANGUAGES{"de", "en", "fr", "es", "pl", "nl", "it"};

/// Ties three switches and a list of the first `LanguageCount` languages to the services that own and store the
/// values. Any of the controls may be absent.
template <class Switch, int LanguageCount> class SettingsPanel : public Component
{
public:
    void MusicState(bool p_enabled);
    void SFXState(bool p_enabled);
    void InGameActionsValidationState(bool p_enabled);
    void SetCurrentLanguage(int p_index);
    /// 0 for a language that is not in the list.
    int CurrentLanguageDropDownValue() const;
    void UnregisterDelegates();

    Ref<Switch> m_MusicToggle;
    Ref<Switch> m_SFXToggle;
    Ref<Switch> m_InGameValidationPanelToggle;
    Ref<SettingDropDown> m_Language;

private:
    void OnEnable() override;
    void OnDisable() override { UnregisterDelegates(); }
};

using SettingsView = SettingsPanel<SwitchToggleView, 7>;
/// The older panel.
using PNL_Settings = SettingsPanel<SwitchToggle, 3>;

} // namespace tg
