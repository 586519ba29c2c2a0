#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Geometry.h"

#include <string>

namespace tg
{

/// Points of a rectangle, for alignments, anchors and pivots.
namespace Align
{
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Align

/// Lengths are canvas units.
struct TextStyle
{
    std::string font = "Body";
    float size = 30;
    /// When above 0, the text shrinks as far as this to fit its rectangle.
    float minSize = 0;
    bool bold = false;
    bool italic = false;
    Vec2 align = Align::Center;
    bool wrap = true;
    /// A text that still does not fit is cut short with an ellipsis, instead of overflowing.
    bool ellipsis = false;
    /// From baseline to baseline, in font sizes.
    float lineHeight = 1.2f;
    /// In font sizes.
    float outline = 0;
    Color outlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

} // namespace tg
