#pragma once

#include "platform/engine/core/Enum.h"

#include <span>

namespace tg
{

// clang-format off
/// Everything a cost, a production or a power can count. A multiple of 16 is a category, and its members follow it.
TG_ENUM(Element,
    Undefined = 0, RawMaterial = 1, ManufacturedGoods = 2, PlayedCard = 3, Mask = 5, Building = 6,
    Resource = 16, Clay, Ore, Stone, Wood, Glass, Cloth, Papyrus,
    ScientificSymbol = 32, Compas, Gears, Tablet,
    Money = 48, Coin, Debt, DebtToken,
    VictoryPoint = 64,
    Card = 80, Brown, Grey, Blue, Green, Yellow, Red, Purple, White, Black,
    MilitaryToken = 96, ShieldToken, VictoryToken, DefeatToken, DiplomacyToken,
    VictoryToken_Age1, VictoryToken_Age2, VictoryToken_Age3,
    MonumentStep = 112, MonumentStep1, MonumentStep2, MonumentStep3, MonumentStep4,
    Monument = 128);
// clang-format on

namespace ElementHelper
{

/// The element itself when it has no members. `DebtToken` and the tokens by age are pictures, not members.
constexpr Element GetLastElementOfType(Element p_category)
{
    switch (p_category)
    {
    case Element::Resource: return Element::Papyrus;
    case Element::ScientificSymbol: return Element::Tablet;
    case Element::Money: return Element::Debt;
    case Element::Card: return Element::Black;
    case Element::MilitaryToken: return Element::DiplomacyToken;
    case Element::MonumentStep: return Element::MonumentStep4;
    default: return p_category;
    }
}

/// 1 for the first member.
constexpr int ElementOrderInType(Element p_element, Element p_category) { return ToInt(p_element) - ToInt(p_category); }

/// 1 for an element without members.
constexpr int NbElementOfType(Element p_category)
{
    const int members = ElementOrderInType(GetLastElementOfType(p_category), p_category);
    return members > 0 ? members : 1;
}

/// `Undefined` unless the value is one of the category's members.
constexpr Element IntToElementType(int p_value, Element p_category)
{
    const bool isMember = p_value > ToInt(p_category) && p_value <= ToInt(p_category) + NbElementOfType(p_category);
    return isMember ? Element(p_value) : Element::Undefined;
}

/// The category itself or one of its members. A `Building` is any card but a Chieftain.
constexpr bool ElementIsType(Element p_element, Element p_category)
{
    if (p_category == Element::Building && p_element != Element::Building)
        return p_element != Element::White && ElementIsType(p_element, Element::Card);
    return p_element >= p_category && p_element <= GetLastElementOfType(p_category);
}

/// Drawn as one picture with a number, rather than repeated.
constexpr bool IsStackedElement(Element p_element)
{
    return ElementIsType(p_element, Element::Money) || p_element == Element::VictoryPoint;
}

/// False for an empty list.
bool ElementsAreType(std::span<const Element> p_elements, Element p_category);
/// The members, or the element alone when it has none.
std::vector<Element> GetElementsOfType(Element p_category);

} // namespace ElementHelper

} // namespace tg
