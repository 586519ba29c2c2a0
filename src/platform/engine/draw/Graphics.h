#pragma once

#include "platform/engine/core/Geometry.h"
#include "platform/engine/draw/Bitmap.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

namespace tg
{

class Texture
{
public:
    virtual ~Texture() = default;
    virtual void Write(int p_x, int p_y, const Bitmap& p_pixels) = 0;

    /// Tells textures apart, also one that has taken the place in memory of another.
    const std::uint64_t serial = ++s_count;

private:
    static inline std::atomic<std::uint64_t> s_count;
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
    /// A texture of the canvas's size to draw on, its pixels undefined until then; null if there is no way. Drawn from,
    /// it is not filtered.
    virtual std::unique_ptr<Texture> CreateTarget() = 0;
    /// What is drawn from here on goes to this texture from `CreateTarget`, or to the canvas for null. Lifts the clip.
    virtual void SetTarget(const Texture* p_target) = 0;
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
