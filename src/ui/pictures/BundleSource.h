/*
 * Names the sources that `AutoLoadImage` and `ImageProxy` choose a picture by.
 */
#pragma once

#include "platform/engine/core/Enum.h"

namespace tg
{

TG_ENUM(BundleSource, IngameUI, Element, ChieftainsUI, Powers, Gameroom, GeneralUI, HomeUI, TutoStandardUI, Avatar);

} // namespace tg
