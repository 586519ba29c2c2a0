/*
 * Turns the device's locale strings into the types the settings use: an unlisted language becomes
 * Unknown, and an empty country becomes an empty optional.
 */
#include "ui/locale/Locate.h"

#include "platform/engine/draw/SystemInfo.h"

namespace tg::Locate
{

SystemLanguage CurrentSystemLanguage()
{
    const ISO639Language* language = ISO639::FromAlpha2(SystemInfo::Language());
    return language ? language->Language : SystemLanguage::Unknown;
}

std::optional<std::string> CurrentLocaleCountryCode()
{
    const std::string code = SystemInfo::Country();
    return code.empty() ? std::nullopt : std::optional(code);
}

} // namespace tg::Locate
