#pragma once

#include "platform/engine/scene/Node.h"

// The full-screen panels between ages. Each is a panel for a `ScreenManager`, inactive until it is opened.

namespace tg
{

Node& MakeAgeTransitionView(Node& p_parent);
Node& MakeWarTransitionView(Node& p_parent);

} // namespace tg
