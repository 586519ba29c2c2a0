/*
 * Connects the row types to their JSON form. The macros generate the conversions from the field
 * names, and `ParseRows` passes the text to `JsonHelper`, which relies on them.
 */
#include "rules/database/DBRows.h"

#include "framework/utilities/JsonHelper.h"
#include "platform/engine/core/Format.h"

namespace tg
{

// The names listed here are both fields and JSON keys, so renaming a field changes the key that is
// read. A field left off the list keeps its default value whatever the data holds. The macros must
// stay in the namespace of the row types for the JSON library to find their functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DBPower, PowerID, Effect, Source, SrcElement, Destination, DestElements,
                                                Value, Timing, Frequency, Conditions, CondMode, Cost, CostMode)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DBCard, CardID, Expansion, Age, Color, Powers, Payement, ChainFrom,
                                                ChainTo, Players)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DBMonumentStep, MonumentStepID, Powers, Payement)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DBMonument, MonumentID, Expansion, Powers_A, Steps_A, Powers_B, Steps_B)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DBString, StringID, String)

std::string DBPower::ToString() const
{
    return Format("Power ID '{0}', Effect = {1}", PowerID.empty() ? "Null" : PowerID, Effect);
}

template <class Row> std::optional<std::vector<Row>> ParseRows(const std::string& p_json)
{
    return JsonHelper::FromJson<Row>(p_json);
}

// The template's body is visible only here, so each row type needs its own instantiation for other
// sources to link. A new type needs a macro line above as well.
template std::optional<std::vector<DBPower>> ParseRows(const std::string&);
template std::optional<std::vector<DBCard>> ParseRows(const std::string&);
template std::optional<std::vector<DBMonumentStep>> ParseRows(const std::string&);
template std::optional<std::vector<DBMonument>> ParseRows(const std::string&);
template std::optional<std::vector<DBString>> ParseRows(const std::string&);

} // namespace tg
