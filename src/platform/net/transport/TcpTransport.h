#pragma once

#include "platform/engine/core/Clock.h"
#include "platform/net/transport/DeviceKey.h"
#include "platform/net/transport/Transport.h"

#include <memory>

struct ifaddrs;

/// The local network's transport. A frame is a UInt32 length and that many bytes; an empty one keeps the link alive.
/// The host's first frame is the protocol's name, its `DeviceKey`'s public key and a nonce; the client's first is its
/// own key's proof on those terms, which the host answers with a welcome before anything else.
namespace tg::TcpTransport
{

constexpr double KEEP_ALIVE_SECONDS = 1;
constexpr double SILENCE_SECONDS = 10;
/// For the host to take the connection.
constexpr double CONNECT_SECONDS = 5;
/// For each step of the handshake after it: the greeting, the proof, the welcome.
constexpr double HANDSHAKE_SECONDS = 2;
/// Of what a peer has not read yet.
constexpr std::size_t MAX_BACKLOG = std::size_t{1024} * 1024;
/// Proven links. Those still shaking hands have room of their own, so they never crowd out a device that comes back.
constexpr std::size_t MAX_LINKS = 32;
/// Of those, what the devices of one address may hold, a whole table's worth...
constexpr std::size_t MAX_LINKS_AN_ADDRESS = 8;
/// ...and what only the addresses where the devices that hold the host's objects were last seen may take.
constexpr std::size_t LINKS_KEPT_FOR_HOLDERS = 8;
constexpr std::size_t MAX_HANDSHAKES = 16;
constexpr std::size_t MAX_HANDSHAKES_AN_ADDRESS = 4;

/// A port of 0 becomes the free one chosen. Throws `std::runtime_error` when the port cannot be had.
std::unique_ptr<Transport> Listen(int& p_port, const DeviceKey& p_key,
                                  std::shared_ptr<const Clock> p_clock = std::make_shared<SystemClock>());

/// This machine's address on the local network, as its neighbours reach it: the first interface that is up, running,
/// and neither a loopback nor a virtual bridge. Empty when there is none, since "localhost" is of no use to a friend.
std::string LocalNetworkAddress();
/// The same, among these interfaces.
std::string LocalNetworkAddress(const ifaddrs* p_interfaces);

std::unique_ptr<Transport> Connect(const std::string& p_address, int p_port, const DeviceKey& p_key,
                                   std::shared_ptr<const Clock> p_clock = std::make_shared<SystemClock>());

} // namespace tg::TcpTransport
