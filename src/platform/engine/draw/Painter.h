#pragma once

#include "platform/engine/draw/DrawList.h"
#include "platform/engine/draw/GlyphCache.h"
#include "platform/engine/draw/TextureCache.h"

#include <functional>

namespace tg
{

struct TextBlock;

/// Turns the tree into batches of triangles. Renderers call it in their node's local coordinates.
///
/// A frame is recorded, each renderer's triangles apart, before it is drawn. The painter keeps the last frame in a
/// texture, and draws anew only where the recording differs from the last one; the canvas then takes a copy. Software
/// OpenGL, which spends most of a frame filling pixels, thus fills most of them once a frame rather than several
/// times. While frames change much of the screen one after the other, they are drawn straight to the canvas, and so
/// is a frame that reads pixels back or has a mask of a shape.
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

    /// Layers from `p_belowLayer` up are left out, and such a partial frame neither uses nor changes the kept one.
    /// `p_begin` readies the canvas just before the first pixel is drawn. With `p_skipUnchanged`, a whole frame that
    /// would draw the same as the kept one draws nothing and answers false: the screen still shows it.
    bool DrawScene(Vec2 p_pixelSize, int p_belowLayer = SortingLayer::Count, const std::function<void()>& p_begin = {},
                   bool p_skipUnchanged = false);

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
    /// All that has been drawn so far. The rest of the frame is then drawn straight to the canvas.
    Bitmap ReadBack();

    /// For when the backend has lost the pixels of the textures drawn on: the next frame is drawn whole.
    void ForgetKept() { m_kept = false; }
    /// The share of the canvas that the last whole frame filled anew: 1 when it was drawn whole.
    float RedrawnShare() const { return m_redrawn; }
    /// What changed in the last whole frame, if anything did, was only ambient motion.
    bool ChangedOnlyAmbient() const { return m_ambientOnly; }

private:
    /// Triangles of one texture, in the recording's arrays.
    struct Run
    {
        const Texture* texture;
        /// That of the texture, which a later frame compares when the texture may be gone.
        std::uint64_t serial;
        bool opaque;
        int firstVertex;
        int endVertex;
        int firstIndex;
        int endIndex;
    };

    struct MaskShape
    {
        const Mask* mask;
        TextureRegion shape;
        std::uint64_t serial;
        std::array<Graphics::Vertex, 4> corners;
    };

    /// What one renderer drew. Rectangles are in whole pixels.
    struct Piece
    {
        const Visual* visual;
        Rect clip;
        /// In the recording's masks; none below 0.
        int mask;
        int firstRun;
        int endRun;
        /// All that the runs can touch.
        Rect bounds;
        /// Its renderer's, kept for when the renderer is gone.
        bool ambient = false;
    };

    struct Recording
    {
        std::vector<Graphics::Vertex> vertices;
        std::vector<int> indices;
        std::vector<Run> runs;
        std::vector<MaskShape> masks;
        std::vector<Piece> pieces;

        void Clear();
    };

    std::size_t FirstUncovered(std::span<const DrawList::Entry> p_entries);
    void Record(const DrawList::Entry& p_entry);
    void OpenPiece(const Visual& p_visual, const Rect& p_clip);
    void ClosePiece();
    int MaskIndex(const Mask* p_mask);
    /// Answers the index of the next vertex.
    int Begin(const Texture* p_texture, bool p_opaque);
    void PushQuad(const Brush& p_brush, const Affine& p_toPixels, const Rect& p_rect, const Rect& p_uv);
    void EndPush();

    /// Draws anew where the frame differs from the last, or all of it, and copies the kept frame to the canvas.
    /// False when the kept frame is already what it would draw.
    bool Present(bool p_skipUnchanged);
    /// Readies the canvas once a frame, before the first pixel goes there.
    void BeginCanvas();
    /// Where the pixels of this frame may differ from those of the last.
    std::vector<Rect> Changes();
    bool IsSame(const Piece& p_last, const Piece& p_piece) const;

    /// Draws the pieces from `p_first` on, within `p_area`, to the current target.
    void Submit(std::size_t p_first, const Rect& p_area);
    void Fill(const Rect& p_area, Color32 p_color);
    /// Where a pixel of the canvas goes on the current target.
    Vec2 Placed(Vec2 p_pixel) const;
    void UseClip(const Rect& p_clip);
    void UseMask(int p_mask);
    void Batch(const Texture* p_texture, bool p_opaque);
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
    /// In pixels.
    Rect m_canvas;

    Recording m_frame;
    /// That of the frame drawn last, whole.
    Recording m_last;
    /// The one being recorded.
    std::optional<Piece> m_piece;
    /// The frame goes straight to the canvas.
    bool m_direct = false;
    /// This frame's, until it has run.
    std::function<void()> m_begin;
    /// The pieces already on the canvas.
    std::size_t m_submitted = 0;

    /// Holds the frame drawn last, while `m_kept`.
    std::unique_ptr<Texture> m_keeper;
    Vec2 m_keeperSize;
    bool m_kept = false;
    /// While drawing on the keeper.
    bool m_flipped = false;
    /// The last frame that was drawn whole changed much of the canvas.
    bool m_changingMuch = false;
    float m_redrawn = 1;
    bool m_ambientOnly = false;

    /// What is set on the backend; no clip while unknown.
    std::optional<Rect> m_clip;
    int m_mask = -1;
    std::vector<Graphics::Vertex> m_vertices;
    std::vector<int> m_indices;
    const Texture* m_batchTexture = nullptr;
    bool m_batchOpaque = false;
};

} // namespace tg
