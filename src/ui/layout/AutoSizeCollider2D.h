#pragma once

#include "platform/engine/input/HitArea.h"

namespace tg
{

/// A hit area always has its node's size, and heeds the masks above it.
using AutoSizeCollider2D = HitArea;
using AutoSizeMaskedCollider2D = HitArea;

} // namespace tg
