#pragma once

#include "ui/locale/FontPack.h"
#include "ui/locale/ISO3166.h"
#include "ui/locale/ISO639.h"
#include "ui/locale/LocalisationConfig.h"

namespace tg
{

/// The record of the file "locate".
struct LocateSettings
{
    int CountryCode = 0;
    std::string LanguageISO2;
    std::string FontPackName;
};

/// The service that knows the current language, country and font pack, and keeps them from run to run.
class S_Locate final : public Singleton<S_Locate>
{
public:
    static constexpr const char* LOCATE_SETTINGS_FILE = "locate";

    /// Null until the settings are loaded, which takes a `LocalisationConfig` and a font pack among the resources.
    const ISO639Language* CurrentLanguage() const { return m_language; }
    const ISO3166Country* CurrentCountry() const { return m_country; }
    const FontPack* CurrentFontPack() const { return m_fontPack; }
    const tg::LocalisationConfig* LocalisationConfig() const { return m_config.get(); }
    bool LocateSettingsLoaded() const { return m_locateSettingsLoaded; }

    /// False when the code is refused or already current. The change is announced only when it is saved.
    bool SetCurrentLanguage(std::string_view p_languageChar2, bool p_save);
    bool SetCurrentCountry(std::string_view p_countryChar2, bool p_save);
    void SetCurrentCountryAndLanguage(std::string_view p_countryChar2, std::string_view p_languageChar2);
    /// False when no supported pack serves the tag.
    bool SetCurrentFontPack(std::string_view p_tag, bool p_save);

    void SaveSettings() const;
    /// From the file, or else from the device.
    void LoadSettings();

    Event<const FontPack&> OnFontPackChanged;
    Event<const ISO639Language&> OnLanguageChanged;
    Event<const ISO3166Country&> OnCountryChanged;

private:
    void Awake() override;

    /// Makes all three current, or none.
    bool Adopt(const ISO3166Country* p_country, const ISO639Language* p_language, const FontPack* p_fontPack);
    bool AdoptDeviceDefaults();
    void AnnounceLanguage();
    void AnnounceCountry();

    std::shared_ptr<const tg::LocalisationConfig> m_config;
    const ISO639Language* m_language = nullptr;
    const ISO3166Country* m_country = nullptr;
    const FontPack* m_fontPack = nullptr;
    bool m_locateSettingsLoaded = false;
};

} // namespace tg
