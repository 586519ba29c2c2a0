/*
 * Turns the compact texts of the data rows into costs, conditions, numbers and elements, and ids
 * into records. The text readers mostly build on `SplitAtAny`, and differ in how they treat a bad
 * piece: costs skip it, number lists throw.
 */
#include "rules/database/DBHelper.h"

#include "platform/engine/core/Strings.h"
#include "rules/database/S_DataBase.h"

#include <charconv>

namespace tg::DBHelper
{
namespace
{

// Yields at least one piece, even for an empty text, so callers may read the first without a
// check. Empty pieces are kept: "3||5" gives "3", "" and "5".
std::vector<std::string> SplitAtAny(std::string_view p_text, std::string_view p_separators)
{
    std::vector<std::string> pieces(1);
    for (const char character : p_text)
        if (p_separators.find(character) == std::string_view::npos)
            pieces.back() += character;
        else
            pieces.emplace_back();
    return pieces;
}

// Keeps the order and any duplicates of the ids. The result can be shorter than the input, so
// positions in the two need not match.
template <class Record>
std::vector<const Record*> Resolve(std::span<const int> p_ids, const Record* (S_DataBase::*p_find)(int) const)
{
    std::vector<const Record*> records;
    for (const int id : p_ids)
        if (const S_DataBase* database = S_DataBase::Instance())
            if (const Record* record = (database->*p_find)(id))
                records.push_back(record);
    return records;
}

} // namespace

std::string stringIdFromId(int p_id) { return Format("ID{0:0000}", p_id); }

int idFromStringId(std::string_view p_text)
{
    return p_text.size() > 2 ? Strings::ParseInt(p_text.substr(2)).value_or(0) : 0;
}

std::vector<const Power*> ExtractPowers(std::span<const int> p_ids) { return Resolve(p_ids, &S_DataBase::GetPower); }

std::vector<const MonumentStep*> ExtractMonumentSteps(std::span<const int> p_ids)
{
    return Resolve(p_ids, &S_DataBase::GetMonumentStep);
}

std::vector<Element> ExtractElements(std::span<const int> p_values)
{
    // The numbers are cast as they are, with no check that they name a known element.
    std::vector<Element> elements;
    for (const int value : p_values)
        elements.push_back(Element(value));
    return elements;
}

std::optional<Element> ExtractElement(std::string_view p_text)
{
    const std::string digits = Strings::Trim(p_text);
    const char* const end = digits.data() + digits.size();
    unsigned code = 0;
    // The whole trimmed text must be hexadecimal digits: "11" gives 17, while "1G" stops early and
    // gives none, as do an empty text and a "0x" prefix.
    const auto [stop, error] = std::from_chars(digits.data(), end, code, 16);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return Element(static_cast<int>(code));
}

int ExtractPowerValue(std::string_view p_text) { return Strings::ParseInt(p_text).value_or(0); }

std::vector<TG_Resource> ExtractCost(std::string_view p_text)
{
    if (Strings::ToLower(p_text) == FreeCostTag)
        return {};

    std::vector<TG_Resource> cost;
    // For "11x2|17" the first item splits into "11" and "2", and the second has one part, so its
    // count is 1. An item with three parts, such as "11x2x3", is dropped. An empty text gives one
    // item without an element, hence an empty cost.
    for (const std::string& item : SplitAtAny(p_text, ItemSeparator))
    {
        const auto parts = SplitAtAny(item, MultiplySeparator);
        const auto element = ExtractElement(parts[0]);
        const auto count = parts.size() == 1 ? std::optional(1) : Strings::ParseInt(parts[1]);
        if (parts.size() <= 2 && element && count)
            cost.emplace_back(*element, *count);
    }
    return cost;
}

std::vector<PowerCondition> ExtractPowerConditions(std::string_view p_text)
{
    std::vector<PowerCondition> conditions;
    for (const std::string& piece : SplitAtAny(p_text, ItemSeparator))
        if (!piece.empty())
            conditions.emplace_back(piece);
    return conditions;
}

std::vector<int> ExtractIntList(std::string_view p_text)
{
    // Without this test an empty text would reach the loop as one empty piece instead of giving an
    // empty list.
    if (p_text.empty())
        return {};

    std::vector<int> numbers;
    for (const std::string& piece : SplitAtAny(p_text, ItemSeparator))
    {
        const auto number = Strings::ParseInt(piece);
        if (!number)
            throw FormatError(Format("'{0}' is not a list of numbers", p_text));
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::vector<int>> ExtractPlayabilityForAges(std::string_view p_text, std::span<const int> p_ages)
{
    const auto groups = SplitAtAny(p_text, ListSeparator);
    // Groups and ages are paired by position, so their numbers must agree: "3|5-4" with two ages
    // gives {3, 5} and {4}, but with three ages gives nothing.
    if (groups.size() != p_ages.size())
        return {};

    std::vector<std::vector<int>> thresholds;
    for (const std::string& group : groups)
    {
        // `ExtractIntList` would accept an empty group as an empty list; here a single one voids
        // the whole result.
        if (group.empty())
            return {};
        thresholds.push_back(ExtractIntList(group));
    }
    return thresholds;
}

} // namespace tg::DBHelper
