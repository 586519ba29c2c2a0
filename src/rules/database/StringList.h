#pragma once

#include "rules/database/DBRows.h"
#include "rules/database/IDBLoadable.h"

namespace tg
{

/// The texts of one table in one language.
class StringList final : public IDBLoadable
{
public:
    static constexpr const char* MISSING_STR = "MissingStr";

    bool LoadFromJson(const std::string& p_json) override;
    bool HasTable() const { return m_Strings.has_value(); }

    /// "MissingStr" before any load, and "MissingStr > key" for a key that no row has.
    std::string GetStringByID(std::string_view p_stringID) const;
    std::optional<std::string> GetStringByIndex(int p_index) const;

private:
    std::optional<std::vector<DBString>> m_Strings;
};

} // namespace tg
