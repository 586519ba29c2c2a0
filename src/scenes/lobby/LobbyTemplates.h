#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// The whole screen, with a `LobbyView` on its top node. What lies behind it shows through, darkened.
Node& MakeLobbyView(Node& p_parent);

} // namespace tg
