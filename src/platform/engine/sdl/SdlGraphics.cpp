/*
 * Draws the engine's triangles with SDL's renderer, in colours premultiplied by their alpha.
 * `BeginFrame` sets the canvas whose size targets, masks, clips and captures rely on, so it comes
 * before them. Between `BeginMask` and `EndMask` drawing lands in a scratch texture, which is then
 * cut by the mask and laid over the target last set. Triangles from either path end in `Submit`.
 * SDL destroys a renderer's textures along with it, so those handed out must be released before
 * this object.
 */
#include "platform/engine/sdl/SdlGraphics.h"

#include <stdexcept>

namespace tg
{
namespace
{

// `Submit` passes vertices to SDL by a cast. Only the size is checked here; the fields must match
// in order and type as well.
static_assert(sizeof(Graphics::Vertex) == sizeof(SDL_Vertex));

SDL_BlendMode Blend(SDL_BlendFactor p_source, SDL_BlendFactor p_destination)
{
    return SDL_ComposeCustomBlendMode(p_source, p_destination, SDL_BLENDOPERATION_ADD, p_source, p_destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Premultiplied blending: source + destination * (1 - source alpha). Half-opaque red (0.5, 0, 0,
// 0.5) over white gives (1, 0.5, 0.5, 1).
SDL_BlendMode Over() { return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

struct SdlTexture final : Texture
{
    void Write(int p_x, int p_y, const Bitmap& p_pixels) override
    {
        const SDL_Rect area{p_x, p_y, p_pixels.width, p_pixels.height};
        SDL_UpdateTexture(handle.get(), &area, p_pixels.pixels.data(), p_pixels.width * int(sizeof(Color32)));
    }

    sdl::Handle<SDL_Texture, SDL_DestroyTexture> handle;
};

SDL_Texture* Native(const Texture* p_texture)
{
    // The cast relies on textures having been created by this class. Null stays null: no texture
    // when drawing, the canvas when it is a target.
    return p_texture ? static_cast<const SdlTexture*>(p_texture)->handle.get() : nullptr;
}

} // namespace

SdlGraphics::SdlGraphics(SDL_Window& p_window, bool p_waitForDisplay)
{
    // SDL reads the scale quality as it creates a texture and the batching as it creates the
    // renderer, so both are set before either exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    m_renderer.reset(SDL_CreateRenderer(&p_window, -1, flags | (p_waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!m_renderer)
        throw std::runtime_error(std::string("Cannot start OpenGL: ") + SDL_GetError());
}

void SdlGraphics::BeginFrame(const SDL_Rect& p_canvas)
{
    // The scratch texture has the canvas's size. A canvas that merely moves keeps it; otherwise
    // `BeginMask` makes a new one.
    if (p_canvas.w != m_canvas.w || p_canvas.h != m_canvas.h)
        m_scratch.reset();
    m_canvas = p_canvas;
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
    // Clearing ignores the viewport, so the bars around the canvas turn black as well.
    SDL_RenderClear(m_renderer.get());
    SDL_RenderSetViewport(m_renderer.get(), &m_canvas);
}

Vec2 SdlGraphics::OutputSize() const
{
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    return {float(width), float(height)};
}

std::unique_ptr<Texture> SdlGraphics::CreateTexture(int p_width, int p_height)
{
    auto texture = std::make_unique<SdlTexture>();
    texture->handle.reset(
        SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p_width, p_height));
    return texture;
}

std::unique_ptr<Texture> SdlGraphics::CreateTarget()
{
    auto texture = std::make_unique<SdlTexture>();
    texture->handle.reset(
        SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, m_canvas.w, m_canvas.h));
    if (!texture->handle)
        return nullptr;
    // A target matches the canvas pixel for pixel, so it needs no smoothing and overrides the
    // linear default.
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeNearest);
    return texture;
}

void SdlGraphics::SetTarget(const Texture* p_target)
{
    // Kept so that `EndMask` can come back here from the scratch texture.
    m_target = Native(p_target);
    SDL_SetRenderTarget(m_renderer.get(), m_target);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
}

void SdlGraphics::DrawTriangles(const Texture* p_texture, std::span<const Vertex> p_vertices,
                                std::span<const int> p_indices, bool p_opaque)
{
    Submit(Native(p_texture), p_opaque ? SDL_BLENDMODE_NONE : Over(), p_vertices, p_indices);
}

void SdlGraphics::SetClip(const Rect& p_pixels)
{
    // Edges are rounded, not sizes, so that neighbours still meet: 0 to 10.4 and 10.4 to 20.6
    // become 0 to 10 and 10 to 21.
    const auto whole = [](float p_value) { return int(std::lround(p_value)); };
    const SDL_Rect clip{whole(p_pixels.min.x), whole(p_pixels.min.y), whole(p_pixels.max.x) - whole(p_pixels.min.x),
                        whole(p_pixels.max.y) - whole(p_pixels.min.y)};
    SDL_RenderSetClipRect(m_renderer.get(), clip.w == m_canvas.w && clip.h == m_canvas.h ? nullptr : &clip);
}

void SdlGraphics::BeginMask()
{
    if (!m_scratch)
        m_scratch.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                          m_canvas.w, m_canvas.h));
    SDL_SetRenderTarget(m_renderer.get(), m_scratch.get());
    // Transparent black adds nothing when the scratch is laid over the target, so places left
    // undrawn stay invisible.
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(m_renderer.get());
}

