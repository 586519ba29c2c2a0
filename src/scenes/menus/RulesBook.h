#pragma once

#include "scenes/kit/Panels.h"

namespace tg
{

/// The dialog that holds the rules of the game, a tab for each set and one for the pictograms.
DialogParts RulesBook(Node& p_parent);

} // namespace tg
