#pragma once

#include "match/controller/NetworkGameController.h"
#include "match/steps/GameStepController.h"

namespace tg
{

/// Adds to a match scene being built everything that runs a match without a window: one node with the game controller,
/// the sequencer and the turn timer. The match configured in `GameManager` is launched when that node becomes active.
NetworkGameController& BuildMatchObjects(Node& p_parent);

} // namespace tg
