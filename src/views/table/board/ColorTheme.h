#pragma once

#include "rules/model/Element.h"

#include <array>

namespace tg::ColorTheme
{

/// The order in which boards file cards by colour.
inline constexpr std::array Order{Element::Brown, Element::Grey,   Element::Yellow, Element::Blue, Element::Red,
                                  Element::Green, Element::Purple, Element::White,  Element::Black};

/// A Monument goes with the browns.
constexpr Element Of(Element p_element) { return p_element == Element::Monument ? Element::Brown : p_element; }

} // namespace tg::ColorTheme
