#pragma once

#include "platform/engine/core/Geometry.h"
#include "platform/engine/draw/Bitmap.h"

#include <memory>
#include <span>

namespace tg
{

class Texture
{
public:
    virtual ~Texture() = default;
    virtual void Write(int p_x, int p_y, const Bitmap& p_pixels) = 0;
};

/// The backend's drawing operations. Positions are pixels from the canvas's top left; colours are premultiplied.
class Graphics
{
public:
    struct Vertex
    {
        Vec2 position;
        Color32 color;
        Vec2 uv;
    };

    virtual ~Graphics() = default;

    /// Its pixels are undefined until they are written.
    virtual std::unique_ptr<Texture> CreateTexture(int p_width, int p_height) = 0;
    /// Blending may be left out of what is `p_opaque`.
    virtual void DrawTriangles(const Texture* p_texture, std::span<const Vertex> p_vertices,
                               std::span<const int> p_indices, bool p_opaque) = 0;
    virtual void SetClip(const Rect& p_pixels) = 0;

    /// What is drawn from here on is held back...
    virtual void BeginMask() = 0;
    /// ...and shown where the texture, laid on this quadrilateral, is opaque.
    virtual void EndMask(const Texture* p_mask, std::span<const Vertex, 4> p_corners) = 0;

    /// All that has been drawn so far.
    virtual Bitmap ReadPixels() = 0;
};

} // namespace tg
