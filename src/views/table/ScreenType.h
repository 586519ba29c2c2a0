#pragma once

#include "platform/engine/scene/Node.h"

namespace tg
{

class OpponentView;

/// The proportions of the match screen on a wide display (a "smartphone") and on a squarer one (a "tablet").
/// The opponents' band is the top of the screen; the zones below are anchored within the rest, the player's zone.
namespace ScreenType
{

constexpr float OpponentZoneMinY = 0.833333f;
constexpr float PlayerZoneAnchorMaxY = OpponentZoneMinY;
/// Width over height.
constexpr float MiniCardViewRatio = 2.976744f;

/// Width over height, as of the first call.
float screenRatio();
bool IsSmartPhone();

int PlayerBoardColumnsCount();
int PlayerBoardCardsPerColumn();
int NeighborBoardColumnsCount();
int NeighborBoardCardsPerColumns();
float NeighborBoardAnchorMinY();
float NeighborBoardAnchorMaxY();

void SetPlayerActionZoneAnchors(Node& p_zone);
void SetPlayerInfosZoneAnchors(Node& p_zone);
void SetPlayerBoardAnchors(Node& p_board);
/// These two take the room that the player's board leaves, so anchor that first.
void SetLeftNeighborBoardAnchors(Node& p_neighbor, const Node& p_playerBoard);
void SetRightNeighborBoardAnchors(Node& p_neighbor, const Node& p_playerBoard);

/// From the bottom of an opponent's view down to the bottom of the neighbours' boards.
float GetOpponentBoardHeight(const Node& p_opponent);
/// Hangs the opponent's drop-down board over the strips of its mask.
void SetupOpponentBoard(OpponentView& p_opponentView, int p_playerCount, int p_nbColumns);

} // namespace ScreenType

} // namespace tg
