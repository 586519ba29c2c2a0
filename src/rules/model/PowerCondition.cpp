/*
 * Parses the short text form of a condition into its element, quantity and range.
 */
#include "rules/model/PowerCondition.h"

#include "platform/engine/core/Strings.h"
#include "rules/database/DBHelper.h"

namespace tg
{

namespace
{

std::vector<std::string> SplitAtRange(std::string_view p_text)
{
    // "!in" goes first; otherwise "11!in1" would leave "11!" as the element.
    auto pieces = Strings::Split(Strings::Replace(Strings::Replace(p_text, "!in", "|"), "in", "|"), '|');
    std::erase(pieces, "");
    return pieces;
}

Element ElementOrUndefined(std::string_view p_text)
{
    return DBHelper::ExtractElement(p_text).value_or(Element::Undefined);
}

} // namespace

PowerCondition::PowerCondition(std::string_view p_text)
{
    const auto holds = [&](std::string_view p_part) { return p_text.find(p_part) != std::string_view::npos; };
    m_isChained = holds("Chained");
    // "Chained" itself contains "in", so this must return before the range is looked for.
    if (m_isChained)
        return;

    m_inverse = holds("!");
    m_quantity = 1;
    if (!holds("in"))
    {
        m_type = ElementOrUndefined(p_text);
        return;
    }

    const auto pieces = SplitAtRange(p_text);
    if (pieces.empty())
        return;
    m_range = pieces.size() == 1 ? TG_Range::Self : TG_Range(Strings::ParseInt(pieces[1]).value_or(0));

    // "63x2in1" arrives as "63x2" and "1": element 63, quantity 2, range 1. Without an "x" the
    // quantity stays 1.
    const auto counted = Strings::Split(pieces[0], 'x');
    m_type = ElementOrUndefined(counted[0]);
    if (counted.size() > 1)
        m_quantity = Strings::ParseInt(counted[1]).value_or(0);
}

} // namespace tg
