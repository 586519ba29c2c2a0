#pragma once

#include <compare>
#include <string_view>

namespace tg
{

/// Back to front; an id is also the layer's rank.
namespace SortingLayer
{

enum : int
{
    /// That of the nearest canvas, sorting view or renderer above in the tree.
    Inherit,
    Background,
    /// What the top of the tree hands down.
    Default,
    Boards,
    Hand,
    ChieftainsHand,
    Opponents,
    Effects,
    UI,
    DragDrop,
    Tutorial,
    Scores,
    Popup,
    Help,
    Menu,
    Loading,
    Keyboard,
    Dropdown,
    Toast,
    Count
};

/// `Inherit` for an unknown name.
int NameToID(std::string_view p_name);

} // namespace SortingLayer

struct Sorting
{
    int layer = SortingLayer::Inherit;
    int order = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that a defaulted comparison is checked against is no pointer
    auto operator<=>(const Sorting&) const = default;
};

} // namespace tg
