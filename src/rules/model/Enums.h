#pragma once

#include "platform/engine/core/Enum.h"
#include "services/settings/GameMode.h"

namespace tg
{

/// `CHIEFTAINS` is the draft that comes before age I.
TG_ENUM(AgeType, NOT_INIT = -1, CHIEFTAINS = 0, AGE_1, AGE_2, AGE_3);

TG_FLAGS(GameExtension, Standard = 1, Chieftains = 2, Harbors = 4, MonumentPack = 8);

/// `IA` is a computer player.
TG_ENUM(PlayerType, Undefined, Human, IA);

/// Also the index into a player's scores.
TG_ENUM(ScoreTheme, None, Military, Money, Monument, Civil, Commerce, Guilds, Scientist, Chieftains, Harbors, Total);

/// Whom a power, a purchase or a gold movement concerns. `TG_Range{}` is nobody.
TG_ENUM(TG_Range, Self = 1, LeftNeighbour, RightNeighbour, BothNeightbours, BothNeightboursAndSelf, OtherPeople,
        Attacker, Bank, Discard);

} // namespace tg
