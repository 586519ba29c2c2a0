#pragma once

#include "platform/engine/draw/Graphics.h"
#include "platform/engine/sdl/Handles.h"

namespace tg
{

class SdlGraphics final : public Graphics
{
public:
    /// Throws when the window cannot be drawn on.
    SdlGraphics(SDL_Window& p_window, bool p_waitForDisplay);

    /// Clears the window, and gives the canvas this part of it.
    void BeginFrame(const SDL_Rect& p_canvas);
    void Present() { SDL_RenderPresent(m_renderer.get()); }
    Vec2 OutputSize() const;

    std::unique_ptr<Texture> CreateTexture(int p_width, int p_height) override;
    std::unique_ptr<Texture> CreateTarget() override;
    void SetTarget(const Texture* p_target) override;
    void DrawTriangles(const Texture* p_texture, std::span<const Vertex> p_vertices, std::span<const int> p_indices,
                       bool p_opaque) override;
    void SetClip(const Rect& p_pixels) override;
    void BeginMask() override;
    void EndMask(const Texture* p_mask, std::span<const Vertex, 4> p_corners) override;
    Bitmap ReadPixels() override;

private:
    void Submit(SDL_Texture* p_texture, SDL_BlendMode p_blend, std::span<const Vertex> p_vertices,
                std::span<const int> p_indices);

    sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    /// Holds what waits to be masked.
    sdl::Handle<SDL_Texture, SDL_DestroyTexture> m_scratch;
    SDL_Rect m_canvas{};
    /// Where drawing goes outside masks; null for the canvas.
    SDL_Texture* m_target = nullptr;
};

} // namespace tg
