#include "platform/engine/draw/Painter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Mask.h"
#include "platform/engine/draw/Renderer.h"
#include "platform/engine/draw/Typesetter.h"

namespace tg
{
namespace
{

constexpr Color32 OPAQUE_WHITE{255, 255, 255, 255};
/// Text may reach beyond its node's rectangle.
constexpr Edges CULLING_MARGIN = Edges::All(-60);

/// Leaving out blending saves more than the extra batch costs only on large areas.
constexpr float MIN_UNBLENDED_PIXELS = 300 * 300;

/// From fractions of a region, y up, to fractions of its texture, whose rows run downwards.
Vec2 TexturePoint(const TextureRegion& p_region, Vec2 p_uv)
{
    return p_region.uv.min + p_region.uv.Size() * Vec2{std::clamp(p_uv.x, 0.f, 1.f), std::clamp(1 - p_uv.y, 0.f, 1.f)};
}

std::array<Graphics::Vertex, 4> Corners(const Painter::Brush& p_brush, const Affine& p_toPixels, const Rect& p_rect,
                                        const Rect& p_uv)
{
    const Vec2 low = TexturePoint(p_brush.region, p_uv.min);
    const Vec2 high = TexturePoint(p_brush.region, p_uv.max);
    return {{{p_toPixels.Apply({p_rect.min.x, p_rect.max.y}), p_brush.color, {low.x, high.y}},
             {p_toPixels.Apply(p_rect.max), p_brush.color, high},
             {p_toPixels.Apply({p_rect.max.x, p_rect.min.y}), p_brush.color, {high.x, low.y}},
             {p_toPixels.Apply(p_rect.min), p_brush.color, low}}};
}

} // namespace

void Painter::DrawScene(Vec2 p_pixelSize, int p_belowLayer)
{
    const Vec2 canvas = Scenes().Canvas().Size();
    m_worldToPixels = {{p_pixelSize.x / canvas.x, 0}, {0, -p_pixelSize.y / canvas.y}, {0, p_pixelSize.y}};
    m_clip = {};
    m_textures.ForgetUnused();
    if (m_atlas.Recycle() || !m_white.texture)
    {
        m_textures.ForgetAtlasRegions();
        m_glyphs.Clear();
        m_white = m_atlas.Store(Bitmap(1, 1, OPAQUE_WHITE));
    }

    auto entries = DrawList::Collect(Visual::Role::Renderer);
    std::erase_if(entries, [&](const auto& p_entry) { return p_entry.state.sorting.layer >= p_belowLayer; });
    for (const auto& entry : std::span(entries).subspan(FirstUncovered(entries)))
        Draw(entry);
    SetMask(nullptr);
    Flush();
}

std::size_t Painter::FirstUncovered(std::span<const DrawList::Entry> p_entries)
{
    const Rect screen = Edges::All(0.1f).Shrink(Scenes().Canvas().WorldRect());
    for (std::size_t i = p_entries.size(); i-- > 0;)
    {
        const auto& [visual, state] = p_entries[i];
        const Node& node = visual->node();
        if (state.alpha >= 1 && !state.mask &&
            node.WorldRect().Intersection(state.clip).Intersection(screen) == screen &&
            node.LocalToWorld().xAxis.y == 0 && static_cast<const Renderer*>(visual)->IsOpaque(*this))
            return i;
    }
    return 0;
}

void Painter::Draw(const DrawList::Entry& p_entry)
{
    const auto& renderer = static_cast<const Renderer&>(*p_entry.visual);
    const Affine& toWorld = renderer.node().LocalToWorld();
    if (renderer.m_color.a <= 0 || !std::isnormal(toWorld.Determinant()) ||
        CULLING_MARGIN.Shrink(renderer.node().WorldRect()).Intersection(p_entry.state.clip).IsEmpty())
        return;
    SetMask(p_entry.state.mask);
    SetClip(p_entry.state.clip);
    m_state = p_entry.state;
    m_toPixels = m_worldToPixels * toWorld;
    renderer.Draw(*this);
}

void Painter::SetClip(const Rect& p_world)
{
    if (std::exchange(m_clip, p_world) == p_world)
        return;
    Flush();
    m_graphics.SetClip(
        {m_worldToPixels.Apply({p_world.min.x, p_world.max.y}), m_worldToPixels.Apply({p_world.max.x, p_world.min.y})});
}

void Painter::SetMask(const Mask* p_mask)
{
    if (p_mask == m_mask)
        return;
    Flush();
    if (m_mask)
    {
        const Node& node = m_mask->node();
        const TextureRegion shape =
            m_textures.Get(m_mask->m_sprite, node.WorldRect().Size() * m_worldToPixels.xAxis.x, false);
        m_graphics.EndMask(shape.texture, Corners({shape, OPAQUE_WHITE}, m_worldToPixels * node.LocalToWorld(),
                                                  node.LocalRect(), {{0, 0}, {1, 1}}));
    }
    if (p_mask)
        m_graphics.BeginMask();
    m_mask = p_mask;
    m_clip = {};
}

Painter::Brush Painter::Plain(Color p_color) const
{
    if (m_state.grey)
        p_color.r = p_color.g = p_color.b = 0.3f * p_color.r + 0.59f * p_color.g + 0.11f * p_color.b;
    const float alpha = std::min(p_color.a, 1.f) * m_state.alpha;
    return {m_white, Color32::From((p_color * alpha).WithAlpha(alpha)), alpha >= 1};
}

std::optional<Painter::Brush> Painter::Textured(const SpritePtr& p_sprite, Vec2 p_shownSize, Color p_tint, bool p_grey)
{
    Brush brush = Plain(p_tint);
    brush.region = m_textures.Get(p_sprite, p_shownSize * PixelScale(), p_grey || m_state.grey);
    brush.opaque = brush.opaque && IsOpaque(p_sprite);
    return brush.region.texture ? std::optional(brush) : std::nullopt;
}

void Painter::Quad(const Brush& p_brush, const Rect& p_rect, const Rect& p_uv)
{
    if (!p_rect.IsEmpty())
        PushQuad(p_brush, m_toPixels, p_rect, p_uv);
}

void Painter::RoundedQuad(const Brush& p_brush, const Rect& p_rect, const Rect& p_uv, float p_radius)
{
    const float halfPixel = 0.5f / PixelScale().x;
    const float radius = std::min({std::max(p_radius, halfPixel), p_rect.Width() / 2, p_rect.Height() / 2});
    const int segments = std::clamp(int(std::sqrt(radius / halfPixel) * 1.5f), 1, 24);
    const Rect hubs = Edges::All(radius).Shrink(p_rect);
    const auto push = [&](Vec2 p_point, Color32 p_color) {
        const Vec2 fraction{(p_point.x - p_rect.min.x) / p_rect.Width(), (p_point.y - p_rect.min.y) / p_rect.Height()};
        const Vec2 uv = p_uv.min + p_uv.Size() * fraction;
        m_vertices.push_back({m_toPixels.Apply(p_point), p_color, TexturePoint(p_brush.region, uv)});
    };

    // A fan from the centre, inside a rim one pixel wide that fades to nothing.
    const int centre = Begin(p_brush.region.texture, false);
    push(p_rect.Center(), p_brush.color);
    const Vec2 corners[] = {hubs.max, {hubs.min.x, hubs.max.y}, hubs.min, {hubs.max.x, hubs.min.y}};
    for (int corner = 0; corner < 4; ++corner)
    {
        for (int step = 0; step <= segments; ++step)
        {
            const float angle = (float(corner) + float(step) / float(segments)) * std::numbers::pi_v<float> / 2;
            const Vec2 outward{std::cos(angle), std::sin(angle)};
            push(corners[corner] + outward * (radius - halfPixel), p_brush.color);
            push(corners[corner] + outward * (radius + halfPixel), {0, 0, 0, 0});
        }
    }
    for (int i = 0, count = 4 * (segments + 1); i < count; ++i)
    {
        const int from = centre + 1 + 2 * i;
        const int to = centre + 1 + 2 * ((i + 1) % count);
        m_indices.insert(m_indices.end(), {centre, from, to, from, from + 1, to + 1, from, to + 1, to});
    }
}

void Painter::Glyphs(const TextBlock& p_block, Vec2 p_origin, Color p_color, float p_outline, bool p_zooming)
{
    constexpr float STEPS = GlyphCache::STEPS;
    const Vec2 scale = PixelScale();
    const bool undistorted =
        IsUpright() && m_toPixels.xAxis.x > 0 && std::abs(scale.x + m_toPixels.yAxis.y) < 0.01f * scale.x;
    for (const TextBlock::Glyph& placed : p_block.glyphs)
    {
        const float shownSize = placed.size * std::max(scale.x, scale.y);
        if (placed.code <= U' ' || !(shownSize >= 1))
            continue;
        const bool exact = undistorted && !p_zooming && shownSize <= GlyphCache::MAX_PIXEL_SIZE;
        const float size =
            exact ? shownSize
                  : std::min<float>(std::exp2(std::ceil(std::log2(shownSize) * 2) / 2), GlyphCache::MAX_PIXEL_SIZE);

        // From the glyph's own pixels, y down, to those of the screen.
        Affine toPixels{.origin = m_toPixels.Apply(p_origin + placed.pen)};
        int phase = 0;
        if (exact)
        {
            const float x = std::round(toPixels.origin.x * STEPS) / STEPS;
            toPixels.origin = {std::floor(x), std::round(toPixels.origin.y)};
            phase = int((x - toPixels.origin.x) * STEPS);
        }
        else
        {
            toPixels.xAxis = m_toPixels.xAxis * (placed.size / size);
            toPixels.yAxis = m_toPixels.yAxis * (-placed.size / size);
        }

        const auto& glyph = m_glyphs.Get({placed.face, placed.code, int(std::lround(size * STEPS)),
                                          int(std::lround(size * p_outline * STEPS)), phase});
        if (!glyph.region.texture)
            continue;
        const Color color =
            placed.color && p_outline == 0 ? placed.color->WithAlpha(placed.color->a * p_color.a) : p_color;
        PushQuad({glyph.region, Plain(color).color}, toPixels, glyph.pixels, {{0, 1}, {1, 0}});
    }
}

Bitmap Painter::ReadBack()
{
    Flush();
    return m_graphics.ReadPixels();
}

int Painter::Begin(const Texture* p_texture, bool p_opaque)
{
    if (p_texture != m_batchTexture || p_opaque != m_batchOpaque)
        Flush();
    m_batchTexture = p_texture;
    m_batchOpaque = p_opaque;
    return int(m_vertices.size());
}

void Painter::PushQuad(const Brush& p_brush, const Affine& p_toPixels, const Rect& p_rect, const Rect& p_uv)
{
    const bool large = std::abs(p_toPixels.Determinant()) * p_rect.Width() * p_rect.Height() > MIN_UNBLENDED_PIXELS;
    // The same goes for sampling a plain colour from the atlas.
    const bool untextured = large && p_brush.region.texture == m_white.texture && p_brush.region.uv == m_white.uv;
    const int first = Begin(untextured ? nullptr : p_brush.region.texture, large && p_brush.opaque);
    const auto corners = Corners(p_brush, p_toPixels, p_rect, p_uv);
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::Flush()
{
    if (!m_indices.empty())
        m_graphics.DrawTriangles(m_batchTexture, m_vertices, m_indices, m_batchOpaque);
    m_vertices.clear();
    m_indices.clear();
}

} // namespace tg
