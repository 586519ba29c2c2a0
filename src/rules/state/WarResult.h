/*
 * Decides how a war ends for the first of two players. Diplomacy on either side rules the war out
 * before shields are compared.
 */
#pragma once

#include "rules/model/Enums.h"

namespace tg
{

TG_ENUM(WarResultType, WIN, DRAW, LOOSE, IMPOSSIBLE);

/// A player's military standing just before the wars of an age.
struct SnapWarTokens
{
    bool operator==(const SnapWarTokens&) const = default;

    AgeType Age{};
    int Shields = 0;
    int Diplomacy = 0;
    // GetWarResult doesn't read this, but operator== does.
    bool ReflectDefeatToken = false;
};

constexpr WarResultType GetWarResult(int p_selfShields, int p_opponentShields)
{
    if (p_selfShields == p_opponentShields)
        return WarResultType::DRAW;
    return p_selfShields > p_opponentShields ? WarResultType::WIN : WarResultType::LOOSE;
}

constexpr WarResultType GetWarResult(const SnapWarTokens& p_self, const SnapWarTokens& p_opponent)
{
    // Has to come first: 5 shields against 0 is still IMPOSSIBLE once either side has Diplomacy 1.
    if (p_self.Diplomacy > 0 || p_opponent.Diplomacy > 0)
        return WarResultType::IMPOSSIBLE;
    return GetWarResult(p_self.Shields, p_opponent.Shields);
}

} // namespace tg
