/*
 * Works out which vertical strips of the opponents' band a player's area or drop-down board
 * covers. GetMask starts from the opponent's own strips, widens them evenly for the columns
 * needed, slides the result back onto the screen and turns it into bits.
 */
#include "views/table/ScreenParts.h"

#include "views/table/ScreenType.h"

#include <bit>

namespace tg::ScreenParts
{

namespace
{

/// The fewest strips that a column of a drop-down board gets.
constexpr int MinPartPerCol = 10;
constexpr int LAST_PART = ScreenPartCount - 1;

constexpr std::uint64_t ToMask(Range p_range)
{
    std::uint64_t mask = 0;
    for (int part = std::max(p_range.right, 0); part <= std::min(p_range.left, LAST_PART); ++part)
        mask |= std::uint64_t{1} << part;
    return mask;
}

constexpr std::uint64_t WHOLE_SCREEN = ToMask({LAST_PART, 0});

} // namespace

int PerPlayerScreenPartsCount(int p_playerCount)
{
    return p_playerCount > 1 ? ScreenPartCount / (p_playerCount - 1) : 0;
}

int MaskScreenPartsCount(std::uint64_t p_mask) { return std::popcount(p_mask & WHOLE_SCREEN); }

Range GetLeftRightPartsFromMask(std::uint64_t p_mask)
{
    p_mask &= WHOLE_SCREEN;
    // The {} returned here equals the range of strip 0 alone. An empty mask has to leave now,
    // since the shift below would be by 64.
    if (p_mask == 0)
        return {};
    const int right = std::countr_zero(p_mask);
    return {right + std::countr_one(p_mask >> right) - 1, right};
}

// With 4 players each opponent has 20 strips: opponent 1 gets {59, 40} and opponent 3 gets {19,
// 0}.
Range GetLeftRightPartsForPlayer(int p_opponentNumber, int p_playerCount)
{
    const int count = PerPlayerScreenPartsCount(p_playerCount);
    const int end = (p_playerCount - p_opponentNumber) * count;
    return {end - 1, end - count};
}

BoardShape GetMask(int p_playerCount, int p_nbCards, int p_opponentNumber, const Node& p_opponent)
{
    if (p_playerCount < 3)
        return {};
    const Range own = GetLeftRightPartsForPlayer(p_opponentNumber, p_playerCount);
    const float room = ScreenType::GetOpponentBoardHeight(p_opponent) - OpponentSheetChrome;
    const int rows = std::max(1, int(room / FixedHorizontalCardHeight));
    // Rounded up: 10 cards in 4 rows take 3 columns.
    const int columns = std::max(1, (p_nbCards + rows - 1) / rows);
    if (columns == 1)
        return {ToMask(own), 1};

    const int ownCount = PerPlayerScreenPartsCount(p_playerCount);
    // For opponent 1 among 4 players, with 3 columns: 3 * 10 strips against 20 give half = 5, so
    // {59, 40} widens to {64, 35}, and push = -5 brings it to {59, 30}.
    const int half = (columns * std::max(ownCount / columns, MinPartPerCol) - ownCount) / 2;
    const Range wanted{own.left + half, own.right - half};
    const int push = wanted.left > LAST_PART ? LAST_PART - wanted.left : std::max(-wanted.right, 0);
    return {ToMask({wanted.left + push, wanted.right + push}), columns};
}

} // namespace tg::ScreenParts
