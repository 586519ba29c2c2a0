/*
 * Tests and lists elements by category, relying on members being numbered directly after their
 * category.
 */
#include "rules/model/Element.h"

#include <algorithm>

namespace tg::ElementHelper
{

bool ElementsAreType(std::span<const Element> p_elements, Element p_category)
{
    // `all_of` is true for an empty list, hence the separate test.
    return !p_elements.empty() &&
           std::ranges::all_of(p_elements, [=](Element p_element) { return ElementIsType(p_element, p_category); });
}

std::vector<Element> GetElementsOfType(Element p_category)
{
    const int count = NbElementOfType(p_category);
    if (count == 1)
        return {p_category};

    std::vector<Element> members;
    // `Money` is 48 and has two members, so this yields 49 and 50, `Coin` and `Debt`.
    for (int order = 1; order <= count; ++order)
        members.push_back(Element(ToInt(p_category) + order));
    return members;
}

} // namespace tg::ElementHelper
