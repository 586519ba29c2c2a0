#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tg
{

/// Names a parameter or a state, by its text or by the hash of its text.
struct NameHash
{
    constexpr NameHash(int p_hash) : value(p_hash) {}

    template <std::convertible_to<std::string_view> Text> constexpr NameHash(const Text& p_name)
    {
        std::uint32_t hash = 2166136261u;
        for (const char letter : std::string_view(p_name))
            hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
        value = static_cast<int>(hash);
    }

    int value = 0;
};

enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger
};

/// One condition of a transition.
struct When
{
    enum class Test
    {
        Equal,
        NotEqual,
        Greater,
        Less,
        ClipEnded
    };

    static constexpr When Is(NameHash p_flag, bool p_value = true)
    {
        return {Test::Equal, p_flag.value, AnimatorParameterType::Bool, double(p_value)};
    }
    static constexpr When Not(NameHash p_flag) { return Is(p_flag, false); }
    /// Taking the transition uses the trigger up.
    static constexpr When Trigger(NameHash p_name)
    {
        return {Test::Equal, p_name.value, AnimatorParameterType::Trigger, 1};
    }
    static constexpr When Equals(NameHash p_name, int p_value) { return Integer(Test::Equal, p_name, p_value); }
    static constexpr When Differs(NameHash p_name, int p_value) { return Integer(Test::NotEqual, p_name, p_value); }
    static constexpr When Above(NameHash p_name, int p_value) { return Integer(Test::Greater, p_name, p_value); }
    static constexpr When Below(NameHash p_name, int p_value) { return Integer(Test::Less, p_name, p_value); }
    /// The state's clip has played to its end.
    static constexpr When Ended() { return {Test::ClipEnded}; }

    Test test;
    int parameter = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double operand = 0;

private:
    static constexpr When Integer(Test p_test, NameHash p_name, int p_value)
    {
        return {p_test, p_name.value, AnimatorParameterType::Int, double(p_value)};
    }
};

/// An animator's parameters. One exists from the moment a condition names it or it is first set, and starts at 0.
class AnimatorParameters
{
public:
    void Declare(NameHash p_name, AnimatorParameterType p_type);
    void Set(NameHash p_name, AnimatorParameterType p_type, double p_value);
    double Value(NameHash p_name) const;
    std::optional<AnimatorParameterType> TypeOf(NameHash p_name) const;
    void Reset();

private:
    struct Parameter
    {
        int name;
        AnimatorParameterType type;
        double value;
    };

    const Parameter* Find(NameHash p_name) const;

    std::vector<Parameter> m_parameters;
};

} // namespace tg
