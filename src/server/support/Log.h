#pragma once

#include <string_view>

namespace tg::server
{

/// One dated line on standard error. Never pass it anything that a client sent.
void Log(std::string_view p_message);

} // namespace tg::server
