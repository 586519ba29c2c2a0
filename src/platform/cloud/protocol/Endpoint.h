#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg::cloud
{

/// Where a server is, and whom to believe about it.
struct Endpoint
{
    static constexpr std::uint16_t DEFAULT_PORT = 443;

    /// Reads "host", "host:port" or "[address]:port".
    static std::optional<Endpoint> Parse(std::string_view p_address, std::uint16_t p_defaultPort = DEFAULT_PORT);
    std::string ToString() const;

    std::string host;
    std::uint16_t port = DEFAULT_PORT;
    /// The only certificates to trust; empty for the system's roots.
    std::string caFile;
    /// For tools that stand for several machines on one: the local address to connect from. Empty for the system's
    /// choice.
    std::string source;
};

} // namespace tg::cloud
