#pragma once

#include "platform/net/wire/Message.h"

namespace tg
{

/// The application's own messages. Neither body has a field, so both travel as their type alone.
namespace TG_MsgType
{

/// From the host of a relay match, when it leaves.
constexpr MessageType HostLeave = 1001;
/// Reserved: no peer sends it.
constexpr MessageType ForcePlay = 1002;

constexpr const char* MsgTypeToString(MessageType p_type)
{
    return p_type == HostLeave ? "Host leave" : p_type == ForcePlay ? "Force play" : "Unknow";
}

} // namespace TG_MsgType

/// The body of `TG_MsgType::HostLeave`: the message says all there is by its type.
struct TG_MessageHostDisconnect
{
};

/// The body of `TG_MsgType::ForcePlay`.
struct TG_MessageForcePlay
{
};

/// How a client introduces its user when it asks for a seat.
struct TG_MessagePlayerConnection
{
    std::string playerName;
    std::string playerUID;
    int playerAvatar = 0;
};

template <>
inline constexpr auto WIRE_FIELDS<TG_MessagePlayerConnection> = std::tuple(&TG_MessagePlayerConnection::playerName,
                                                                           &TG_MessagePlayerConnection::playerUID,
                                                                           &TG_MessagePlayerConnection::playerAvatar);

} // namespace tg
