/*
 * Names the game modes, one of which LocalSettings remembers as the last chosen.
 */
#pragma once

#include "platform/engine/core/Enum.h"

namespace tg
{

TG_ENUM(GameMode, Online, Local, Tutorial, Custom);

} // namespace tg
