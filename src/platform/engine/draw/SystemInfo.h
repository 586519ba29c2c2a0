#pragma once

#include <string>

namespace tg::SystemInfo
{

int SystemMemoryMegabytes();
/// The backend cannot ask the graphics card, so this is the share of the system's memory that textures may take.
int GraphicsMemoryMegabytes();

/// The two-letter code, in lower case, from the process's locale: "en" when that names no language.
std::string Language();
/// The two-letter code, in upper case; empty when the locale names no country.
std::string Country();

} // namespace tg::SystemInfo
