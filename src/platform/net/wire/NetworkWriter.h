#pragma once

#include "platform/net/wire/WireFormat.h"

namespace tg
{

/// Writes little-endian. A text, list or message too long for its length field throws `std::length_error`.
class NetworkWriter
{
public:
    void WriteByte(std::uint8_t p_value) { m_bytes.push_back(p_value); }
    void WriteUInt16(std::uint16_t p_value) { WriteLowBytes(p_value, 2); }
    void WriteInt32(std::int32_t p_value) { WriteLowBytes(static_cast<std::uint32_t>(p_value), 4); }
    /// One to five bytes, the fewer the smaller the value.
    void WritePacked(std::uint32_t p_value);
    void WriteFloat(float p_value);
    void WriteString(std::string_view p_text);
    void WriteCount(std::size_t p_count);
    void WriteBytes(PacketView p_bytes);

    /// Each value in the form of its type: integers and characters packed, enumerations as Int32, a vector as a
    /// UInt16 count and its items, a record as its `WIRE_FIELDS`.
    template <class... Values> void Write(const Values&... p_values) { (WriteOne(p_values), ...); }

    const Packet& Bytes() const { return m_bytes; }

private:
    void WriteLowBytes(std::uint32_t p_value, int p_count);

    template <class T> void WriteOne(const T& p_value)
    {
        if constexpr (std::is_same_v<T, bool>)
            WriteByte(p_value);
        else if constexpr (std::is_enum_v<T>)
            WriteInt32(ToInt(p_value));
        else if constexpr (std::is_same_v<T, char>)
            WritePacked(static_cast<unsigned char>(p_value));
        else if constexpr (std::is_integral_v<T>)
            WritePacked(static_cast<std::uint32_t>(p_value));
        else if constexpr (std::is_same_v<T, float>)
            WriteFloat(p_value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            WriteString(p_value);
        else if constexpr (HasWireForm<T>)
            WireForm<T>::Write(*this, p_value);
        else if constexpr (WireRecord<T>)
            std::apply([&](auto... p_fields) { Write(p_value.*p_fields...); }, WIRE_FIELDS<T>);
        else
        {
            WriteCount(p_value.size());
            for (const auto& item : p_value)
                WriteOne(item);
        }
    }

    Packet m_bytes;
};

/// The bytes of the values, one after the other.
template <class... Values> Packet Encode(const Values&... p_values)
{
    NetworkWriter writer;
    writer.Write(p_values...);
    return writer.Bytes();
}

} // namespace tg
