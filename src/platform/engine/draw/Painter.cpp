/*
 * Records what the renderers draw as pieces made of runs of triangles, then sends these to the
 * backend in batches. `DrawScene` collects the entries, lets each renderer draw between
 * `OpenPiece` and `ClosePiece`, and compares the recording with that of the last whole frame.
 * `Present` uses the comparison to redraw only changed areas of a kept texture and copy that to
 * the canvas. Masks, partial scenes and `ReadBack` go straight to the canvas instead. Texture,
 * clip and mask are shared state of the batch: whatever changes one must first flush the triangles
 * gathered under the old one.
 */
#include "platform/engine/draw/Painter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Mask.h"
#include "platform/engine/draw/Renderer.h"
#include "platform/engine/draw/Typesetter.h"

#include <cstring>
#include <unordered_map>

namespace tg
{
namespace
{

constexpr Color32 OPAQUE_WHITE{255, 255, 255, 255};
constexpr Color32 OPAQUE_BLACK{0, 0, 0, 255};
/// Text may reach beyond its node's rectangle.
constexpr Edges CULLING_MARGIN = Edges::All(-60);

/// Leaving out blending saves more than the extra batch costs only on large areas.
constexpr float MIN_UNBLENDED_PIXELS = 300 * 300;

/// Beyond this share of the canvas, drawing the changes and copying the frame costs more than drawing it all again.
constexpr float MAX_CHANGED_SHARE = 0.5f;
/// Areas drawn anew apart; beyond them, the nearest are merged.
constexpr std::size_t MAX_CHANGED_AREAS = 8;
/// Pixels that may be drawn anew for nothing, so that two areas are drawn as one.
constexpr float MERGING_SLACK = 64 * 64;

// Padding would hold arbitrary bytes, and `IsSame` would then take equal vertices for different
// ones.
static_assert(sizeof(Graphics::Vertex) == sizeof(Vec2) * 2 + sizeof(Color32), "vertices are compared as bytes");

/// From fractions of a region, y up, to fractions of its texture, whose rows run downwards.
Vec2 TexturePoint(const TextureRegion& p_region, Vec2 p_uv)
{
    // Clamped, because a point outside the region would sample whatever lies next to it in the
    // atlas. In a region from (0.5, 0) with size 0.5, the point (0.25, 0.75) becomes (0.625,
    // 0.125).
    return p_region.uv.min + p_region.uv.Size() * Vec2{std::clamp(p_uv.x, 0.f, 1.f), std::clamp(1 - p_uv.y, 0.f, 1.f)};
}

std::array<Graphics::Vertex, 4> Corners(const Painter::Brush& p_brush, const Affine& p_toPixels, const Rect& p_rect,
                                        const Rect& p_uv)
{
    const Vec2 low = TexturePoint(p_brush.region, p_uv.min);
    const Vec2 high = TexturePoint(p_brush.region, p_uv.max);
    // Top left, top right, bottom right, bottom left as seen with y up; the index pattern 0, 1, 2,
    // 0, 2, 3 used for quads counts on this cycle.
    return {{{p_toPixels.Apply({p_rect.min.x, p_rect.max.y}), p_brush.color, {low.x, high.y}},
             {p_toPixels.Apply(p_rect.max), p_brush.color, high},
             {p_toPixels.Apply({p_rect.max.x, p_rect.min.y}), p_brush.color, {high.x, low.y}},
             {p_toPixels.Apply(p_rect.min), p_brush.color, low}}};
}

float Area(const Rect& p_rect) { return p_rect.IsEmpty() ? 0 : p_rect.Width() * p_rect.Height(); }

Rect Union(const Rect& p_one, const Rect& p_other)
{
    return {{std::min(p_one.min.x, p_other.min.x), std::min(p_one.min.y, p_other.min.y)},
            {std::max(p_one.max.x, p_other.max.x), std::max(p_one.max.y, p_other.max.y)}};
}

/// Adds an area to those that must be drawn anew, merging it with those that it overlaps or nearly meets.
void AddChange(std::vector<Rect>& p_changes, Rect p_rect)
{
    if (p_rect.IsEmpty())
        return;
    for (std::size_t i = 0; i < p_changes.size();)
    {
        // Two squares of 100 with a gap of 40 are joined: their union has 24000 pixels, against
        // 20000 plus the slack of 4096. With a gap of 41 they stay apart.
        if (Area(Union(p_changes[i], p_rect)) <= Area(p_changes[i]) + Area(p_rect) + MERGING_SLACK)
        {
            p_rect = Union(p_changes[i], p_rect);
            p_changes.erase(p_changes.begin() + std::ptrdiff_t(i));
            // The grown area may now reach some that were passed over, so the search starts again.
            i = 0;
        }
        else
        {
            ++i;
        }
    }
    p_changes.push_back(p_rect);
    if (p_changes.size() <= MAX_CHANGED_AREAS)
        return;

    // Too many: the pair whose union wastes least becomes one.
    std::size_t first = 0;
    std::size_t second = 1;
    float waste = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < p_changes.size(); ++i)
    {
        for (std::size_t j = i + 1; j < p_changes.size(); ++j)
        {
            const float extra = Area(Union(p_changes[i], p_changes[j])) - Area(p_changes[i]) - Area(p_changes[j]);
            if (extra < waste)
                std::tie(first, second, waste) = std::tuple(i, j, extra);
        }
    }
    const Rect merged = Union(p_changes[first], p_changes[second]);
    // The later one goes first, since erasing the earlier would shift its index.
    p_changes.erase(p_changes.begin() + std::ptrdiff_t(second));
    p_changes.erase(p_changes.begin() + std::ptrdiff_t(first));
    // Added like a new area, because it may now meet others. Two fewer and at most one more leave
    // the list within the limit, so this goes no deeper.
    AddChange(p_changes, merged);
}

/// Marks the values, of which those below 0 are none, that make up the longest strictly rising sequence.
std::vector<bool> LongestRise(const std::vector<int>& p_values)
{
    std::vector<int> ends; // For each length, the index of the lowest value that ends such a sequence.
    std::vector<int> previous(p_values.size(), -1);
    for (int i = 0; i < int(p_values.size()); ++i)
    {
        if (p_values[i] < 0)
            continue;
        // The lower bound keeps the rise strict: an equal value replaces an end instead of
        // lengthening the sequence. For 0, 3, -1, 1, 2 the 1 takes the place of the 3, and the
        // result marks 0, 1 and 2.
        const auto at = std::ranges::lower_bound(ends, p_values[i], {}, [&](int p_index) { return p_values[p_index]; });
        if (at != ends.begin())
            previous[i] = *std::prev(at);
        if (at == ends.end())
            ends.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> rising(p_values.size());
    // Follows the links back from the end of the longest sequence; `ends` itself may mix indices
    // of different sequences.
    for (int i = ends.empty() ? -1 : ends.back(); i >= 0; i = previous[i])
        rising[i] = true;
    return rising;
}

} // namespace

void Painter::Recording::Clear()
{
    // All five go together: pieces refer to runs and masks by index, and runs to vertices and
    // indices.
    vertices.clear();
    indices.clear();
    runs.clear();
    masks.clear();
    pieces.clear();
}

// Returns false only when the frame was the same as the last and the canvas was left alone.
// `p_begin` is called just before the first drawing on the canvas, so not at all in that case.
bool Painter::DrawScene(Vec2 p_pixelSize, int p_belowLayer, const std::function<void()>& p_begin, bool p_skipUnchanged)
{
    const Vec2 canvas = Scenes().Canvas().Size();
    // World y runs up and pixel y down: on a canvas 1080 high shown at 540 pixels, world y 1080
    // becomes 0 and 0 becomes 540.
    m_worldToPixels = {{p_pixelSize.x / canvas.x, 0}, {0, -p_pixelSize.y / canvas.y}, {0, p_pixelSize.y}};
    m_canvas = {{0, 0}, p_pixelSize};
    m_textures.ForgetUnused();
    // Must come before recording, because brushes copy their regions from the atlas into the
    // vertices.
    if (m_atlas.Recycle() || !m_white.texture)
    {
        m_textures.ForgetAtlasRegions();
        m_glyphs.Clear();
        m_white = m_atlas.Store(Bitmap(1, 1, OPAQUE_WHITE));
        // The atlas is written over: the same regions no longer hold the same pixels.
        m_last.Clear();
        m_kept = false;
    }

    auto entries = DrawList::Collect(Visual::Role::Renderer);
    std::erase_if(entries, [&](const auto& p_entry) { return p_entry.state.sorting.layer >= p_belowLayer; });
    const bool whole = p_belowLayer >= SortingLayer::Count;
    m_begin = p_begin;
    m_frame.Clear();
    // A scene without its upper layers is not what the kept frame stands for, so it is drawn
    // directly and leaves the comparison with the last whole frame alone.
    m_direct = !whole;
    m_submitted = 0;
    m_clip.reset();
    for (const auto& entry : std::span(entries).subspan(FirstUncovered(entries)))
        Record(entry);

    if (whole)
    {
        // What holds for a frame drawn in full; `Present` and `Changes` put in better values when
        // they get to compare.
        m_redrawn = 1;
        m_ambientOnly = false;
    }
    bool drawn = true;
    // Also set by `ReadBack` while recording. Then the pieces before `m_submitted` are on the
    // canvas already, and only the rest follow.
    if (m_direct)
    {
        BeginCanvas();
        Submit(m_submitted, m_canvas);
    }
    else
        drawn = Present(p_skipUnchanged);
    m_begin = {};
    if (whole)
    {
        // The kept texture has missed this frame, so it cannot serve as the base for the next
        // one's changes.
        if (m_direct)
            m_kept = false;
        std::swap(m_last, m_frame);
    }
    return drawn;
}

std::size_t Painter::FirstUncovered(std::span<const DrawList::Entry> p_entries)
{
    // A tenth of a unit less on each side, so that rounding does not rob a full-screen image of
    // its effect.
    const Rect screen = Edges::All(0.1f).Shrink(Scenes().Canvas().WorldRect());
    for (std::size_t i = p_entries.size(); i-- > 0;)
    {
        const auto& [visual, state] = p_entries[i];
        const Node& node = visual->node();
        // Searched from the front. An axis that leans rules a renderer out, because the upright
        // bounds of a turned rectangle hold more than it covers. A mask or an alpha below 1 would
        // let what is beneath show through.
        if (state.alpha >= 1 && !state.mask &&
            node.WorldRect().Intersection(state.clip).Intersection(screen) == screen &&
            node.LocalToWorld().xAxis.y == 0 && static_cast<const Renderer*>(visual)->IsOpaque(*this))
            return i;
    }
    return 0;
}

void Painter::Record(const DrawList::Entry& p_entry)
{
    const auto& renderer = static_cast<const Renderer&>(*p_entry.visual);
    const Affine& toWorld = renderer.node().LocalToWorld();
    // A determinant that is zero, tiny, infinite or not a number is left out here; it would give
    // triangles without area or positions that are no numbers.
    if (renderer.m_color.a <= 0 || !std::isnormal(toWorld.Determinant()) ||
        CULLING_MARGIN.Shrink(renderer.node().WorldRect()).Intersection(p_entry.state.clip).IsEmpty())
        return;

    const Rect& world = p_entry.state.clip;
    // The corners swap their y, since the top in the world is the smaller pixel row.
    const Vec2 low = m_worldToPixels.Apply({world.min.x, world.max.y});
    const Vec2 high = m_worldToPixels.Apply({world.max.x, world.min.y});
    const auto whole = [](float p_pixels) { return float(std::lround(p_pixels)); };
    // Whole pixels, so that neighbouring clips share an edge: 10.4 becomes 10 and 20.5 becomes 21.
    const Rect clip = Rect{{whole(low.x), whole(low.y)}, {whole(high.x), whole(high.y)}}.Intersection(m_canvas);
    if (clip.IsEmpty())
        return;

    // State and transform must be in place before `Draw`, because the brushes and all the pushing
    // methods read them.
    m_state = p_entry.state;
    m_toPixels = m_worldToPixels * toWorld;
    OpenPiece(renderer, clip);
    m_piece->ambient = renderer.m_ambient;
    renderer.Draw(*this);
    ClosePiece();
}

void Painter::OpenPiece(const Visual& p_visual, const Rect& p_clip)
{
    const int runs = int(m_frame.runs.size());
    // The range of runs is empty until `ClosePiece`, and `Begin` tells by `firstRun` whether the
    // piece has a run of its own yet.
    m_piece = Piece{.visual = &p_visual, .clip = p_clip, .mask = -1, .firstRun = runs, .endRun = runs, .bounds = {}};
}

void Painter::ClosePiece()
{
    Piece piece = *std::exchange(m_piece, std::nullopt);
    piece.endRun = int(m_frame.runs.size());
    // The renderer drew nothing, so there are no vertices to take bounds from.
    if (piece.endRun == piece.firstRun)
        return;

    const float infinity = std::numeric_limits<float>::infinity();
    Vec2 low{infinity, infinity};
    Vec2 high{-infinity, -infinity};
    // The runs of a piece follow one another without a gap, so its vertices are a single range.
    const int end = m_frame.runs[std::size_t(piece.endRun - 1)].endVertex;
    for (int i = m_frame.runs[std::size_t(piece.firstRun)].firstVertex; i < end; ++i)
    {
        const Vec2 point = m_frame.vertices[std::size_t(i)].position;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // A pixel more all round, whatever the rules by which the edges are filled.
    piece.bounds = Rect{{std::floor(low.x) - 1, std::floor(low.y) - 1}, {std::ceil(high.x) + 1, std::ceil(high.y) + 1}}
                       .Intersection(piece.clip);
    // Its runs stay in the recording, but without a piece nothing refers to them.
    if (piece.bounds.IsEmpty())
        return;
    // Asked only for pieces that are kept, so `Present` finds the list of masks empty when none is
    // in use.
    piece.mask = MaskIndex(m_state.mask);
    m_frame.pieces.push_back(piece);
}

int Painter::MaskIndex(const Mask* p_mask)
{
    if (!p_mask)
        return -1;
    auto& masks = m_frame.masks;
    // A mask has one entry per frame, however many pieces it confines; the index is good for this
    // recording only.
    for (std::size_t i = masks.size(); i-- > 0;)
        if (masks[i].mask == p_mask)
            return int(i);
    const Node& node = p_mask->node();
    const TextureRegion shape =
        m_textures.Get(p_mask->m_sprite, node.WorldRect().Size() * m_worldToPixels.xAxis.x, false);
    masks.push_back({.mask = p_mask,
                     .shape = shape,
                     .serial = shape.texture ? shape.texture->serial : 0,
                     .corners = Corners({shape, OPAQUE_WHITE}, m_worldToPixels * node.LocalToWorld(), node.LocalRect(),
                                        {{0, 0}, {1, 1}})});
    return int(masks.size()) - 1;
}

Painter::Brush Painter::Plain(Color p_color) const
{
    // The weights add up to 1, so white stays white and pure red becomes a grey of 0.3.
    if (m_state.grey)
        p_color.r = p_color.g = p_color.b = 0.3f * p_color.r + 0.59f * p_color.g + 0.11f * p_color.b;
    // Red at alpha 0.5 under a state of alpha 0.5 ends as 0.25 in both red and alpha, as
    // premultiplied colours require.
    const float alpha = std::min(p_color.a, 1.f) * m_state.alpha;
    return {m_white, Color32::From((p_color * alpha).WithAlpha(alpha)), alpha >= 1};
}

std::optional<Painter::Brush> Painter::Textured(const SpritePtr& p_sprite, Vec2 p_shownSize, Color p_tint, bool p_grey)
{
    Brush brush = Plain(p_tint);
    // A grey state takes the colour out of the texture here and out of the tint in `Plain`;
    // `p_grey` alone leaves the tint as it is.
    brush.region = m_textures.Get(p_sprite, p_shownSize * PixelScale(), p_grey || m_state.grey);
    brush.opaque = brush.opaque && IsOpaque(p_sprite);
    return brush.region.texture ? std::optional(brush) : std::nullopt;
}

void Painter::Quad(const Brush& p_brush, const Rect& p_rect, const Rect& p_uv)
{
    // Callers count on this: a sliced sprite with no border on one side hands in cells without
    // width.
    if (!p_rect.IsEmpty())
        PushQuad(p_brush, m_toPixels, p_rect, p_uv);
}

void Painter::RoundedQuad(const Brush& p_brush, const Rect& p_rect, const Rect& p_uv, float p_radius)
{
    // Half a screen pixel in local units. The radius is at least that much, so even square corners
    // get the fading rim. The rectangle must have a width and a height, since both are divided by
    // below.
    const float halfPixel = 0.5f / PixelScale().x;
    const float radius = std::min({std::max(p_radius, halfPixel), p_rect.Width() / 2, p_rect.Height() / 2});
    // Finer for larger arcs: a radius of 50 pixels is 100 half pixels and gives 15 segments per
    // corner.
    const int segments = std::clamp(int(std::sqrt(radius / halfPixel) * 1.5f), 1, 24);
    const Rect hubs = Edges::All(radius).Shrink(p_rect);
    auto& vertices = m_frame.vertices;
    const auto push = [&](Vec2 p_point, Color32 p_color) {
        const Vec2 fraction{(p_point.x - p_rect.min.x) / p_rect.Width(), (p_point.y - p_rect.min.y) / p_rect.Height()};
        const Vec2 uv = p_uv.min + p_uv.Size() * fraction;
        // The outer rim lies half a pixel outside the rectangle; `TexturePoint` brings its
        // fractions back to the edge of the region.
        vertices.push_back({m_toPixels.Apply(p_point), p_color, TexturePoint(p_brush.region, uv)});
    };

    // A fan from the centre, inside a rim one pixel wide that fades to nothing.
    const int centre = Begin(p_brush.region.texture, false);
    push(p_rect.Center(), p_brush.color);
    // Counterclockwise from the top right, so that corner n sweeps the angles from n to n + 1
    // quarter turns.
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
    // Each step has an inner vertex and, right after it, an outer one. The nine indices are a
    // slice of the fan and two triangles of the rim; the remainder joins the last step to the
    // first.
    for (int i = 0, count = 4 * (segments + 1); i < count; ++i)
    {
        const int from = centre + 1 + 2 * i;
        const int to = centre + 1 + 2 * ((i + 1) % count);
        m_frame.indices.insert(m_frame.indices.end(), {centre, from, to, from, from + 1, to + 1, from, to + 1, to});
    }
    EndPush();
}
void Painter::Glyphs(const TextBlock& p_block, Vec2 p_origin, Color p_color, float p_outline, bool p_zooming)
{
    constexpr float STEPS = GlyphCache::STEPS;
    const Vec2 scale = PixelScale();
    // Neither turned, mirrored nor stretched by more than a hundredth. The sum is near zero
    // because y changes direction on the way to pixels.
    const bool undistorted =
        IsUpright() && m_toPixels.xAxis.x > 0 && std::abs(scale.x + m_toPixels.yAxis.y) < 0.01f * scale.x;
    for (const TextBlock::Glyph& placed : p_block.glyphs)
    {
        const float shownSize = placed.size * std::max(scale.x, scale.y);
        // Leaves out control characters, the space and anything under a pixel; the negation
        // catches sizes that are not numbers.
        if (placed.code <= U' ' || !(shownSize >= 1))
            continue;
        const bool exact = undistorted && !p_zooming && shownSize <= GlyphCache::MAX_PIXEL_SIZE;
        // While zooming, sizes are rounded up to half powers of 2, so a changing size needs few
        // rasters: 50 takes the one for 64 and 40 the one for about 45. The quad is then scaled to
        // fit.
        const float size =
            exact ? shownSize
                  : std::min<float>(std::exp2(std::ceil(std::log2(shownSize) * 2) / 2), GlyphCache::MAX_PIXEL_SIZE);

        // From the glyph's own pixels, y down, to those of the screen.
        Affine toPixels{.origin = m_toPixels.Apply(p_origin + placed.pen)};
        int phase = 0;
        if (exact)
        {
            // To the nearest quarter pixel: a pen at 10.6 goes to 10.5, which is pixel 10 and
            // phase 2; 10.9 goes to pixel 11 and phase 0.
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
        // A glyph's own colour counts for its face only, faded by the text's alpha; outlines take
        // the colour that was passed in.
        const Color color =
            placed.color && p_outline == 0 ? placed.color->WithAlpha(placed.color->a * p_color.a) : p_color;
        // Glyph rectangles run downwards, so the fractions are turned over to cancel the turn in
        // `TexturePoint`.
        PushQuad({glyph.region, Plain(color).color}, toPixels, glyph.pixels, {{0, 1}, {1, 0}});
    }
}

Bitmap Painter::ReadBack()
{
    // Called from within a renderer's `Draw`, this splits its piece in two. With no piece open,
    // the canvas is read as it stands.
    if (m_piece)
    {
        // What was recorded so far must be on the canvas, and the rest of the frame goes there too.
        const Piece open = *m_piece;
        ClosePiece();
        m_direct = true;
        BeginCanvas();
        Submit(m_submitted, m_canvas);
        m_submitted = m_frame.pieces.size();
        OpenPiece(*open.visual, open.clip);
    }
    return m_graphics.ReadPixels();
}

int Painter::Begin(const Texture* p_texture, bool p_opaque)
{
    auto& runs = m_frame.runs;
    const int next = int(m_frame.vertices.size());
    // The first test keeps a piece from lengthening the last run of the piece before it. `EndPush`
    // must follow once the vertices and indices are in.
    if (int(runs.size()) == m_piece->firstRun || runs.back().texture != p_texture || runs.back().opaque != p_opaque)
    {
        const int index = int(m_frame.indices.size());
        runs.push_back({.texture = p_texture,
                        .serial = p_texture ? p_texture->serial : 0,
                        .opaque = p_opaque,
                        .firstVertex = next,
                        .endVertex = next,
                        .firstIndex = index,
                        .endIndex = index});
    }
    return next;
}

void Painter::PushQuad(const Brush& p_brush, const Affine& p_toPixels, const Rect& p_rect, const Rect& p_uv)
{
    // The determinant turns local area into pixels: 400 by 300 is large, 300 by 300 is not yet.
    // Small opaque quads count as blended so that they share a batch with their neighbours.
    const bool large = std::abs(p_toPixels.Determinant()) * p_rect.Width() * p_rect.Height() > MIN_UNBLENDED_PIXELS;
    // The same goes for sampling a plain colour from the atlas.
    const bool untextured = large && p_brush.region.texture == m_white.texture && p_brush.region.uv == m_white.uv;
    const int first = Begin(untextured ? nullptr : p_brush.region.texture, large && p_brush.opaque);
    const auto corners = Corners(p_brush, p_toPixels, p_rect, p_uv);
    m_frame.vertices.insert(m_frame.vertices.end(), corners.begin(), corners.end());
    m_frame.indices.insert(m_frame.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    EndPush();
}

void Painter::EndPush()
{
    Run& run = m_frame.runs.back();
    run.endVertex = int(m_frame.vertices.size());
    run.endIndex = int(m_frame.indices.size());
}

void Painter::BeginCanvas()
{
    // Emptied before the call, so that it runs once per scene however many ways lead here.
    if (const auto begin = std::exchange(m_begin, {}))
        begin();
}

bool Painter::Present(bool p_skipUnchanged)
{
    // A mask lays down what it gathers at once, which the kept frame cannot take in part.
    if (!m_frame.masks.empty())
    {
        BeginCanvas();
        Submit(0, m_canvas);
        m_kept = false;
        return true;
    }
    const std::vector<Rect> changes = Changes();
    // The kept texture must still hold the last frame at this size. If it does not, the canvas is
    // drawn again even without changes.
    if (p_skipUnchanged && m_kept && changes.empty() && m_keeper && m_keeperSize == m_canvas.max)
    {
        m_redrawn = 0;
        m_changingMuch = false;
        return false;
    }
    // Only now, past the early return, as the callback means that drawing follows.
    BeginCanvas();
    float changed = 0;
    for (const Rect& area : changes)
        changed += Area(area);
    // A large change is drawn whole and kept, unless the frame before changed as much: while such changes go on, they
    // are drawn straight to the canvas, which spares the copy.
    const bool large = changed > MAX_CHANGED_SHARE * Area(m_canvas);
    const bool afterLarge = std::exchange(m_changingMuch, large);
    // A new target has undefined pixels, so nothing in it counts as kept.
    if (!m_keeper || m_keeperSize != m_canvas.max)
    {
        m_keeper = m_graphics.CreateTarget();
        m_keeperSize = m_canvas.max;
        m_kept = false;
    }
    // In a run of large changes, the first is drawn whole into the kept texture and those after it
    // go directly to the canvas. The first small one then finds nothing kept and fills the texture
    // again.
    if ((large && afterLarge) || !m_keeper)
    {
        Submit(0, m_canvas);
        m_kept = false;
        return true;
    }

    // May be empty when the frame is unchanged but must be shown; then the texture is just copied.
    const std::vector<Rect> areas = m_kept && !large ? changes : std::vector{m_canvas};
    m_redrawn = m_kept && !large ? changed / Area(m_canvas) : 1;
    if (!areas.empty())
    {
        // Upside down, so that the texture's pixels are filled by the same rules as the canvas's.
        m_graphics.SetTarget(m_keeper.get());
        m_flipped = true;
        // Setting the target has lifted the backend's clip, so the remembered one no longer holds.
        m_clip.reset();
        for (const Rect& area : areas)
        {
            // Covers the old pixels, which translucent pieces would otherwise blend with once
            // more.
            Fill(area, OPAQUE_BLACK);
            Submit(0, area);
        }
        // `Submit` has flushed by now; triangles still waiting would land on the wrong target.
        m_graphics.SetTarget(nullptr);
        m_flipped = false;
        m_clip.reset();
    }
    m_kept = true;

    UseClip(m_canvas);
    Batch(m_keeper.get(), true);
    const Vec2 size = m_canvas.max;
    const int first = int(m_vertices.size());
    // The texture was filled upside down, so the top of the canvas takes its last row.
    m_vertices.insert(m_vertices.end(), {{{0, 0}, OPAQUE_WHITE, {0, 1}},
                                         {{size.x, 0}, OPAQUE_WHITE, {1, 1}},
                                         {size, OPAQUE_WHITE, {1, 0}},
                                         {{0, size.y}, OPAQUE_WHITE, {0, 0}}});
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    Flush();
    return true;
}

std::vector<Rect> Painter::Changes()
{
    // The pieces that drew the same as last time, in the same order among themselves, leave the same pixels outside
    // the others. Those are matched by renderer, and the longest run of them in the same order is kept.
    std::unordered_map<const Visual*, int> lastOf;
    lastOf.reserve(m_last.pieces.size());
    // The first piece of a renderer wins where `ReadBack` has split it into several.
    for (int i = 0; i < int(m_last.pieces.size()); ++i)
        lastOf.try_emplace(m_last.pieces[std::size_t(i)].visual, i);
    std::vector<int> matches(m_frame.pieces.size(), -1);
    for (std::size_t i = 0; i < m_frame.pieces.size(); ++i)
    {
        const auto last = lastOf.find(m_frame.pieces[i].visual);
        if (last != lastOf.end() && IsSame(m_last.pieces[std::size_t(last->second)], m_frame.pieces[i]))
            matches[i] = last->second;
    }

    // If A, B, C become B, A, C with equal contents, the matches are 1, 0, 2. A and C are kept,
    // and only B's area is drawn anew.
    const std::vector<bool> kept = LongestRise(matches);
    std::vector<bool> lastKept(m_last.pieces.size());
    std::vector<Rect> changes;
    // Stays true when nothing has changed; a single piece that is not ambient settles it.
    m_ambientOnly = true;
    for (std::size_t i = 0; i < kept.size(); ++i)
    {
        if (kept[i])
            lastKept[std::size_t(matches[i])] = true;
        else
        {
            AddChange(changes, m_frame.pieces[i].bounds);
            m_ambientOnly = m_ambientOnly && m_frame.pieces[i].ambient;
        }
    }
    for (std::size_t i = 0; i < lastKept.size(); ++i)
        if (!lastKept[i])
        {
            // What has moved, changed or gone must also be cleared from where it was.
            AddChange(changes, m_last.pieces[i].bounds);
            m_ambientOnly = m_ambientOnly && m_last.pieces[i].ambient;
        }
    return changes;
}

// Compares clip, mask, runs, vertices and indices, but not the contents of textures. One that is
// written over keeps its serial, which is why `DrawScene` clears the last recording when the atlas
// is recycled.
bool Painter::IsSame(const Piece& p_last, const Piece& p_piece) const
{
    if (p_last.clip != p_piece.clip || p_last.endRun - p_last.firstRun != p_piece.endRun - p_piece.firstRun ||
        (p_last.mask < 0) != (p_piece.mask < 0))
        return false;
    if (p_last.mask >= 0)
    {
        const MaskShape& last = m_last.masks[std::size_t(p_last.mask)];
        const MaskShape& mask = m_frame.masks[std::size_t(p_piece.mask)];
        // Bit for bit: the same bits draw the same pixels.
        if (last.mask != mask.mask || last.serial != mask.serial || last.shape.uv != mask.shape.uv ||
            std::memcmp(last.corners.data(), mask.corners.data(), // NOLINT(bugprone-suspicious-memory-comparison)
                        sizeof(mask.corners)) != 0)
            return false;
    }
    for (int i = 0; i < p_piece.endRun - p_piece.firstRun; ++i)
    {
        const Run& last = m_last.runs[std::size_t(p_last.firstRun) + std::size_t(i)];
        const Run& run = m_frame.runs[std::size_t(p_piece.firstRun) + std::size_t(i)];
        const int vertices = run.endVertex - run.firstVertex;
        const int indices = run.endIndex - run.firstIndex;
        if (last.serial != run.serial || last.opaque != run.opaque || last.endVertex - last.firstVertex != vertices ||
            last.endIndex - last.firstIndex != indices ||
            std::memcmp(m_last.vertices.data() + last.firstVertex, m_frame.vertices.data() + run.firstVertex,
                        std::size_t(vertices) * sizeof(Graphics::Vertex)) != 0)
            return false;
        for (int j = 0; j < indices; ++j)
            if (m_last.indices[std::size_t(last.firstIndex) + std::size_t(j)] - last.firstVertex !=
                m_frame.indices[std::size_t(run.firstIndex) + std::size_t(j)] - run.firstVertex)
                return false;
    }
    return true;
}

// Draws the pieces from `p_first` on, in their order and within the area. On return no mask is
// open and no triangle is waiting, so the caller may change the target or read the canvas.
void Painter::Submit(std::size_t p_first, const Rect& p_area)
{
    for (std::size_t i = p_first; i < m_frame.pieces.size(); ++i)
    {
        const Piece& piece = m_frame.pieces[i];
        const Rect clip = piece.clip.Intersection(p_area);
        if (clip.Intersection(piece.bounds).IsEmpty())
            continue;
        // Before the clip, since a change of mask makes the remembered clip void.
        UseMask(piece.mask);
        UseClip(clip);
        for (int r = piece.firstRun; r < piece.endRun; ++r)
        {
            const Run& run = m_frame.runs[std::size_t(r)];
            Batch(run.texture, run.opaque);
            // Taken after `Batch`, which may have emptied the vertices. A run recorded from 40
            // that lands at 8 shifts by -32, so index 42 becomes 10.
            const int shift = int(m_vertices.size()) - run.firstVertex;
            for (int j = run.firstVertex; j < run.endVertex; ++j)
            {
                m_vertices.push_back(m_frame.vertices[std::size_t(j)]);
                m_vertices.back().position = Placed(m_vertices.back().position);
            }
            for (int j = run.firstIndex; j < run.endIndex; ++j)
                m_indices.push_back(m_frame.indices[std::size_t(j)] + shift);
        }
    }
    // Closing the mask is what shows the pieces held back under it.
    UseMask(-1);
    Flush();
}

void Painter::Fill(const Rect& p_area, Color32 p_color)
{
    UseMask(-1);
    UseClip(p_area);
    Batch(nullptr, true);
    const int first = int(m_vertices.size());
    // Left in the batch; the next change of state or the end of `Submit` sends it.
    m_vertices.insert(m_vertices.end(), {{Placed(p_area.min), p_color, {}},
                                         {Placed({p_area.max.x, p_area.min.y}), p_color, {}},
                                         {Placed(p_area.max), p_color, {}},
                                         {Placed({p_area.min.x, p_area.max.y}), p_color, {}}});
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// In a height of 600, row 100 goes to 500 while the kept texture is being filled.
Vec2 Painter::Placed(Vec2 p_pixel) const { return m_flipped ? Vec2{p_pixel.x, m_canvas.max.y - p_pixel.y} : p_pixel; }

void Painter::UseClip(const Rect& p_clip)
{
    if (m_clip == p_clip)
        return;
    Flush();
    // Turning over swaps top and bottom, so the corners are built from the opposite edges: rows
    // 100 to 200 of 600 become 400 to 500.
    m_graphics.SetClip(m_flipped ? Rect{Placed({p_clip.min.x, p_clip.max.y}), Placed({p_clip.max.x, p_clip.min.y})}
                                 : p_clip);
    m_clip = p_clip;
}

void Painter::UseMask(int p_mask)
{
    if (p_mask == m_mask)
        return;
    Flush();
    if (m_mask >= 0)
    {
        // The corners are not turned over. That holds because `Present` sends frames with masks
        // straight to the canvas.
        const MaskShape& shape = m_frame.masks[std::size_t(m_mask)];
        m_graphics.EndMask(shape.shape.texture, shape.corners);
    }
    if (p_mask >= 0)
        m_graphics.BeginMask();
    m_mask = p_mask;
    // Makes the next `UseClip` set its clip again, even if it is the same as before.
    m_clip.reset();
}

void Painter::Batch(const Texture* p_texture, bool p_opaque)
{
    // What waits belongs to the old texture and blending, so it must go before these are replaced.
    if (p_texture != m_batchTexture || p_opaque != m_batchOpaque)
        Flush();
    m_batchTexture = p_texture;
    m_batchOpaque = p_opaque;
}

void Painter::Flush()
{
    // Calls with nothing gathered are common, since each change of state flushes first.
    if (!m_indices.empty())
        m_graphics.DrawTriangles(m_batchTexture, m_vertices, m_indices, m_batchOpaque);
    m_vertices.clear();
    m_indices.clear();
}

} // namespace tg
