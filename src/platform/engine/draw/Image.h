#pragma once

#include "platform/engine/draw/Renderer.h"
#include "platform/engine/draw/Sprite.h"

namespace tg
{

/// A sprite, tinted by the renderer's colour.
class Image : public Renderer
{
public:
    enum class Mode
    {
        /// Sliced when the sprite has a border, else stretched.
        Auto,
        Stretch,
        /// The border keeps its size and the middle stretches.
        Sliced,
        Tiled,
        /// Whole and undistorted, inside the rectangle.
        Fit,
        /// Undistorted, cropped to fill the rectangle.
        Cover
    };

    explicit Image(SpritePtr p_sprite = {}, Mode p_mode = Mode::Auto) : m_sprite(std::move(p_sprite)), m_mode(p_mode) {}

    void Draw(Painter& p_painter) const override;
    bool IsOpaque(Painter& p_painter) const override;

    /// Without one, nothing is drawn unless `m_solid` is set.
    SpritePtr m_sprite;
    Mode m_mode;
    /// A plain colour stands in for a missing sprite.
    bool m_solid = false;
    bool m_grey = false;
    /// Adds light instead of covering.
    bool m_additive = false;
    /// The part of the sprite that `Stretch`, `Fit` and `Cover` show, as fractions with y up.
    Rect m_crop{{0, 0}, {1, 1}};
    /// The point that `Fit` and `Cover` keep in place.
    Vec2 m_focus{0.5f, 0.5f};
    /// Shifts a tiled sprite, in tiles.
    Vec2 m_tileOffset;
    /// Scales the border of a sliced sprite and the tiles of a tiled one.
    float m_detailScale = 1;
    /// Rounds an image that is neither sliced nor tiled; at most half the shorter side counts.
    float m_cornerRadius = 0;
};

} // namespace tg
