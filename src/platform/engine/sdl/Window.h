#pragma once

#include "platform/engine/core/Object.h"
#include "platform/engine/draw/Screen.h"
#include "platform/engine/draw/Sprite.h"

#include <chrono>

namespace tg
{

struct WindowOptions
{
    std::string title;
    /// In pixels. Defaults to 1600x900, or less on a small desktop.
    std::optional<Vec2> size;
    bool fullscreen = false;
    /// Needs no display, takes no input, and draws only when it is captured.
    bool offscreen = false;
};

/// The current engine's window: it feeds the input stage and draws in the draw stage. The canvas takes the window's
/// ratio, between bars beyond the ratios that the screens are laid out for, and follows it when the window is resized.
class Window final : public Object, public Display
{
public:
    /// Throws when there is no way to open one.
    explicit Window(WindowOptions p_options);
    ~Window() override;

    /// Hands what the user did to the engine. Call it before each frame.
    void PollEvents();
    /// The engine's draw stage does this, unless the window is off screen or minimised. A frame in which nothing
    /// changed is not drawn, and the screen keeps the last one.
    void Draw();
    /// As when the user drags the window's edge: the screens are laid out anew for the new size.
    void Resize(Vec2 p_pixels);
    void SetIcon(const Sprite& p_icon);
    void KeepScreenAwake(bool p_awake);
    /// The share of the canvas that the last frame filled anew, rather than took from the frame before.
    float RedrawnShare() const;
    std::int64_t PresentedFrames() const { return m_presentedFrames; }
    /// What the last frame changed, if anything, was only ambient motion (`Renderer::m_ambient`).
    bool ChangedOnlyAmbient() const;
    /// The last frames showed nothing new, or the window is minimised: nobody would miss a frame or two.
    bool IsAtRest() const;
    /// The user has not touched anything for a while, and nothing moves but the game's own ambient motion, which may be
    /// drawn less often.
    bool IsIdling() const;
    /// Until the user or the system does something, or that long.
    void WaitForInput(std::chrono::milliseconds p_longest);

    Vec2 PixelSize() const override { return m_pixelSize; }
    Bitmap Capture(int p_belowLayer) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& p_text) override;
    bool OpenURL(const std::string& p_url) override;

private:
    struct Backend;

    Backend& Opened();
    /// False when nothing was drawn, since the screen already shows the frame; a capture always draws.
    bool Paint(int p_belowLayer, bool p_skipUnchanged);
    void FitCanvas(Vec2 p_pixels);

    WindowOptions m_options;
    Vec2 m_pixelSize;
    std::unique_ptr<Backend> m_backend;
    std::string m_offscreenClipboard;
    std::int64_t m_presentedFrames = 0;
    std::int64_t m_framesAtRest = 0;
    std::chrono::steady_clock::time_point m_lastUserInput = std::chrono::steady_clock::now();
};

} // namespace tg
