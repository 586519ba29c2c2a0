#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// One for each scene that has things to explain, directly under its root.
Node& MakePopupHelpView(Node& p_parent);

} // namespace tg
