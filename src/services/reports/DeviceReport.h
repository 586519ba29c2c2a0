#pragma once

#include <string>

namespace tg
{

/// The sections of a problem report that describe the machine, each followed by a blank line.
std::string DeviceReport();

} // namespace tg
