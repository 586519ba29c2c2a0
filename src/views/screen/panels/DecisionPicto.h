#pragma once

#include "platform/engine/draw/Sprite.h"
#include "rules/model/PlayerAction.h"

namespace tg
{

/// The picture that stands for a decision; null for `None`.
SpritePtr DecisionPicto(PlayerActionEvent p_decision);

} // namespace tg
