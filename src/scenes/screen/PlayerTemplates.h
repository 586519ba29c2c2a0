#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// The whole match screen: the table, the transitions, the score sheet and the menu.
Node& MakeGameView(Node& p_parent);
/// The part of the table below the opponents' band.
Node& MakePlayerView(Node& p_parent);
/// Hangs from the top centre of its parent, 170 wide.
Node& MakeGoldTransactionsView(Node& p_parent);
/// Covers the screen, and is inactive until it is asked for.
Node& MakeInGameMenuView(Node& p_parent);

// Panels for the action zone, inactive until they are opened.
Node& MakePayementChoicesView(Node& p_parent);
Node& MakeActionValitationView(Node& p_parent);
Node& MakeNoActionPossibleView(Node& p_parent);
Node& MakePlayerDebtView(Node& p_parent);
Node& MakePlayerWaitingView(Node& p_parent);
/// The debt panel's counters and buttons for a purse that belongs to no player, active at once.
Node& MakePayDebtView(Node& p_parent);

} // namespace tg
