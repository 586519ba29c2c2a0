#include "platform/engine/core/Enum.h"

#include "platform/engine/core/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace tg
{

EnumTable::EnumTable(std::string_view p_declaration)
{
    int next = 0;
    for (const std::string& item : Strings::Split(p_declaration, ','))
    {
        const auto sides = Strings::Split(item, '=');
        const std::string name = Strings::Trim(sides[0]);
        if (name.empty())
            continue;
        if (sides.size() > 1)
        {
            const std::string text = Strings::Trim(sides[1]);
            std::size_t used = text.size();
            const auto earlier = Value(text);
            next = earlier ? *earlier : std::stoi(text, &used, 0);
            if (used != text.size())
                throw std::logic_error("Not a plain enumeration value: " + item);
        }
        m_entries.push_back({name, next++});
    }
}

const std::string* EnumTable::Name(int p_value) const
{
    const auto found = std::ranges::find(m_entries, p_value, &Entry::value);
    return found == m_entries.end() ? nullptr : &found->name;
}

std::optional<int> EnumTable::Value(std::string_view p_name) const
{
    const auto found = std::ranges::find(m_entries, p_name, &Entry::name);
    return found == m_entries.end() ? std::nullopt : std::optional(found->value);
}

std::string EnumTable::Text(int p_value, bool p_flags) const
{
    if (const std::string* name = Name(p_value))
        return *name;

    std::vector<std::string> names;
    int left = p_value;
    for (const Entry& entry : m_entries)
    {
        if (p_flags && entry.value != 0 && (left & entry.value) == entry.value)
        {
            names.push_back(entry.name);
            left &= ~entry.value;
        }
    }
    return left == 0 && !names.empty() ? Strings::Join(names, ", ") : std::to_string(p_value);
}

} // namespace tg
