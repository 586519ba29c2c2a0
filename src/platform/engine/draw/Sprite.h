#pragma once

#include "platform/engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace tg
{

struct Bitmap;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A length for each side of a rectangle.
struct Edges
{
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Edges All(float p_length) { return {p_length, p_length, p_length, p_length}; }
    bool operator==(const Edges&) const = default;
    constexpr Vec2 Total() const { return {left + right, bottom + top}; }
    constexpr Rect Shrink(const Rect& p_rect) const
    {
        return {p_rect.min + Vec2{left, bottom}, p_rect.max - Vec2{right, top}};
    }
};

/// A picture with its natural size in canvas units. Its pixels are not read until it is drawn.
class Sprite
{
public:
    using Loader = std::function<Bitmap()>;

    Sprite(std::string p_name, Vec2 p_size, Edges p_border = {}, Loader p_loader = {});
    static SpritePtr FromBitmap(std::string p_name, Bitmap p_bitmap);

    const std::string& name() const { return m_name; }
    Vec2 Size() const { return m_size; }
    float AspectRatio() const { return m_size.y > 0 ? m_size.x / m_size.y : 1; }
    /// The rim that keeps its size when the sprite is sliced.
    const Edges& Border() const { return m_border; }
    /// Empty when the picture cannot be read.
    Bitmap LoadPixels() const;

private:
    std::string m_name;
    Vec2 m_size;
    Edges m_border;
    Loader m_loader;
};

} // namespace tg
