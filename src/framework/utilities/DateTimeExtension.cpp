#include "framework/utilities/DateTimeExtension.h"

#include "platform/engine/Engine.h"

#include <ctime>

namespace tg::DateTimeExtension
{
namespace
{

std::string Text(DateTime p_date, const char* p_form, std::tm* (*p_split)(const std::time_t*, std::tm*))
{
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(p_date).time_since_epoch().count();
    std::tm parts{};
    p_split(&seconds, &parts);
    std::array<char, 128> text;
    return {text.data(), std::strftime(text.data(), text.size(), p_form, &parts)};
}

} // namespace

double currentTimeMillis()
{
    return Engine::Exists() ? Engine::Current().clock().UtcMilliseconds() : SystemClock().UtcMilliseconds();
}

DateTime Now() { return FromUnixEpoch(currentTimeMillis()); }

DateTime FromUnixEpoch(double p_milliseconds)
{
    constexpr DateTime LATEST = std::chrono::sys_days{std::chrono::year{9999} / 12 / 31};
    const double clamped = std::clamp(p_milliseconds, ToUnixEpoch(MinValue), ToUnixEpoch(LATEST));
    return Jan1st1970 + std::chrono::milliseconds(std::llround(clamped));
}

double ToUnixEpoch(DateTime p_date) { return static_cast<double>((p_date - Jan1st1970).count()); }

std::string UtcText(DateTime p_date, const char* p_form) { return Text(p_date, p_form, &gmtime_r); }

std::string LocalText(DateTime p_date, const char* p_form) { return Text(p_date, p_form, &localtime_r); }

std::optional<DateTime> ParseUtc(const std::string& p_text)
{
    std::tm parts{};
    const char* end = strptime(p_text.c_str(), GENERAL_FORM, &parts);
    if (!end || *end != '\0')
        return std::nullopt;
    return Jan1st1970 + std::chrono::seconds(timegm(&parts));
}

} // namespace tg::DateTimeExtension
