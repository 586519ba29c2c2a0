#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

/// A full-screen panel for a `ScreenManager`, inactive until it is opened.
Node& MakeGameOverView(Node& p_parent);
/// A panel for the action zone, likewise inactive.
Node& MakeButtonsEndGameView(Node& p_parent);
/// The columns of all players: about 800 high.
Node& MakeScoresView(Node& p_parent);
/// One column of the score sheet: about 220 x 760.
Node& MakePlayerScoreView(Node& p_parent);
/// The example column beside the captions of its rows: about 520 x 760.
Node& MakeTutoScoreView(Node& p_parent);

} // namespace tg
