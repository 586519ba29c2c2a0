/*
 * Decodes single values from the front of the remaining bytes; every read ends in ReadBytes, whose
 * length check throws before it consumes anything.
 */
#include "platform/net/wire/NetworkReader.h"

#include <bit>
#include <cmath>

namespace tg
{

bool NetworkReader::ReadBool()
{
    const std::uint8_t byte = ReadByte();
    if (byte > 1)
        throw ProtocolError("A flag is neither 0 nor 1");
    return byte == 1;
}

std::uint32_t NetworkReader::ReadPacked()
{
    const std::uint32_t first = ReadByte();
    if (first <= 240)
        return first;
    // Two bytes cover 240 to 2287, the three-byte form below 2288 to 67823: 241 then 16 gives 240
    // + 0 + 16 = 256.
    if (first <= 248)
        return 240 + ((first - 241) << 8) + ReadByte();
    if (first == 249)
    {
        // Read in a statement of its own, because the order of two ReadByte calls within one
        // expression is not fixed.
        const std::uint32_t high = ReadByte();
        return 2288 + (high << 8) + ReadByte();
    }
    if (first > 251)
        throw ProtocolError("A packed integer is too wide");
    // 250 is followed by three bytes and 251 by four, with no offset added.
    return ReadLowBytes(first == 250 ? 3 : 4);
}

char NetworkReader::ReadChar()
{
    const std::uint32_t code = ReadPacked();
    if (code > UINT8_MAX)
        throw ProtocolError("A character code is out of range");
    return static_cast<char>(code);
}

float NetworkReader::ReadFloat()
{
    const auto value = std::bit_cast<float>(ReadInt32());
    if (!std::isfinite(value))
        throw ProtocolError("A number is not finite");
    return value;
}

std::string NetworkReader::ReadString()
{
    const PacketView bytes = ReadBytes(ReadUInt16());
    if (bytes.size() > MAX_WIRE_STRING)
        throw ProtocolError("A text is too long");
    return {bytes.begin(), bytes.end()};
}

PacketView NetworkReader::ReadBytes(std::size_t p_count)
{
    if (p_count > m_rest.size())
        throw ProtocolError("The message is cut short");
    const PacketView bytes = m_rest.first(p_count);
    m_rest = m_rest.subspan(p_count);
    return bytes;
}

void NetworkReader::ExpectEnd() const
{
    if (!AtEnd())
        throw ProtocolError("The message goes on past its end");
}

std::uint32_t NetworkReader::ReadLowBytes(int p_count)
{
    std::uint32_t value = 0;
    // The lowest byte comes first: 0x34 then 0x12 gives 0x1234.
    for (int i = 0; i < p_count; ++i)
        value |= static_cast<std::uint32_t>(ReadByte()) << 8 * i;
    return value;
}

} // namespace tg
