#pragma once

#include "platform/engine/scene/Node.h"

#include <cstdint>

namespace tg
{

/// The opponents' band as vertical strips, numbered from the right edge of the screen. Bit i of a mask is strip i.
namespace ScreenParts
{

constexpr int ScreenPartCount = 60;
/// A row of a drop-down board.
constexpr float FixedHorizontalCardHeight = 40;
/// What a drop-down board takes besides its rows: the sheet's padding and the chevron that closes it.
constexpr float OpponentSheetChrome = 34;

/// Both ends included; `left` is the higher.
struct Range
{
    bool operator==(const Range&) const = default;

    int left = 0;
    int right = 0;
};

struct BoardShape
{
    std::uint64_t mask = 0;
    int nbColumns = 0;
};

int PerPlayerScreenPartsCount(int p_playerCount);
int MaskScreenPartsCount(std::uint64_t p_mask);
/// The ends of the lowest run of strips.
Range GetLeftRightPartsFromMask(std::uint64_t p_mask);
/// Opponent 1 is the left-most.
Range GetLeftRightPartsForPlayer(int p_opponentNumber, int p_playerCount);
/// The strips that a drop-down board needs for that many cards. Empty with fewer than three players.
BoardShape GetMask(int p_playerCount, int p_nbCards, int p_opponentNumber, const Node& p_opponent);

} // namespace ScreenParts

} // namespace tg
