#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

class MatchScreenController;

/// Builds what every match scene has, and fills the controller's fields with it: the sound, the Monument behind the
/// table, the game and score panels, the help pop-up and the match's own objects. Add the controller to the root first;
/// further top panels go under its screen manager's node.
void BuildMatchScreens(Node& p_root, MatchScreenController& p_screens);

void InGameScene(Node& p_root);

} // namespace tg
