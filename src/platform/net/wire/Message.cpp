/*
 * Packs messages one after another into a packet and cuts a received packet back apart, with the
 * same header order on both sides.
 */
#include "platform/net/wire/Message.h"

#include "platform/net/wire/NetworkWriter.h"

namespace tg
{

void AppendMessage(Packet& p_packet, MessageType p_type, PacketView p_body)
{
    NetworkWriter header;
    header.WriteCount(p_body.size());
    header.WriteUInt16(p_type);
    p_packet.insert(p_packet.end(), header.Bytes().begin(), header.Bytes().end());
    p_packet.insert(p_packet.end(), p_body.begin(), p_body.end());
}

std::vector<Message> SplitPacket(PacketView p_packet)
{
    std::vector<Message> messages;
    for (NetworkReader reader(p_packet); !reader.AtEnd();)
    {
        const std::size_t length = reader.ReadUInt16();
        const MessageType type = reader.ReadUInt16();
        // The body is a view into p_packet, so those bytes must outlive the messages.
        messages.push_back({type, reader.ReadBytes(length)});
    }
    return messages;
}

} // namespace tg
