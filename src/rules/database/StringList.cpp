/*
 * Keeps the parsed rows of one string table in file order and finds a text by scanning them, so
 * the first of two rows with the same id wins.
 */
#include "rules/database/StringList.h"

#include "platform/engine/core/Format.h"

#include <algorithm>

namespace tg
{

bool StringList::LoadFromJson(const std::string& p_json)
{
    auto rows = ParseRows<DBString>(p_json);
    if (!rows)
        return false;
    // Reached only after a successful parse, so a failed reload keeps the earlier texts.
    m_Strings = std::move(rows);
    return true;
}

std::string StringList::GetStringByID(std::string_view p_stringID) const
{
    if (!m_Strings)
        return MISSING_STR;
    const auto row = std::ranges::find(*m_Strings, p_stringID, &DBString::StringID);
    return row != m_Strings->end() ? row->String : Format("{0} > {1}", MISSING_STR, p_stringID);
}

std::optional<std::string> StringList::GetStringByIndex(int p_index) const
{
    if (!m_Strings || p_index < 0 || p_index >= std::ssize(*m_Strings))
        return std::nullopt;
    return (*m_Strings)[p_index].String;
}

} // namespace tg
