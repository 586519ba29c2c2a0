/*
 * Reads the machine's memory from `sysconf` and the language and country from the environment's
 * locale variables, afresh at each call.
 */
#include "platform/engine/draw/SystemInfo.h"

#include "platform/engine/core/Strings.h"

#include <cstring>
#include <unistd.h>

namespace tg
{
namespace
{

/// Such as {"fr", "CA"} for "fr_CA.UTF-8@euro".
std::vector<std::string> LocaleParts()
{
    // The first variable that is set and not empty decides alone.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return Strings::Split(std::string_view(value, std::strcspn(value, ".@")), '_');
    return {""};
}

} // namespace

int SystemInfo::SystemMemoryMegabytes() { return int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20); }

int SystemInfo::GraphicsMemoryMegabytes() { return SystemMemoryMegabytes() / 4; }

std::string SystemInfo::Language()
{
    // A locale such as "C" or "POSIX" has no two-letter first part, so it yields "en".
    const std::string language = LocaleParts()[0];
    return language.size() == 2 ? Strings::ToLower(language) : "en";
}

std::string SystemInfo::Country()
{
    const auto parts = LocaleParts();
    return parts.size() > 1 && parts[1].size() == 2 ? Strings::ToUpper(parts[1]) : "";
}

} // namespace tg
