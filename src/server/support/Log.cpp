/*
 * Writes the message to standard error after the current time in UTC.
 */
#include "server/support/Log.h"

#include <fmt/chrono.h>

namespace tg::server
{

void Log(std::string_view p_message)
{
    std::fputs(fmt::format("{:%F %T} {}\n", fmt::gmtime(std::time(nullptr)), p_message).c_str(), stderr);
}

} // namespace tg::server
