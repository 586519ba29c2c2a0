/*
 * Finds a layer's id as the position of its name in a table, which must keep the enum's order.
 */
#include "platform/engine/draw/SortingLayer.h"

namespace tg
{

int SortingLayer::NameToID(std::string_view p_name)
{
    static constexpr std::string_view NAMES[] = {
        "",        "Background", "Default",  "Boards",   "Hand",   "ChieftainsHand", "Opponents",
        "Effects", "UI",         "DragDrop", "Tutorial", "Scores", "Popup",          "Help",
        "Menu",    "Loading",    "Keyboard", "Dropdown", "Toast"};
    static_assert(std::size(NAMES) == Count);
    // An unknown name is found at Count, which the remainder turns into 0, Inherit.
    return int(std::ranges::find(NAMES, p_name) - NAMES) % Count;
}

} // namespace tg
