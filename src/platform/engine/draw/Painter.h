#pragma once

#include "platform/engine/draw/DrawList.h"
#include "platform/engine/draw/GlyphCache.h"
#include "platform/engine/draw/TextureCache.h"

namespace tg
{

struct TextBlock;

/// Turns the tree into batches of triangles. Renderers call it in their node's local coordinates.
class Painter
{
public:
    struct Brush
    {
        TextureRegion region;
        Color32 color;
        bool opaque = false;
    };

    explicit Painter(Graphics& p_graphics)
        : m_graphics(p_graphics), m_atlas(p_graphics), m_textures(p_graphics, m_atlas), m_glyphs(m_atlas)
    {
    }

    void DrawScene(Vec2 p_pixelSize, int p_belowLayer = SortingLayer::Count);

    Brush Plain(Color p_color) const;
    /// `p_shownSize` is the local size of the whole sprite. Nothing for a picture that cannot be read.
    std::optional<Brush> Textured(const SpritePtr& p_sprite, Vec2 p_shownSize, Color p_tint, bool p_grey = false);
    bool IsOpaque(const SpritePtr& p_sprite) { return m_textures.IsOpaque(p_sprite); }
    bool IsHollow(const SpritePtr& p_sprite) { return m_textures.IsHollow(p_sprite); }

    /// `p_uv` is in fractions of the texture, y up.
    void Quad(const Brush& p_brush, const Rect& p_rect, const Rect& p_uv = {{0, 0}, {1, 1}});
    /// Has smooth edges, also when turned.
    void RoundedQuad(const Brush& p_brush, const Rect& p_rect, const Rect& p_uv, float p_radius);
    /// Glyphs without a colour of their own take `p_color`. `p_outline`, in font sizes, draws their outlines instead.
    /// While `p_zooming` they are stretched from a few sizes, which spares making them anew in every frame.
    void Glyphs(const TextBlock& p_block, Vec2 p_origin, Color p_color, float p_outline, bool p_zooming);

    /// Pixels to a local unit, along each local axis.
    Vec2 PixelScale() const { return {m_toPixels.xAxis.Length(), m_toPixels.yAxis.Length()}; }
    bool IsUpright() const { return m_toPixels.xAxis.y == 0 && m_toPixels.yAxis.x == 0; }
    /// All that has been drawn so far.
    Bitmap ReadBack();

private:
    std::size_t FirstUncovered(std::span<const DrawList::Entry> p_entries);
    void Draw(const DrawList::Entry& p_entry);
    void SetClip(const Rect& p_world);
    void SetMask(const Mask* p_mask);
    /// Answers the index of the next vertex.
    int Begin(const Texture* p_texture, bool p_opaque);
    void PushQuad(const Brush& p_brush, const Affine& p_toPixels, const Rect& p_rect, const Rect& p_uv);
    void Flush();

    Graphics& m_graphics;
    Atlas m_atlas;
    TextureCache m_textures;
    GlyphCache m_glyphs;
    /// Lets plain colours share the atlas's batches.
    TextureRegion m_white;

    Affine m_worldToPixels;
    Affine m_toPixels;
    DrawState m_state;
    Rect m_clip;
    const Mask* m_mask = nullptr;

    std::vector<Graphics::Vertex> m_vertices;
    std::vector<int> m_indices;
    const Texture* m_batchTexture = nullptr;
    bool m_batchOpaque = false;
};

} // namespace tg