void SdlGraphics::EndMask(const Texture* p_mask, std::span<const Vertex, 4> p_corners)
{
    static constexpr int QUAD[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    // Multiplies what the scratch holds by the mask's alpha and adds none of the mask's colour. An
    // alpha of 0.25 turns (0.8, 0, 0, 0.8) into (0.2, 0, 0, 0.2), which is still premultiplied.
    Submit(Native(p_mask), Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA), p_corners, QUAD);
    SDL_SetRenderTarget(m_renderer.get(), m_target);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);

    std::vector<Vertex> corners(p_corners.begin(), p_corners.end());
    // SDL refuses texture coordinates beyond the texture, so a mask that leaves the screen is cut to it.
    for (Vertex& corner : corners)
    {
        // The scratch covers the canvas, so a position divided by its size is the texture
        // coordinate. On 1600x900 a corner at (2000, 450) gets (1, 0.5) and moves to (1600, 450).
        corner.uv = {std::clamp(corner.position.x / float(m_canvas.w), 0.f, 1.f),
                     std::clamp(corner.position.y / float(m_canvas.h), 0.f, 1.f)};
        corner.position = corner.uv * Vec2{float(m_canvas.w), float(m_canvas.h)};
    }
    Submit(m_scratch.get(), Over(), corners, QUAD);
}

Bitmap SdlGraphics::ReadPixels()
{
    Bitmap bitmap(m_canvas.w, m_canvas.h);
    // Without a rectangle SDL reads the viewport, which `BeginFrame` set to the canvas, so the
    // bars are left out.
    SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * int(sizeof(Color32)));
    for (Color32& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

void SdlGraphics::Submit(SDL_Texture* p_texture, SDL_BlendMode p_blend, std::span<const Vertex> p_vertices,
                         std::span<const int> p_indices)
{
    // SDL takes the blend mode from the texture if there is one, else from the renderer. It is set
    // on each call because the mode persists between them.
    if (p_texture)
        SDL_SetTextureBlendMode(p_texture, p_blend);
    else
        SDL_SetRenderDrawBlendMode(m_renderer.get(), p_blend);
    SDL_RenderGeometry(m_renderer.get(), p_texture, reinterpret_cast<const SDL_Vertex*>(p_vertices.data()),
                       int(p_vertices.size()), p_indices.data(), int(p_indices.size()));
}

} // namespace tg
