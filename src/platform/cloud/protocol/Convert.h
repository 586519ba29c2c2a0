#pragma once

#include "platform/cloud/protocol/Protocol.h"

#include <cstdint>

/// Reads a stored value as the type its user needs.
namespace tg::cloud
{

/// Empty for null.
std::string AsText(const Json& p_value);
/// None unless it is a number, a flag, or the text of a number.
std::optional<double> AsReal(const Json& p_value);
/// Truncates.
std::optional<std::int64_t> AsInteger(const Json& p_value);
bool AsFlag(const Json& p_value);

} // namespace tg::cloud
