#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

// Each covers its parent.

/// The tiles of the modes, to be about 330 wide.
Node& MakeModeChoice(Node& p_parent);
/// The set-up of a local or a quick match, with its play button; about 960 by 700.
Node& MakeGameConfig(Node& p_parent);
/// The same choices in less height, for the page that creates a custom match.
Node& MakeCustomSetUp(Node& p_parent);

} // namespace tg
