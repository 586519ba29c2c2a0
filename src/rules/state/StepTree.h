#pragma once

#include "rules/model/GameStep.h"

namespace tg
{

/// The order of a match, from the lobby to the final scores. The tutorials' scripts depend on it.
std::vector<GameStep> MatchStepTree();

} // namespace tg
