/*
 * Reads typed values off the front of a byte view that shrinks with each read. Read picks the
 * decoding from the type at compile time and calls itself for record fields and list items, so
 * nested types need no code of their own.
 */
#pragma once

#include "platform/net/wire/WireFormat.h"

namespace tg
{

/// Reads what `NetworkWriter` wrote, from bytes that must outlive it. Anything amiss throws `ProtocolError`.
class NetworkReader
{
public:
    explicit NetworkReader(PacketView p_bytes) : m_rest(p_bytes) {}

    // The index is valid because ReadBytes throws when no byte is left.
    std::uint8_t ReadByte() { return ReadBytes(1)[0]; }
    bool ReadBool();
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLowBytes(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLowBytes(4)); }
    std::uint32_t ReadPacked();
    char ReadChar();
    float ReadFloat();
    std::string ReadString();
    PacketView ReadBytes(std::size_t p_count);
    PacketView ReadRest() { return ReadBytes(m_rest.size()); }

    template <class T> T Read()
    {
        // bool and char are tested ahead of the integral case, which would otherwise take them too
        // and read them as packed integers without their range checks.
        if constexpr (std::is_same_v<T, bool>)
            return ReadBool();
        else if constexpr (std::is_enum_v<T>)
        {
            const auto value = static_cast<T>(ReadInt32());
            if (!IsValidOnWire(value))
                throw ProtocolError("Unknown enumeration value");
            return value;
        }
        else if constexpr (std::is_same_v<T, char>)
            return ReadChar();
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(ReadPacked());
        else if constexpr (std::is_same_v<T, float>)
            return ReadFloat();
        else if constexpr (std::is_same_v<T, std::string>)
            return ReadString();
        else if constexpr (HasWireForm<T>)
            return WireForm<T>::Read(*this);
        else if constexpr (WireRecord<T>)
        {
            T record{};
            // The comma fold reads the fields from left to right, in the order WIRE_FIELDS lists
            // them.
            std::apply([&](auto... p_fields) { (ReadInto(record.*p_fields), ...); }, WIRE_FIELDS<T>);
            return record;
        }
        else
        {
            T items;
            // Nothing is reserved by the count, so the list grows only with items that were really
            // read.
            for (int count = ReadUInt16(); count > 0; --count)
                items.push_back(Read<typename T::value_type>());
            return items;
        }
    }

    /// Reads a value that must be the last thing there is.
    template <class T> T ReadLast()
    {
        T value = Read<T>();
        ExpectEnd();
        return value;
    }

    bool AtEnd() const { return m_rest.empty(); }
    void ExpectEnd() const;

private:
    template <class T> void ReadInto(T& p_field) { p_field = Read<T>(); }
    std::uint32_t ReadLowBytes(int p_count);

    PacketView m_rest;
};

} // namespace tg
