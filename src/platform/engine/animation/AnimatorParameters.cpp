/*
 * Keeps parameters in a small list searched by name hash, with every kind of value held as a
 * double. `Set` declares what it does not find, while reading adds nothing.
 */
#include "platform/engine/animation/AnimatorParameters.h"

#include <algorithm>

namespace tg
{

void AnimatorParameters::Declare(NameHash p_name, AnimatorParameterType p_type)
{
    // The first declaration fixes the type; a later one changes neither type nor value.
    if (!Find(p_name))
        m_parameters.push_back({p_name.value, p_type, 0});
}

void AnimatorParameters::Set(NameHash p_name, AnimatorParameterType p_type, double p_value)
{
    Declare(p_name, p_type);
    // `Declare` has made sure that the search finds an entry.
    std::ranges::find(m_parameters, p_name.value, &Parameter::name)->value = p_value;
}

double AnimatorParameters::Value(NameHash p_name) const
{
    const Parameter* parameter = Find(p_name);
    // An unknown parameter reads like one at 0; `TypeOf` tells them apart.
    return parameter ? parameter->value : 0;
}

std::optional<AnimatorParameterType> AnimatorParameters::TypeOf(NameHash p_name) const
{
    const Parameter* parameter = Find(p_name);
    return parameter ? std::optional(parameter->type) : std::nullopt;
}

void AnimatorParameters::Reset()
{
    // Entries and their types stay.
    for (Parameter& parameter : m_parameters)
        parameter.value = 0;
}

const AnimatorParameters::Parameter* AnimatorParameters::Find(NameHash p_name) const
{
    const auto found = std::ranges::find(m_parameters, p_name.value, &Parameter::name);
    return found == m_parameters.end() ? nullptr : &*found;
}

} // namespace tg
