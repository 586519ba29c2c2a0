/*
 * Loads the rules database for tests, from its own paths or from tables written to the data
 * folder, and throws if it does not end up loaded. An engine must be running before a test's own
 * tables are written, because the current one supplies the folder.
 */
#include "support/RulesData.h"

#include "framework/io/IO.h"

namespace tg
{

namespace
{

S_DataBase& Load(S_DataBase& p_database)
{
    p_database.LoadDatabase();
    if (!p_database.IsLoaded())
        throw std::runtime_error("The rules did not load: a row is malformed, or the target rules-data is not built");
    return p_database;
}

std::string WriteTable(const std::string& p_fileName, const std::string& p_rows)
{
    // The rows are pasted in unchanged, so an empty string still gives a valid table,
    // {"Items":[]}.
    IO::WriteFile(Engine::Current().DataFolder() / p_fileName, "{\"Items\":[" + p_rows + "]}");
    return p_fileName;
}

} // namespace

S_DataBase& LoadShippedRules() { return Load(*S_DataBase::Instance()); }

S_DataBase& LoadRules(const RuleRows& p_rows)
{
    S_DataBase& database = *S_DataBase::Instance();
    database.DBPowersPath = WriteTable("powers.json", p_rows.powers);
    database.DBCardsPath = WriteTable("cards.json", p_rows.cards);
    database.DBMonumentStepsPath = WriteTable("steps.json", p_rows.steps);
    database.DBMonumentsPath = WriteTable("monuments.json", p_rows.monuments);
    return Load(database);
}

} // namespace tg
