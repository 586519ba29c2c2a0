#pragma once

#include "scenes/kit/Kit.h"

// What the templates of the table share.

namespace tg
{

class DragAndDropZone;

namespace TablePieces
{

constexpr float CORNER = 14;
inline const TextLook Caption = theme::Small.Sized(21).Tinted(theme::Parchment.WithAlpha(0.6f)).OneLine();

/// A rectangle of one colour with rounded corners.
Widget<Image> Slab(Node& p_parent, std::string p_name, Color p_color, float p_radius = CORNER);
/// The dark glass under a board or a bar, through which the Monument shows.
Widget<Image> Tray(Node& p_parent);
/// Corner marks that say "drop it here".
Widget<Image> DropMarks(Node& p_parent);
/// Makes the node a target for dragged cards.
DragAndDropZone& AcceptDrops(Node& p_node);
/// Keeps the node's picture or label visible only while the condition holds.
void ShowWhile(Node& p_node, std::function<bool()> p_condition);

} // namespace TablePieces

} // namespace tg
