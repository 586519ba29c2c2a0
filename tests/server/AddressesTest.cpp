#include "server/support/Addresses.h"

#include <gtest/gtest.h>

namespace tg
{
namespace
{

TEST(AddressKey, AnIpv6PeerCountsByItsNetworkAndAnIpv4PeerByItself)
{
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"127.0.0.1", "127.0.0.1"},
        // Mapped into IPv6 by a dual-stack socket, written either way.
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"::FFFF:c000:0207", "192.0.2.7"},
        // Every address of one /64 is one peer; the next network is another.
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:0DB8:0001:0002:abcd:0:0:9", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"fe80::1", "fe80::/64"},
        {"::1", "::/64"},
        // Not an address at all: left as it is.
        {"", ""},
        {"somewhere", "somewhere"},
    };
    for (const auto& [address, key] : cases)
        EXPECT_EQ(server::AddressKey(address), key) << address;
}

} // namespace
} // namespace tg
