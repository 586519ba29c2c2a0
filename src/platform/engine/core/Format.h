#pragma once

#include "platform/engine/core/Enum.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <variant>

namespace tg
{

/// A format that does not fit its arguments, or a text that is not of the form asked for.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// One value for a numbered place: a number, flag, text, enumeration value, or anything with a `ToString()` method.
class FormatArg
{
public:
    template <class T>
    requires(!std::same_as<T, FormatArg>) FormatArg(const T& p_value)
    {
        if constexpr (std::same_as<T, bool>)
            m_value = std::string(p_value ? "True" : "False");
        else if constexpr (std::same_as<T, char>)
            m_value = std::string(1, p_value);
        else if constexpr (NamedEnum<T>)
            m_value = tg::ToString(p_value);
        else if constexpr (std::is_enum_v<T> || std::signed_integral<T>)
            m_value = static_cast<std::int64_t>(p_value);
        else if constexpr (std::unsigned_integral<T>)
            m_value = static_cast<std::uint64_t>(p_value);
        else if constexpr (std::floating_point<T>)
            m_value = p_value;
        else if constexpr (std::is_constructible_v<std::string, const T&>)
            m_value = std::string(p_value);
        else
            m_value = std::string(p_value.ToString());
    }

    /// `p_style` is what follows the colon in a place.
    std::string Text(std::string_view p_style = {}) const;

private:
    std::variant<std::int64_t, std::uint64_t, float, double, std::string> m_value;
};

/// Fills numbered places: "{0}", "{1,5}" (padded; negative pads on the right), and for numbers "{0:X2}", "{0:D3}",
/// "{0:F1}", "{0:00}" or "{0:0.00}". "{{" and "}}" stand for braces. Throws `FormatError`.
std::string FormatList(std::string_view p_format, std::span<const FormatArg> p_args);

template <class... Args> std::string Format(std::string_view p_format, const Args&... p_args)
{
    const std::initializer_list<FormatArg> args = {FormatArg(p_args)...};
    return FormatList(p_format, {args.begin(), args.size()});
}

} // namespace tg
