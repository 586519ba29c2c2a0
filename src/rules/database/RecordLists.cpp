/*
 * Turns the JSON text of each rule table into typed records and hands them to the shared id
 * lookup. Parsing and building finish before `Replace` runs, so a text that fails to load leaves
 * the earlier records in place.
 */
#include "rules/database/RecordLists.h"

#include "rules/database/DBRows.h"

namespace tg
{

namespace
{

template <class Record, class Row> std::vector<Record> Build(const std::vector<Row>& p_rows)
{
    return std::vector<Record>(p_rows.begin(), p_rows.end());
}

} // namespace

bool PowerList::LoadFromJson(const std::string& p_json)
{
    auto rows = ParseRows<DBPower>(p_json);
    if (!rows)
        return false;
    // A row without a `PowerID` never becomes a record, so it takes no place in `Powers()`.
    std::erase_if(*rows, [](const DBPower& p_row) { return p_row.PowerID.empty(); });
    Replace(Build<Power>(*rows), &Power::ID);
    return true;
}

bool CardList::LoadFromJson(const std::string& p_json)
{
    const auto rows = ParseRows<DBCard>(p_json);
    if (!rows)
        return false;
    try
    {
        // Building a card throws on a malformed player threshold, so one bad card refuses the
        // whole table.
        Replace(Build<Card>(*rows), &Card::CardID);
        return true;
    }
    catch (const FormatError&)
    {
        return false;
    }
}

const Card* CardList::GetCardByIndex(int p_index) const
{
    // With 3 cards, 0 to 2 are valid, while -1 and 3 give null.
    return p_index >= 0 && p_index < CardCount() ? &Records()[p_index] : nullptr;
}

bool MonumentStepList::LoadFromJson(const std::string& p_json)
{
    const auto rows = ParseRows<DBMonumentStep>(p_json);
    if (rows)
        Replace(Build<MonumentStep>(*rows), &MonumentStep::ID);
    return rows.has_value();
}

bool MonumentList::LoadFromJson(const std::string& p_json)
{
    const auto rows = ParseRows<DBMonument>(p_json);
    if (rows)
        Replace(Build<Monument>(*rows), &Monument::ID);
    return rows.has_value();
}

} // namespace tg
