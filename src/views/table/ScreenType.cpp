#include "views/table/ScreenType.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Screen.h"
#include "platform/engine/layout/LayoutGroup.h"
#include "views/table/ScreenParts.h"
#include "views/table/opponent/OpponentBoardView.h"
#include "views/table/opponent/OpponentView.h"

namespace tg::ScreenType
{

namespace
{

/// From the bottom up: the action zone, the information zone, the board.
struct Zones
{
    float actionMaxY;
    float infosMaxY;
    int boardColumns;
    int boardCardsPerColumn;
};

struct NeighborGrid
{
    int columns;
    int cardsPerColumn;
};

constexpr float ReferenceRatio = 1.5f;
constexpr Zones Smartphone{0.34f, 0.55f, 6, 6};
constexpr Zones Tablet{0.28f, 0.5f, 5, 7};
constexpr float PlayerBoardAnchorMaxY = 0.975f;
constexpr float TabletPlayerBoardAnchorMinX = 0.175f;

constexpr float NeighborReferenceRatio = 1.5f;
constexpr NeighborGrid LargeNeighborBoard{3, 10};
constexpr NeighborGrid LiteNeighborBoard{2, 15};

/// Between the columns of a drop-down board.
constexpr float COLUMN_GAP = 4;

/// Taken when a scene first asks, and kept for that scene: a table laid out for one form keeps it until the next scene,
/// which takes the window's ratio anew.
struct Ratio
{
    std::optional<float> value;
    bool watchesScenes = false;
};

PerEngine<Ratio> s_screenRatio;

const Zones& Device() { return IsSmartPhone() ? Smartphone : Tablet; }

const NeighborGrid& Neighbor()
{
    return screenRatio() > NeighborReferenceRatio ? LargeNeighborBoard : LiteNeighborBoard;
}

/// The share of the screen's width that a grid of mini cards takes, given its share of the player zone's height.
float GridWidth(int p_columns, int p_rows, float p_height)
{
    return MiniCardViewRatio * float(p_columns) / float(p_rows) * p_height * PlayerZoneAnchorMaxY / screenRatio();
}

void SetNeighborBoardAnchors(Node& p_neighbor, const Node& p_playerBoard, bool p_isLeft)
{
    const float wanted = GridWidth(NeighborBoardColumnsCount(), NeighborBoardCardsPerColumns(),
                                   NeighborBoardAnchorMaxY() - NeighborBoardAnchorMinY());
    const float room = p_isLeft ? p_playerBoard.AnchorMin().x : 1 - p_playerBoard.AnchorMax().x;
    const float center = (p_isLeft ? 0 : p_playerBoard.AnchorMax().x) + room / 2;
    const float half = std::min(wanted, 0.95f * room) / 2;
    p_neighbor.Anchors({center - half, NeighborBoardAnchorMinY()}, {center + half, NeighborBoardAnchorMaxY()});
}

/// In heights of the opponents' band.
float OpponentBoardDrop() { return OpponentZoneMinY * (1 - NeighborBoardAnchorMinY()) / (1 - OpponentZoneMinY); }

} // namespace

float screenRatio()
{
    if (!std::exchange(s_screenRatio->watchesScenes, true))
        Scenes().OnSceneUnloaded.Add([] { s_screenRatio->value.reset(); });
    if (!s_screenRatio->value)
        s_screenRatio->value = float(Screen::Width()) / float(Screen::Height());
    return *s_screenRatio->value;
}

bool IsSmartPhone() { return screenRatio() >= ReferenceRatio; }

int PlayerBoardColumnsCount() { return Device().boardColumns; }

int PlayerBoardCardsPerColumn() { return Device().boardCardsPerColumn; }

int NeighborBoardColumnsCount() { return Neighbor().columns; }

int NeighborBoardCardsPerColumns() { return Neighbor().cardsPerColumn; }

float NeighborBoardAnchorMinY() { return Lerp(Device().actionMaxY, Device().infosMaxY, 0.2f); }

float NeighborBoardAnchorMaxY() { return 0.985f; }

void SetPlayerActionZoneAnchors(Node& p_zone) { p_zone.Anchors({0, 0}, {1, Device().actionMaxY}); }

void SetPlayerInfosZoneAnchors(Node& p_zone) { p_zone.Anchors({0, Device().actionMaxY}, {1, Device().infosMaxY}); }

void SetPlayerBoardAnchors(Node& p_board)
{
    const Zones& zones = Device();
    const float height = PlayerBoardAnchorMaxY - zones.infosMaxY;
    const float minX = IsSmartPhone() ? 0.5f - GridWidth(zones.boardColumns, zones.boardCardsPerColumn, height) / 2
                                      : TabletPlayerBoardAnchorMinX;
    p_board.Anchors({minX, zones.infosMaxY}, {1 - minX, PlayerBoardAnchorMaxY});
}

void SetLeftNeighborBoardAnchors(Node& p_neighbor, const Node& p_playerBoard)
{
    SetNeighborBoardAnchors(p_neighbor, p_playerBoard, true);
}

void SetRightNeighborBoardAnchors(Node& p_neighbor, const Node& p_playerBoard)
{
    SetNeighborBoardAnchors(p_neighbor, p_playerBoard, false);
}

float GetOpponentBoardHeight(const Node& p_opponent) { return OpponentBoardDrop() * p_opponent.Size().y; }

void SetupOpponentBoard(OpponentView& p_opponentView, int p_playerCount, int p_nbColumns)
{
    const auto mask = ScreenParts::GetLeftRightPartsFromMask(p_opponentView.screenParts());
    const auto own = ScreenParts::GetLeftRightPartsForPlayer(p_opponentView.m_opponentOrder, p_playerCount);
    const float ownCount = float(own.left - own.right + 1);
    // Each side reaches as far as the mask does: a mask pushed in by the screen's edge is not centred on the opponent.
    const float toLeft = float(mask.left - own.left) / ownCount;
    const float toRight = float(own.right - mask.right) / ownCount;
    const float pivotX = (toLeft > 0) == (toRight > 0) ? 0.5f : toLeft > 0 ? 1 : 0;

    Node& board = p_opponentView.boardView().node();
    board.SetPivot({pivotX, 1}).Anchors({-toLeft, -OpponentBoardDrop()}, {1 + toRight, 0});
    if (auto* grid = board.GetInChildren<GridLayoutGroup>())
    {
        grid->SetConstraintCount(p_nbColumns);
        grid->SetCellSize({board.Size().x / float(p_nbColumns) - COLUMN_GAP, ScreenParts::FixedHorizontalCardHeight});
    }
}

} // namespace tg::ScreenType
