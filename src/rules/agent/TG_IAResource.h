#pragma once

#include "rules/model/Element.h"
#include "rules/model/Enums.h"

namespace tg
{

/// So many of one good, and whose they are.
struct TG_IAResource
{
    bool operator==(const TG_IAResource&) const = default;
    std::string ToString() const { return tg::ToString(Type) + "(" + std::to_string(Count) + ")"; }

    Element Type = Element::Undefined;
    TG_Range Owner = TG_Range::Self;
    int Count = 0;
};

/// One fixed production, or a choice of one among several.
using ProductionEntry = std::vector<TG_IAResource>;

/// Clay to Papyrus.
constexpr int NB_GOODS = ElementHelper::NbElementOfType(Element::Resource);

constexpr bool IsGood(Element p_element) { return p_element >= Element::Clay && p_element <= Element::Papyrus; }
constexpr bool IsRawMaterial(Element p_element) { return p_element >= Element::Clay && p_element <= Element::Wood; }
constexpr int GoodIndex(Element p_good) { return ToInt(p_good) - ToInt(Element::Clay); }
constexpr Element GoodAt(int p_index) { return Element(ToInt(Element::Clay) + p_index); }

} // namespace tg
