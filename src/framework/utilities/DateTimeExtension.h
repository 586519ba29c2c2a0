#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tg
{

/// Always UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

namespace DateTimeExtension
{

inline constexpr DateTime Jan1st1970{};
inline constexpr DateTime MinValue = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
inline constexpr const char* GENERAL_FORM = "%Y-%m-%d %H:%M:%S";

/// By the engine's clock when there is an engine.
double currentTimeMillis();
DateTime Now();

/// Dates beyond the years 1 to 9999 are clamped.
DateTime FromUnixEpoch(double p_milliseconds);
double ToUnixEpoch(DateTime p_date);

/// `p_form` is that of `strftime`.
std::string UtcText(DateTime p_date, const char* p_form = GENERAL_FORM);
std::string LocalText(DateTime p_date, const char* p_form = GENERAL_FORM);
/// Reads the general form.
std::optional<DateTime> ParseUtc(const std::string& p_text);

} // namespace DateTimeExtension
} // namespace tg
