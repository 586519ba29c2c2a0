/*
 * Turns values into bytes at the end of m_bytes; a length that does not fit throws before anything
 * of that value is written.
 */
#include "platform/net/wire/NetworkWriter.h"

#include <bit>

namespace tg
{

void NetworkWriter::WritePacked(std::uint32_t p_value)
{
    // Small values take fewer bytes: 240 is the single byte 240, while 241 becomes 241 and 1, and
    // 2287 becomes 248 and 255.
    if (p_value <= 240)
        WriteLowBytes(p_value, 1);
    else if (p_value <= 2287)
    {
        WriteLowBytes(((p_value - 240) >> 8) + 241, 1);
        WriteLowBytes(p_value - 240, 1);
    }
    else if (p_value <= 67823)
    {
        // 2288 becomes 249, 0, 0 and 67823 becomes 249, 255, 255. The high byte goes first here,
        // unlike in the longer forms below.
        WriteByte(249);
        WriteLowBytes((p_value - 2288) >> 8, 1);
        WriteLowBytes(p_value - 2288, 1);
    }
    else
    {
        const bool threeBytes = p_value < 1u << 24;
        WriteByte(threeBytes ? 250 : 251);
        WriteLowBytes(p_value, threeBytes ? 3 : 4);
    }
}

void NetworkWriter::WriteFloat(float p_value) { WriteInt32(std::bit_cast<std::int32_t>(p_value)); }

void NetworkWriter::WriteString(std::string_view p_text)
{
    // This limit lies below that of WriteCount, which therefore cannot throw here.
    if (p_text.size() > MAX_WIRE_STRING)
        throw std::length_error("The text is too long to send");
    WriteCount(p_text.size());
    m_bytes.insert(m_bytes.end(), p_text.begin(), p_text.end());
}

void NetworkWriter::WriteCount(std::size_t p_count)
{
    if (p_count > UINT16_MAX)
        throw std::length_error("The list or message is too long to send");
    WriteUInt16(static_cast<std::uint16_t>(p_count));
}

void NetworkWriter::WriteBytes(PacketView p_bytes) { m_bytes.insert(m_bytes.end(), p_bytes.begin(), p_bytes.end()); }

void NetworkWriter::WriteLowBytes(std::uint32_t p_value, int p_count)
{
    for (int i = 0; i < p_count; ++i)
        WriteByte(static_cast<std::uint8_t>(p_value >> 8 * i));
}

} // namespace tg
