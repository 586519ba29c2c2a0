#pragma once

#include "platform/engine/core/Object.h"

namespace tg
{

class TG_Player;

/// A player's final rank, from 1.
struct PlayerPosition
{
    Ref<TG_Player> Player;
    int Position = 0;
};

} // namespace tg
