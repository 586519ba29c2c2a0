/*
 * Packs and unpacks relay frames; a parsed body is a view, so the message must outlive the frame.
 */
#include "platform/cloud/protocol/Matches.h"

namespace tg::cloud
{

std::optional<RelayFrame> RelayFrame::Parse(std::string_view p_message)
{
    // The length is tested first, so that the kind byte exists when it is read.
    if (p_message.size() < HEADER_BYTES || static_cast<Kind>(p_message[0]) > Kind::Left)
        return std::nullopt;
    std::uint32_t link = 0;
    // Link 258 arrives as 2, 1, 0, 0. The unsigned cast keeps bytes above 127 from spreading their
    // sign.
    for (int i = 0; i < 4; ++i)
        link |= std::uint32_t{static_cast<std::uint8_t>(p_message[1 + i])} << 8 * i;
    return RelayFrame{static_cast<Kind>(p_message[0]), static_cast<std::int32_t>(link), p_message.substr(HEADER_BYTES)};
}

std::string RelayFrame::ToMessage() const
{
    std::string message;
    message.reserve(HEADER_BYTES + body.size());
    message += static_cast<char>(kind);
    for (int i = 0; i < 4; ++i)
        message += static_cast<char>(link >> 8 * i);
    message += body;
    return message;
}

} // namespace tg::cloud
