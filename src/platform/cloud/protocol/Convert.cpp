/*
 * Reads numbers and flags leniently: text that spells one counts as one, because the numeric
 * readers first pass the value through Scalar.
 */
#include "platform/cloud/protocol/Convert.h"

#include <nlohmann/json.hpp>

namespace tg::cloud
{
namespace
{

/// The number or flag that a text spells; any other value as it is.
Json Scalar(const Json& p_value)
{
    // Parsing without exceptions turns unreadable text into a discarded value, neither flag nor
    // number, so the readers find nothing.
    return p_value.is_string() ? Json::parse(p_value.get<std::string>(), nullptr, false) : p_value;
}

} // namespace

std::string AsText(const Json& p_value)
{
    if (p_value.is_string())
        return p_value;
    return p_value.is_null() ? "" : Serialize(p_value);
}

std::optional<double> AsReal(const Json& p_value)
{
    const Json scalar = Scalar(p_value);
    if (scalar.is_boolean())
        return scalar.get<bool>();
    return scalar.is_number() ? std::optional(scalar.get<double>()) : std::nullopt;
}

std::optional<std::int64_t> AsInteger(const Json& p_value)
{
    // Whole numbers skip the double, which would round beyond 2^53.
    if (const Json scalar = Scalar(p_value); scalar.is_number_integer())
        return scalar.get<std::int64_t>();
    const auto real = AsReal(p_value);
    // The text "2.9" gives 2. The bound refuses NaN, infinity and whatever would overflow the
    // cast.
    return real && std::abs(*real) < 0x1p63 ? std::optional(static_cast<std::int64_t>(*real)) : std::nullopt;
}

bool AsFlag(const Json& p_value) { return AsReal(p_value).value_or(0) != 0; }

} // namespace tg::cloud
