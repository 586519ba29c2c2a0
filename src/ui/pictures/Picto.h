#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/draw/Sprite.h"

namespace tg
{

/// One pictogram of a power.
struct Picto
{
    SpritePtr Sprite;
    /// The number shown with it.
    int Value = 0;
    Color ColorValue = Color::Black();
};

} // namespace tg
