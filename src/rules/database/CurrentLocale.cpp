/*
 * Holds one language and one country code per engine and tells listeners when either changes. The
 * language starts as the default one, the country as an empty text.
 */
#include "rules/database/CurrentLocale.h"

#include "platform/engine/Engine.h"

namespace tg::CurrentLocale
{
namespace
{

struct WatchedCode
{
    void Set(const std::string& p_code)
    {
        // The new code is stored before the event is raised, so a listener that calls `Language()`
        // already reads the new value.
        if (std::exchange(code, p_code) != p_code)
            onChanged.Raise(p_code);
    }

    std::string code{};
    Event<const std::string&> onChanged{};
};

struct Locale
{
    WatchedCode language{DEFAULT_LANGUAGE};
    WatchedCode country;
};

PerEngine<Locale> s_locale;

} // namespace

const std::string& Language() { return s_locale->language.code; }
void SetLanguage(const std::string& p_alpha2) { s_locale->language.Set(p_alpha2); }
void SetCountry(const std::string& p_alpha2) { s_locale->country.Set(p_alpha2); }
Event<const std::string&>& OnLanguageChanged() { return s_locale->language.onChanged; }
Event<const std::string&>& OnCountryChanged() { return s_locale->country.onChanged; }

} // namespace tg::CurrentLocale
