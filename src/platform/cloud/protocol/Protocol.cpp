/*
 * Turns message text into JSON objects and back, with a nesting check ahead of the parser, and
 * supplies the default remote configuration.
 */
#include "platform/cloud/protocol/Protocol.h"

#include <nlohmann/json.hpp>

namespace tg::cloud
{
namespace
{

/// Asked before parsing, because copying or printing a value recurses.
bool IsShallow(std::string_view p_text, int p_maxNesting)
{
    int depth = 0;
    bool inText = false;
    // Stops at the first bracket too deep, so a later closing one cannot bring the depth back
    // under the limit.
    for (std::size_t i = 0; i < p_text.size() && depth <= p_maxNesting; ++i)
    {
        const char next = p_text[i];
        // Brackets inside a string do not count. A backslash there skips the next character, so an
        // escaped quote does not end the string.
        if (next == '"')
            inText = !inText;
        else if (inText)
            i += next == '\\';
        else
            depth += (next == '{' || next == '[') - (next == '}' || next == ']');
    }
    return depth <= p_maxNesting;
}

} // namespace

std::optional<Json> ParseMessage(std::string_view p_text, int p_maxNesting)
{
    if (!IsShallow(p_text, p_maxNesting))
        return std::nullopt;
    // Without exceptions, broken text yields a discarded value, which the object test refuses
    // along with arrays and bare numbers.
    Json message = Json::parse(p_text, nullptr, false);
    if (!message.is_object())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(message));
}

// Writes a single line. With the default error handler, dump would throw on malformed UTF-8.
std::string Serialize(const Json& p_value) { return p_value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json DefaultRemoteConfig()
{
    // In milliseconds.
    constexpr double HOUR = 3'600'000;
    return {{"db_validity_sec", 86400.0},
            {"beta_report_sendto", ""},
            {"url_forum", ""},
            {"url_player_stats", ""},
            {"chat_msgtoclean", 50},
            {"chat_msglifetime", HOUR},
            {"chat_deleteonleave", true},
            {"chat_trackusers", false},
            {"chat_msgtoclean_general", 50},
            {"chat_msglifetime_general", HOUR},
            {"chat_deleteonleave_general", false},
            {"chat_trackusers_general", true}};
}

} // namespace tg::cloud
