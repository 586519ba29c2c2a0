#pragma once

#include "ui/locale/ISO639.h"

#include <optional>

/// What the device's locale says about the player.
namespace tg::Locate
{

SystemLanguage CurrentSystemLanguage();
std::optional<std::string> CurrentLocaleCountryCode();

} // namespace tg::Locate
