#pragma once

#include "platform/engine/core/Event.h"

#include <string>

/// The language and country as the layers below the locale service see them. That service keeps them up to date.
namespace tg::CurrentLocale
{

/// The language in which every text exists.
inline constexpr const char* DEFAULT_LANGUAGE = "en";

/// A two-letter lower-case code.
const std::string& Language();

/// These two raise their event when the code differs from the last one.
void SetLanguage(const std::string& p_alpha2);
void SetCountry(const std::string& p_alpha2);

Event<const std::string&>& OnLanguageChanged();
Event<const std::string&>& OnCountryChanged();

} // namespace tg::CurrentLocale
