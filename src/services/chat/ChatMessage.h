#pragma once

#include "platform/engine/core/Enum.h"

namespace tg
{

TG_ENUM(ChatMessageType, PLAYER, SYSTEM);

/// The name and text of a `PLAYER` message come from another device: they are never markup.
struct ChatMessage
{
    ChatMessageType messageType = ChatMessageType::PLAYER;
    std::string uid;
    std::string username;
    int avatarid = 0;
    std::string msg;
    /// The server's milliseconds since 1970.
    double timestamp = 0;
};

} // namespace tg
