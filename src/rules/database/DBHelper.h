#pragma once

#include "rules/model/Monument.h"

/// Reads the texts and id lists inside the rows of the data files.
namespace tg::DBHelper
{

inline constexpr std::string_view ItemSeparator = "|\n";
inline constexpr std::string_view MultiplySeparator = "xX*";
inline constexpr std::string_view ListSeparator = "-";
inline constexpr std::string_view FreeCostTag = "free";

/// "ID0042" for 42: the key of a record's name or text.
std::string stringIdFromId(int p_id);
/// 0 when there is no number after the first two characters.
int idFromStringId(std::string_view p_text);

/// These two drop the ids that the database lacks.
std::vector<const Power*> ExtractPowers(std::span<const int> p_ids);
std::vector<const MonumentStep*> ExtractMonumentSteps(std::span<const int> p_ids);

std::vector<Element> ExtractElements(std::span<const int> p_values);
/// An element's code in hexadecimal, such as "11" for clay.
std::optional<Element> ExtractElement(std::string_view p_text);
int ExtractPowerValue(std::string_view p_text);

/// "11x2|17" is two clay and a papyrus. An item that cannot be read is skipped.
std::vector<TG_Resource> ExtractCost(std::string_view p_text);
std::vector<PowerCondition> ExtractPowerConditions(std::string_view p_text);

/// "3|5". Throws `FormatError` when a piece is not a number.
std::vector<int> ExtractIntList(std::string_view p_text);
/// "3|5-4": one list for each age. Empty when the groups do not match the ages; throws as `ExtractIntList` does.
std::vector<std::vector<int>> ExtractPlayabilityForAges(std::string_view p_text, std::span<const int> p_ages);

} // namespace tg::DBHelper
