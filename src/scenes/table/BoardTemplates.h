#pragma once

#include "platform/engine/scene/Node.h"

// The fixed parts of the table. Each covers its parent, and is designed for the size given, in canvas units.

namespace tg
{

// Boards

/// In the rectangle of `ScreenType::SetPlayerBoardAnchors`.
Node& MakePlayerBoardView(Node& p_parent);
/// In the rectangle of `ScreenType::SetLeftNeighborBoardAnchors` or its twin.
Node& MakeNeighbourBoardView(Node& p_parent);
/// From 130 x 200 up. Nothing shows until a card is dragged.
Node& MakeDiscardZoneView(Node& p_parent);

// Monuments

/// The player's own, with its drop zone: as wide as the board, 90 to 120 high.
Node& MakeMonumentBarView(Node& p_parent);
/// The same without a drop zone, to show any Monument with its costs: at least 600 x 90.
Node& MakeMonumentPreviewBar(Node& p_parent);
/// An opponent's, without costs: from 230 x 50 up.
Node& MakeCompactMonumentBar(Node& p_parent);
/// About 300 x 110.
Node& MakeMonumentStepView(Node& p_parent);
/// The pictograms alone, about 200 x 70.
Node& MakeMonumentBasePowerView(Node& p_parent);
/// Stretches the picture, so give it a 16:9 parent.
Node& MakeMonumentIllustrationView(Node& p_parent);
/// The whole screen, on the layer `Background`.
Node& MakeBackgroundMonumentView(Node& p_parent);

// Opponents

/// An equal share of the band at the top of the screen, in a row with no spacing or padding.
Node& MakeOpponentView(Node& p_parent);

// Counters and bars

/// A square.
Node& MakeElementCountView(Node& p_parent);
/// About 300 x 50, like the next two.
Node& MakeInfoBarView(Node& p_parent);
Node& MakeMilitaryBarView(Node& p_parent);
Node& MakeSpecialPowersView(Node& p_parent);
/// About as high as wide, from 120 x 100 up.
Node& MakeAgeInfosView(Node& p_parent);

} // namespace tg
