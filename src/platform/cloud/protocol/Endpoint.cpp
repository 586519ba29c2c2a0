/*
 * Splits a server address into host and port and joins them again, with brackets around a host
 * that contains colons.
 */
#include "platform/cloud/protocol/Endpoint.h"

#include <algorithm>
#include <charconv>

namespace tg::cloud
{

std::optional<Endpoint> Endpoint::Parse(std::string_view p_address, std::uint16_t p_defaultPort)
{
    Endpoint endpoint{.port = p_defaultPort};
    // In "[::1]" the last colon belongs to the address, so the closing bracket means that the
    // default port stays.
    if (const auto colon = p_address.rfind(':'); colon != p_address.npos && !p_address.ends_with(']'))
    {
        const char* end = p_address.data() + p_address.size();
        const auto read = std::from_chars(p_address.data() + colon + 1, end, endpoint.port);
        // Digits must fill the rest: "host:", "host:80x" and "host:70000" are all refused.
        if (read.ec != std::errc() || read.ptr != end)
            return std::nullopt;
        p_address = p_address.substr(0, colon);
    }

    const bool bracketed = p_address.starts_with('[') && p_address.ends_with(']');
    endpoint.host = bracketed ? p_address.substr(1, p_address.size() - 2) : p_address;
    // A bare "::1" fails here: its 1 was taken as the port, which leaves ":" as the host.
    const auto fits = [&](unsigned char p_char) {
        return std::isalnum(p_char) || p_char == '.' || p_char == '-' || p_char == '_' || (bracketed && p_char == ':');
    };
    if (endpoint.host.empty() || !std::ranges::all_of(endpoint.host, fits))
        return std::nullopt;
    return endpoint;
}

std::string Endpoint::ToString() const
{
    return (host.find(':') == host.npos ? host : '[' + host + ']') + ':' + std::to_string(port);
}

} // namespace tg::cloud
