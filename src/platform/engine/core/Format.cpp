#include "platform/engine/core/Format.h"

#include "platform/engine/core/Strings.h"

#include <fmt/format.h>
#include <utility>

namespace tg
{
namespace
{

constexpr int MAX_WIDTH = 999;

int ReadWidth(std::string_view p_text)
{
    const auto width = Strings::ParseInt(p_text);
    if (!width || *width < -MAX_WIDTH || *width > MAX_WIDTH)
        throw FormatError("Bad number in a format: " + std::string(p_text));
    return *width;
}

template <class Number> std::string NumberText(Number p_value, std::string_view p_style)
{
    if (p_style.empty())
        return fmt::format("{}", p_value);

    if (p_style.find_first_not_of("0.") == std::string_view::npos)
    {
        const auto point = p_style.find('.');
        const std::size_t decimals = point == std::string_view::npos ? 0 : p_style.size() - point - 1;
        return fmt::format("{:0{}.{}f}", static_cast<double>(p_value), p_style.size(), decimals);
    }

    const char kind = p_style[0];
    const int digits = p_style.size() > 1 ? std::max(0, ReadWidth(p_style.substr(1))) : kind == 'F' ? 2 : 0;
    if (kind == 'F')
        return fmt::format("{:.{}f}", static_cast<double>(p_value), digits);
    if constexpr (std::integral<Number>)
    {
        if (kind == 'D')
            return fmt::format("{:0{}}", p_value, digits + (std::cmp_less(p_value, 0) ? 1 : 0));
        if (kind == 'X' || kind == 'x')
        {
            const bool negative32 = std::cmp_less(p_value, 0) && std::in_range<std::int32_t>(p_value);
            const auto bits = negative32 ? static_cast<std::uint32_t>(p_value) : static_cast<std::uint64_t>(p_value);
            return kind == 'X' ? fmt::format("{:0{}X}", bits, digits) : fmt::format("{:0{}x}", bits, digits);
        }
    }
    throw FormatError("Unknown number style: " + std::string(p_style));
}

std::string FillPlace(std::string_view p_place, std::span<const FormatArg> p_args)
{
    const auto colon = p_place.find(':');
    const auto head = Strings::Split(p_place.substr(0, colon), ',');
    const int index = ReadWidth(head[0]);
    if (index < 0 || index >= std::ssize(p_args))
        throw FormatError("No argument for the place {" + std::string(p_place) + "}");

    const std::string text = p_args[index].Text(colon == std::string_view::npos ? "" : p_place.substr(colon + 1));
    const int width = head.size() > 1 ? ReadWidth(head[1]) : 0;
    const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(width) - std::ssize(text)), ' ');
    return width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArg::Text(std::string_view p_style) const
{
    return std::visit(
        [&]<class T>(const T& p_value) {
            if constexpr (std::same_as<T, std::string>)
                return p_value;
            else
                return NumberText(p_value, p_style);
        },
        m_value);
}

std::string FormatList(std::string_view p_format, std::span<const FormatArg> p_args)
{
    std::string result;
    for (std::size_t i = 0; i < p_format.size(); ++i)
    {
        const char letter = p_format[i];
        if (letter != '{' && letter != '}')
            result += letter;
        else if (i + 1 < p_format.size() && p_format[i + 1] == letter)
            result += p_format[++i];
        else
        {
            const auto end = p_format.find('}', i);
            if (letter == '}' || end == std::string_view::npos)
                throw FormatError("Unbalanced brace in the format: " + std::string(p_format));
            result += FillPlace(p_format.substr(i + 1, end - i - 1), p_args);
            i = end;
        }
    }
    return result;
}

} // namespace tg
