/*
 * Holds the current country, language and font pack as pointers into their tables and stores their
 * codes in a file. On waking it loads the configuration, then adopts the stored record or, failing
 * that, the device's defaults. Later changes go through the setters, which check the code, replace
 * the pointer, save, and then tell the string tables and the listeners. A change of language also
 * switches the font pack.
 */
#include "ui/locale/S_Locate.h"

#include "framework/io/IO.h"
#include "rules/database/CurrentLocale.h"
#include "ui/locale/FontPackManager.h"
#include "ui/locale/Locate.h"

namespace tg
{

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocateSettings, CountryCode, LanguageISO2, FontPackName)

namespace
{

// Used when the device's country is not in the table.
constexpr const char* FALLBACK_COUNTRY = "FR";

} // namespace

void S_Locate::Awake()
{
    m_config = Resources::Load<tg::LocalisationConfig>(tg::LocalisationConfig::RESOURCE_NAME);
    if (m_config)
        LoadSettings();
}

void S_Locate::LoadSettings()
{
    // A second call keeps the current choice and does not read the file again.
    if (m_locateSettingsLoaded)
        return;
    const auto stored = IO::DeserializeFromFile<LocateSettings>(LOCATE_SETTINGS_FILE);
    // One value that no longer resolves rejects the whole record, and the device's defaults
    // replace it in the file.
    if (stored && Adopt(ISO3166::FromNumericCode(stored->CountryCode), ISO639::FromAlpha2(stored->LanguageISO2),
                        FontPackManager::FromFontPackName(stored->FontPackName)))
        return;
    if (m_config && AdoptDeviceDefaults())
        SaveSettings();
}

void S_Locate::SaveSettings() const
{
    // Before Adopt has succeeded, some of these pointers may be null.
    if (m_locateSettingsLoaded)
        IO::SerializeToFile(LocateSettings{m_country->NumericCode, m_language->Alpha2, m_fontPack->Name},
                            LOCATE_SETTINGS_FILE);
}

bool S_Locate::Adopt(const ISO3166Country* p_country, const ISO639Language* p_language, const FontPack* p_fontPack)
{
    if (!p_country || !p_language || !p_fontPack)
        return false;
    m_country = p_country;
    m_language = p_language;
    m_fontPack = p_fontPack;
    m_locateSettingsLoaded = true;
    // The string tables are set directly here; none of the change events is raised while loading.
    CurrentLocale::SetCountry(m_country->Alpha2);
    CurrentLocale::SetLanguage(m_language->Alpha2);
    return true;
}

bool S_Locate::AdoptDeviceDefaults()
{
    const ISO639Language* language = ISO639::FromLanguage(Locate::CurrentSystemLanguage());
    // A device language needs both a supported tag and a font pack. With "en" and "fr" supported,
    // a device set to "ja" gets the default, "en".
    if (!language || !m_config->IsTagSupported(language->Alpha2) || !FontPackManager::FromTag(language->Alpha2))
        language = ISO639::FromAlpha2(m_config->DefaultLanguageAlpha2());

    const ISO3166Country* country = ISO3166::FromAlpha2(Locate::CurrentLocaleCountryCode().value_or(""));
    if (!country)
        country = ISO3166::FromAlpha2(FALLBACK_COUNTRY);

    // Adopt refuses a null pack, so a default language without one leaves the settings unloaded.
    return language && Adopt(country, language, FontPackManager::FromTag(language->Alpha2));
}

bool S_Locate::SetCurrentFontPack(std::string_view p_tag, bool p_save)
{
    const FontPack* pack = m_config && m_config->IsTagSupported(p_tag) ? FontPackManager::FromTag(p_tag) : nullptr;
    if (!pack)
        return false;
    // The exchange stores the new pack and compares the old one in one step. A pack that was
    // already current counts as success, but is neither saved nor announced.
    if (pack == std::exchange(m_fontPack, pack))
        return true;
    if (p_save)
        SaveSettings();
    OnFontPackChanged.Raise(*pack);
    return true;
}

bool S_Locate::SetCurrentLanguage(std::string_view p_languageChar2, bool p_save)
{
    const ISO639Language* language = ISO639::FromAlpha2(p_languageChar2);
    // The font pack is switched last, once the other checks have passed, because that call has
    // effects. It can still refuse the language, and its listeners run while m_language is the old
    // one.
    if (!language || language == m_language || !SetCurrentFontPack(language->Alpha2, false))
        return false;
    m_language = language;
    if (p_save)
    {
        // This also stores the font pack, which was switched above without saving.
        SaveSettings();
        AnnounceLanguage();
    }
    return true;
}

bool S_Locate::SetCurrentCountry(std::string_view p_countryChar2, bool p_save)
{
    const ISO3166Country* country = ISO3166::FromAlpha2(p_countryChar2);
    if (!country || country == m_country)
        return false;
    m_country = country;
    if (p_save)
    {
        SaveSettings();
        AnnounceCountry();
    }
    return true;
}

void S_Locate::SetCurrentCountryAndLanguage(std::string_view p_countryChar2, std::string_view p_languageChar2)
{
    // Both changes are made unsaved first, so the file is written once and listeners to either
    // event find both new values.
    const bool countryChanged = SetCurrentCountry(p_countryChar2, false);
    const bool languageChanged = SetCurrentLanguage(p_languageChar2, false);
    if (!countryChanged && !languageChanged)
        return;
    SaveSettings();
    if (m_country)
        AnnounceCountry();
    if (languageChanged)
        AnnounceLanguage();
}

// The string tables hear first, so that a listener who reads a text gets it in the new language.
void S_Locate::AnnounceLanguage()
{
    CurrentLocale::SetLanguage(m_language->Alpha2);
    OnLanguageChanged.Raise(*m_language);
}

void S_Locate::AnnounceCountry()
{
    CurrentLocale::SetCountry(m_country->Alpha2);
    OnCountryChanged.Raise(*m_country);
}

} // namespace tg
