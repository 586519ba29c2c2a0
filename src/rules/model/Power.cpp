/*
 * Reads a power from its database row and sorts it by what it gives. The sorting tests share one
 * pattern: the effect must be Get, and then the destination elements are checked.
 */
#include "rules/model/Power.h"

#include "rules/database/DBHelper.h"
#include "rules/database/DBRows.h"

#include <algorithm>

namespace tg
{

namespace
{

bool GivesOnly(const Power& p_power, bool (*p_accepts)(Element))
{
    // all_of is true for an empty list, so the count check keeps a power without destinations from
    // passing.
    return p_power.Effect() == PowerEffect::Get && p_power.DestElementsCount() > 0 &&
           std::ranges::all_of(p_power.DestElements(), p_accepts);
}

} // namespace

// The enum columns are cast as they stand, so the numbers in the table must match the enumerators:
// effect 1 is Get.
Power::Power(const DBPower& p_row)
    : m_id(DBHelper::idFromStringId(p_row.PowerID)), m_effect(PowerEffect(p_row.Effect)),
      m_source(TG_Range(p_row.Source)), m_srcElement(Element(p_row.SrcElement)),
      m_destination(TG_Range(p_row.Destination)), m_destElements(DBHelper::ExtractElements(p_row.DestElements)),
      m_value(DBHelper::ExtractPowerValue(p_row.Value)), m_timing(PowerTime(p_row.Timing)),
      m_frequency(PowerFrequency(p_row.Frequency)), m_conditions(DBHelper::ExtractPowerConditions(p_row.Conditions)),
      m_condMode(ListMode(p_row.CondMode)), m_cost(DBHelper::ExtractCost(p_row.Cost)),
      m_costMode(ListMode(p_row.CostMode))
{
}

bool Power::IsVictoryPointPower() const
{
    return m_effect == PowerEffect::Get && HasOnlyDestElement(Element::VictoryPoint);
}

bool Power::IsScientistPower() const
{
    return GivesOnly(*this, [](Element p_element) {
        return p_element == Element::Mask || ElementHelper::ElementIsType(p_element, Element::ScientificSymbol);
    });
}

bool Power::IsResourcePower() const
{
    return m_effect == PowerEffect::Get && ElementHelper::ElementsAreType(m_destElements, Element::Resource);
}

bool Power::IsPrimaryResourcePower() const
{
    // A range test, which relies on the primary goods standing together from Clay to Wood in
    // Element.
    return GivesOnly(*this, [](Element p_element) { return p_element >= Element::Clay && p_element <= Element::Wood; });
}

} // namespace tg
