#pragma once

#include "rules/model/Element.h"

#include <optional>

namespace tg
{

/// The order in which boards file cards by colour.
namespace ColorTheme
{

constexpr std::array Order{Element::Brown, Element::Grey,   Element::Yellow, Element::Blue, Element::Red,
                           Element::Green, Element::Purple, Element::White,  Element::Black};

/// A Monument goes with the browns. None for what is no card colour.
constexpr std::optional<std::size_t> IndexOf(Element p_element)
{
    const auto found =
        std::find(Order.begin(), Order.end(), p_element == Element::Monument ? Element::Brown : p_element);
    return found == Order.end() ? std::nullopt : std::optional(std::size_t(found - Order.begin()));
}

} // namespace ColorTheme

} // namespace tg
