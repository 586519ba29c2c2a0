/*
 * Parses a peer's address and writes it back in one standard form, so that different spellings of
 * an address share a key.
 */
#include "server/support/Addresses.h"

#include <arpa/inet.h>
#include <array>
#include <cstring>

namespace tg::server
{

std::string AddressKey(std::string_view p_address)
{
    const std::string text(p_address);
    in6_addr address{};
    if (inet_pton(AF_INET6, text.c_str(), &address) != 1)
        return text;

    std::array<char, INET6_ADDRSTRLEN> written{};
    if (IN6_IS_ADDR_V4MAPPED(&address))
    {
        // The IPv4 address is the last 4 of the 16 bytes.
        in_addr v4{};
        std::memcpy(&v4, address.s6_addr + 12, sizeof v4);
        return inet_ntop(AF_INET, &v4, written.data(), written.size());
    }
    // Clearing the low half turns 2001:db8:1:2::5 into 2001:db8:1:2::.
    std::memset(address.s6_addr + 8, 0, 8);
    return std::string(inet_ntop(AF_INET6, &address, written.data(), written.size())) + "/64";
}

} // namespace tg::server
