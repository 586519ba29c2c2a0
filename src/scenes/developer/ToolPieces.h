#pragma once

#include "scenes/kit/Kit.h"

namespace tg
{

// What the developer scenes are made of. Their texts are not translated.

/// Fills the scene with a title, the state of the connection, and the column that it answers.
Widget<LinearLayoutGroup> ToolPage(Node& p_root, const std::string& p_title);
/// A framed column with a heading, for a row.
Widget<LinearLayoutGroup> ToolCard(Node& p_row, const std::string& p_title);
/// Named after its text.
Widget<Button> ToolButton(Node& p_parent, const std::string& p_text);
/// Asks the function for its text every frame, and shows that literally.
Widget<Text> LiveLabel(Node& p_parent, std::string p_name, std::function<std::string()> p_text);

/// A dialog that lists every amount of coins its player could pay against the debts, hidden until it is given one.
/// It hides itself once it has paid.
Node& MakeChoiceDebtView(Node& p_parent);

} // namespace tg
