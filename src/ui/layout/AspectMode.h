#pragma once

#include "platform/engine/core/Geometry.h"

namespace tg
{

enum class AspectMode
{
    /// Stretched.
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent
};

/// The scale that lays a sprite into its parent. The sprite must have a width and a height.
constexpr Vec2 AspectScale(AspectMode p_mode, Vec2 p_parent, Vec2 p_sprite)
{
    const Vec2 stretch{p_parent.x / p_sprite.x, p_parent.y / p_sprite.y};
    switch (p_mode)
    {
    case AspectMode::None: break;
    case AspectMode::WidthControlsHeight: return Vec2{1, 1} * stretch.x;
    case AspectMode::HeightControlsWidth: return Vec2{1, 1} * stretch.y;
    case AspectMode::FitInParent: return Vec2{1, 1} * std::min(stretch.x, stretch.y);
    case AspectMode::EnvelopeParent: return Vec2{1, 1} * std::max(stretch.x, stretch.y);
    }
    return stretch;
}

} // namespace tg
