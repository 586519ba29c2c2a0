#pragma once

#include "platform/engine/core/Enum.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <tuple>

namespace tg
{

using Packet = std::vector<std::uint8_t>;
using PacketView = std::span<const std::uint8_t>;

/// In bytes.
constexpr std::size_t MAX_WIRE_STRING = 32767;

/// A peer sent something that no sound peer sends. Thrown while its message is handled, it closes that connection.
class ProtocolError : public std::runtime_error
{
public:
    /// How the one line about it is logged: as a warning about the peer, or as an error in the words given.
    enum class Line
    {
        Warning,
        Error
    };

    explicit ProtocolError(const std::string& p_what, Line p_line = Line::Warning)
        : std::runtime_error(p_what), m_line(p_line)
    {
    }

    Line line() const { return m_line; }

private:
    Line m_line;
};

/// Specialise to let a record travel:
/// `template <> inline constexpr auto WIRE_FIELDS<Pair> = std::tuple(&Pair::a, &Pair::b);`
template <class T> constexpr std::nullptr_t WIRE_FIELDS = nullptr;

template <class T>
concept WireRecord = !std::is_null_pointer_v<std::remove_const_t<decltype(WIRE_FIELDS<T>)>>;

/// For a record that a list of fields cannot describe: specialise with `static void Write(NetworkWriter&, const T&)`
/// and `static T Read(NetworkReader&)`.
template <class T> struct WireForm
{
};

template <class T>
concept HasWireForm = requires
{
    &WireForm<T>::Read;
};

/// Which values of an enumeration a reader accepts: the named ones, 0 for "none", and mixes of named flags.
/// Overload it for an enumeration that holds others.
template <NamedEnum E> bool IsValidOnWire(E p_value)
{
    if constexpr (FlagEnum<E>)
    {
        for (const E flag : EnumValues<E>())
            p_value &= ~flag;
    }
    return p_value == E{} || IsDefined(p_value);
}

} // namespace tg
