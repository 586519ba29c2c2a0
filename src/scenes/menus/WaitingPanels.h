#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// What the match scene shows until there is a table: the quick-match search, the creation of an online match, or
/// else a plain wait. It covers its parent.
Node& MakeLoadingView(Node& p_parent);

} // namespace tg
