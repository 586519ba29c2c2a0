#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

// Each covers its parent.

/// The tiles of the modes, to be about 330 wide.
Node& MakeModeChoice(Node& p_parent);
/// The set-up of a local or a quick match, with its play button; about 960 by 700.
Node& MakeGameConfig(Node& p_parent);
/// The form that creates a custom match; at least 800 by 560.
Node& MakeCreateMatchPanel(Node& p_parent);

} // namespace tg
