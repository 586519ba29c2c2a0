#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a 32-bit enumeration together with its names. A value is an integer literal, an earlier name, or left out.
#define TG_ENUM(Name, ...) \
    enum class Name : int \
    { \
        __VA_ARGS__ \
    }; \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

/// `TG_ENUM` inside a class.
#define TG_NESTED_ENUM(Name, ...) \
    enum class Name : int \
    { \
        __VA_ARGS__ \
    }; \
    friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

/// `TG_ENUM` whose values combine with the bit operators.
#define TG_FLAGS(Name, ...) \
    TG_ENUM(Name, __VA_ARGS__); \
    [[maybe_unused]] constexpr bool IsFlagSet(Name) { return true; } \
    static_assert(true)

namespace tg
{

template <class E>
concept NamedEnum = requires(E p_value)
{
    EnumDeclaration(p_value);
};

template <class E>
concept FlagEnum = requires(E p_value)
{
    IsFlagSet(p_value);
};

/// The names and values of one enumeration, in declared order.
class EnumTable
{
public:
    struct Entry
    {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view p_declaration);

    template <NamedEnum E> static const EnumTable& Of()
    {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return m_entries; }
    const std::string* Name(int p_value) const;
    std::optional<int> Value(std::string_view p_name) const;
    std::string Text(int p_value, bool p_flags) const;

private:
    std::vector<Entry> m_entries;
};

/// The value's name ("A, B" for combined flags), or its number when it has none.
template <NamedEnum E> std::string ToString(E p_value)
{
    return EnumTable::Of<E>().Text(static_cast<int>(p_value), FlagEnum<E>);
}

/// The value with exactly this name.
template <NamedEnum E> std::optional<E> ParseEnum(std::string_view p_name)
{
    const auto value = EnumTable::Of<E>().Value(p_name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E> bool IsDefined(E p_value)
{
    return EnumTable::Of<E>().Name(static_cast<int>(p_value)) != nullptr;
}

template <NamedEnum E> std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E p_value) { return static_cast<int>(p_value); }

template <FlagEnum E> constexpr E operator|(E p_left, E p_right) { return E(ToInt(p_left) | ToInt(p_right)); }
template <FlagEnum E> constexpr E operator&(E p_left, E p_right) { return E(ToInt(p_left) & ToInt(p_right)); }
template <FlagEnum E> constexpr E operator~(E p_value) { return E(~ToInt(p_value)); }
template <FlagEnum E> constexpr E& operator|=(E& p_left, E p_right) { return p_left = p_left | p_right; }
template <FlagEnum E> constexpr E& operator&=(E& p_left, E p_right) { return p_left = p_left & p_right; }

/// True when every bit of `p_flag` is set.
template <FlagEnum E> constexpr bool HasFlag(E p_value, E p_flag) { return (p_value & p_flag) == p_flag; }

} // namespace tg
