#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

// Each of these covers its parent and fits its contents to whatever room it is given.

/// Width over height of a card's face.
inline constexpr float CARD_RATIO = 200.f / 310;

Node& MakePictoView(Node& p_parent);
Node& MakePowersView(Node& p_parent);
/// Hangs from the top of its room on a banner, as on a card.
Node& MakeCostView(Node& p_parent);
/// Centred in its room on a plate, as on a Monument step.
Node& MakeStepCostView(Node& p_parent);
/// Keeps to the bottom left of its room, and is at most 44 high.
Node& MakeCostMiniView(Node& p_parent);

/// A face to look at, which takes no input. In a row it asks for the card's shape.
Node& MakeCardView(Node& p_parent);
/// A face that can be dragged, and held for help. It is named "Card".
Node& MakeHandCardView(Node& p_parent);
/// These two can be held for help.
Node& MakeMiniCardView(Node& p_parent);
Node& MakeHorizontalCardView(Node& p_parent);

Node& MakePlayerHandView(Node& p_parent);
Node& MakeChieftainsHandView(Node& p_parent);

} // namespace tg
