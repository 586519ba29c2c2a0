#pragma once

#include "support/EngineTest.h"
#include "support/RulesData.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

/// Starts the services that cards need, with the pictures of a match, and answers a node of that size to show them in.
Node& StageForCards(Vec2 p_size);

/// The visible pictograms below a node, such as "Brown(Coin2)": a cell's other zones and flags are in brackets.
std::string Describe(const Node& p_line);

} // namespace tg
