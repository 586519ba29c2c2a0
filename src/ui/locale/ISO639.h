#pragma once

#include <span>
#include <string>

namespace tg
{

/// The languages a device can report.
// clang-format off
enum class SystemLanguage
{
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

struct ISO639Language
{
    std::string Name;
    std::string Alpha2;
    SystemLanguage Language = SystemLanguage::Unknown;
};

/// The languages that have a two-letter code, by English name. Codes are lower case; a look-up gives the first row
/// that fits, or null.
namespace ISO639
{

std::span<const ISO639Language> LanguageList();
const ISO639Language* FromAlpha2(std::string_view p_code);
const ISO639Language* FromLanguage(SystemLanguage p_language);

} // namespace ISO639
} // namespace tg
