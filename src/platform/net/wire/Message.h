#pragma once

#include "platform/net/wire/NetworkReader.h"

namespace tg
{

using MessageType = std::uint16_t;

/// The layer's own messages; the application's start at 1000.
namespace MsgType
{

constexpr MessageType ObjectDestroy = 1;
constexpr MessageType Rpc = 2;
constexpr MessageType ObjectSpawn = 3;
constexpr MessageType Command = 5;
constexpr MessageType UpdateVars = 8;
constexpr MessageType SyncList = 9;
constexpr MessageType PeerList = 11;
constexpr MessageType Authority = 15;
constexpr MessageType Dismissed = 33;
constexpr MessageType Ready = 35;
constexpr MessageType AddPlayer = 37;
constexpr MessageType ReconnectPlayer = 47;

} // namespace MsgType

/// A packet is a run of messages, each the UInt16 length of its body, its UInt16 type and the body.
void AppendMessage(Packet& p_packet, MessageType p_type, PacketView p_body);

struct Message
{
    MessageType type;
    PacketView body;
};

/// Throws `ProtocolError`, so that nothing of a cut packet is acted on.
std::vector<Message> SplitPacket(PacketView p_packet);

} // namespace tg
