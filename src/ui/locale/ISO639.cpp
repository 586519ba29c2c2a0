/*
 * Builds the language table once from included rows, giving each row the SystemLanguage that
 * belongs to its code. Look-ups search it linearly and return pointers into it, so callers may
 * compare languages by address.
 */
#include "ui/locale/ISO639.h"

#include <algorithm>
#include <vector>

namespace tg::ISO639
{
namespace
{

/// In the order of `SystemLanguage`.
constexpr std::string_view SYSTEM_CODES[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                             "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                             "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                             "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

SystemLanguage SystemLanguageOf(std::string_view p_code)
{
    const auto found = std::ranges::find(SYSTEM_CODES, p_code);
    // The position in SYSTEM_CODES is the enum value: "eu" is at index 2, and so is Basque. A code
    // added to one list must go in at the same place in the other.
    return found == std::end(SYSTEM_CODES) ? SystemLanguage::Unknown
                                           : static_cast<SystemLanguage>(found - SYSTEM_CODES);
}

template <class Key, class Field> const ISO639Language* Find(const Key& p_key, Field ISO639Language::*p_field)
{
    const auto languages = LanguageList();
    const auto found = std::ranges::find(languages, p_key, p_field);
    return found == languages.end() ? nullptr : &*found;
}

} // namespace

std::span<const ISO639Language> LanguageList()
{
    static constexpr std::pair<const char*, const char*> ROWS[] = {
#include "iso/Languages.inc"
    };
    static const std::vector<ISO639Language> m_languageList = [] {
        std::vector<ISO639Language> languages;
        for (const auto& [name, code] : ROWS)
            languages.push_back({name, code, SystemLanguageOf(code)});
        return languages;
    }();
    return m_languageList;
}

const ISO639Language* FromAlpha2(std::string_view p_code) { return Find(p_code, &ISO639Language::Alpha2); }
// ChineseSimplified and ChineseTraditional give null, because no code maps to them. Unknown is a
// key like the others and fits the first row whose code SYSTEM_CODES lacks.
const ISO639Language* FromLanguage(SystemLanguage p_language) { return Find(p_language, &ISO639Language::Language); }

} // namespace tg::ISO639
