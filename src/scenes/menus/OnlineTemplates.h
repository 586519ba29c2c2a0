#pragma once

#include "platform/engine/scene/Node.h"

// The game room's pages for online matches. Each covers its parent, from 800 x 620 up.

namespace tg
{

/// The list of open matches, and the page that creates one. `p_setUp` makes the rows that choose its players and
/// expansions.
Node& MakeMatchBrowser(Node& p_parent, const Template& p_setUp);
/// The offer to go back into the match that was left.
Node& MakeRejoinView(Node& p_parent);

} // namespace tg
