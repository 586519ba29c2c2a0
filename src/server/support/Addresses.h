#pragma once

#include <string>
#include <string_view>

namespace tg::server
{

/// What every limit by address counts a peer under. An IPv6 peer is given a whole /64, whose addresses it may take as
/// it likes, so it is counted by that network ("2001:db8:1:2::/64"); an IPv4 address, also when it comes mapped into
/// IPv6, by itself ("192.0.2.7"). Anything else is kept as it stands.
std::string AddressKey(std::string_view p_address);

} // namespace tg::server
