#pragma once

#include "rules/database/S_DataBase.h"

namespace tg
{

/// Makes the rules database of the current engine and loads the tables that ship with the game. Throws on failure.
S_DataBase& LoadShippedRules();

/// JSON rows, separated by commas, for each table. A key left out of a row is zero or empty.
struct RuleRows
{
    std::string powers{};
    std::string cards{};
    std::string steps{};
    std::string monuments{};
};

/// The same with a test's own tables, so that tuning the game's cards cannot break it. The texts are the shipped ones.
S_DataBase& LoadRules(const RuleRows& p_rows);

} // namespace tg
