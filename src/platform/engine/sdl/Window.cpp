/*
 * Opens the window, feeds it SDL's events and shows the scene in it. Each frame `PollEvents` runs
 * first, then the draw stage calls `Draw`, which presents if `Paint` drew something; `Capture`
 * shares `Paint` but reads the pixels back instead. The count of frames without a presentation and
 * the time of the last input tell the loop when it may slow down. An off-screen window takes no
 * input, and opens its backend when it is first drawn or captured.
 */
#include "platform/engine/sdl/Window.h"

#include "platform/engine/Engine.h"
#include "platform/engine/core/Wakeup.h"
#include "platform/engine/draw/Painter.h"
#include "platform/engine/sdl/SdlEvents.h"
#include "platform/engine/sdl/SdlGraphics.h"

#include <variant>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tg
{
namespace
{

constexpr Vec2 DEFAULT_SIZE{1600, 900};
/// A quarter of a second of frames that showed nothing new.
constexpr std::int64_t FRAMES_BEFORE_REST = 15;
constexpr std::chrono::seconds UNATTENDED_AFTER{1};
/// The screens are laid out for these; a window beyond them gets bars.
constexpr float MIN_RATIO = 4.f / 3;
constexpr float MAX_RATIO = 2.2f;

/// The OpenGL driver never frees what it allocates as it starts and first draws.
#ifdef __SANITIZE_ADDRESS__
using IgnoreLeaks = __lsan::ScopedDisabler;
#else
using IgnoreLeaks = std::monostate;
#endif

/// The event by which another thread ends the loop's rest. SDL numbers it.
Uint32 g_wakeEvent = 0;

// Runs on whatever thread wakes the loop, which `SDL_PushEvent` allows. The event carries nothing
// and `SdlEvents::Poll` has no case for it: its arrival alone ends `WaitForInput`.
void PushWakeEvent()
{
    SDL_Event event{};
    event.type = g_wakeEvent;
    SDL_PushEvent(&event);
}

[[noreturn]] void Fail(const std::string& p_reason) { throw std::runtime_error("Cannot open a window: " + p_reason); }

struct Video
{
    explicit Video(bool p_offscreen)
    {
        if (p_offscreen)
        {
            // The override priority beats a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SDL would otherwise turn an interrupt into a quit event, which nobody reads off
            // screen because `PollEvents` returns at once.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // A touch would otherwise arrive a second time as a mouse event, and be posted twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail(SDL_GetError());
        // Without a display SDL falls back on a driver that shows nothing.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        {
            // The destructor does not run when the constructor throws, so SDL is shut down by
            // hand.
            SDL_Quit();
            Fail("there is no display");
        }
    }

    ~Video() { SDL_Quit(); }
};

Vec2 StartingSize(const WindowOptions& p_options)
{
    SDL_Rect desktop;
    // The order matters: off screen this is called before SDL has started, and must not ask it for
    // a display.
    if (p_options.offscreen || SDL_GetDisplayBounds(0, &desktop) != 0)
        return p_options.size.value_or(DEFAULT_SIZE);
    if (p_options.fullscreen)
        return {float(desktop.w), float(desktop.h)};
    // On 1366x768 the smaller ratio is 768 / 900, and 0.9 of it is 0.768, so the window gets about
    // 1229x691. On 1920x1080 the share is 1.08, which is capped to keep the default size.
    const float share = 0.9f * std::min(float(desktop.w) / DEFAULT_SIZE.x, float(desktop.h) / DEFAULT_SIZE.y);
    return p_options.size.value_or(DEFAULT_SIZE * std::min(share, 1.f));
}

sdl::Handle<SDL_Window, SDL_DestroyWindow> OpenWindow(const WindowOptions& p_options)
{
    const Vec2 size = StartingSize(p_options);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (p_options.fullscreen && !p_options.offscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    sdl::Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(
        p_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y), flags));
    if (!window)
        Fail(SDL_GetError());
    return window;
}

/// The pixels of a window that the canvas takes.
SDL_Rect Letterbox(Vec2 p_window)
{
    const Vec2 canvas = Scenes().Canvas().Size();
    // The tighter side sets the scale. A canvas of ratio 2.2 in a 2400x1000 window takes 2200x1000
    // and leaves bars of 100 on the left and right. The sizes below are at least 1, since
    // `PollEvents` divides by the height.
    const Vec2 size = canvas * std::min(p_window.x / canvas.x, p_window.y / canvas.y);
    const int width = std::max(1, int(std::lround(size.x)));
    const int height = std::max(1, int(std::lround(size.y)));
    return {(int(p_window.x) - width) / 2, (int(p_window.y) - height) / 2, width, height};
}

Vec2 SizeOf(const SDL_Rect& p_rect) { return {float(p_rect.w), float(p_rect.h)}; }

} // namespace

// The order of the members is the order of construction: SDL starts, then come the window, its
// renderer and what draws with it. They are destroyed in reverse, so `SDL_Quit` comes last.
struct Window::Backend
{
    explicit Backend(const WindowOptions& p_options)
        : video(p_options.offscreen), window(OpenWindow(p_options)), graphics(*window, !p_options.offscreen),
          painter(graphics)
    {
    }

    Video video;
    sdl::Handle<SDL_Window, SDL_DestroyWindow> window;
    SdlGraphics graphics;
    Painter painter;
    SdlEvents events;
};

Window::Window(WindowOptions p_options) : m_options(std::move(p_options))
{
    // Opened here so that a failure throws from the constructor, and before `StartingSize`, which
    // needs SDL running to measure the desktop.
    if (!m_options.offscreen)
        Opened();
    FitCanvas(StartingSize(m_options));
    Screen::SetDisplay(this);
    if (m_options.offscreen)
        return;
    // The number is registered once per process and shared by later windows. SDL answers -1 when
    // it has none left; then no handler is set and a rest ends by input or timeout.
    if (g_wakeEvent == 0)
        g_wakeEvent = SDL_RegisterEvents(1);
    if (g_wakeEvent != Uint32(-1))
        Wakeup::SetHandler(&PushWakeEvent);
    Engine::Current().On(FrameStage::Draw).Add(this, [this] {
        const std::int64_t presented = m_presentedFrames;
        if (!m_backend->events.IsMinimised())
            Draw();
        // Frames skipped while minimised count as rest too; a single presented frame starts the
        // count again.
        m_framesAtRest = presented == m_presentedFrames ? m_framesAtRest + 1 : 0;
    });
}

Window::~Window()
{
    // The backend is still alive here, as members go after this body. A handler left in place
    // could push events into an SDL that has shut down.
    Wakeup::SetHandler(nullptr);
    Screen::SetDisplay(nullptr);
}

void Window::FitCanvas(Vec2 p_pixels)
{
    // The ratio comes first, because `Letterbox` reads the canvas it shapes. A 1600x1600 window is
    // held to 4:3 and shows 1600x1200.
    Scenes().SetCanvasRatio(std::clamp(p_pixels.x / p_pixels.y, MIN_RATIO, MAX_RATIO));
    m_pixelSize = SizeOf(Letterbox(p_pixels));
}

void Window::Resize(Vec2 p_pixels)
{
    m_options.size = p_pixels;
    // With no backend yet, the size kept in the options is used when one opens.
    if (m_backend)
        SDL_SetWindowSize(m_backend->window.get(), int(p_pixels.x), int(p_pixels.y));
    FitCanvas(p_pixels);
}

void Window::PollEvents()
{
    if (m_options.offscreen)
        return;
    // Whatever wakes the loop from now on finds it resting, or comes with this frame's events.
    Wakeup::Rearm();
    SDL_Rect window{};
    SDL_GetWindowSize(m_backend->window.get(), &window.w, &window.h);
    // Measured in window units, as mouse events are. `Paint` measures in output pixels, of which a
    // high-density display has more.
    const SDL_Rect canvas = Letterbox(SizeOf(window));
    const float units = SceneManager::CANVAS_HEIGHT / float(canvas.h);
    const Vec2 origin{float(-canvas.x), float(canvas.y + canvas.h)};
    // SDL counts y downwards and the canvas upwards, so y is negated and the origin is the
    // canvas's bottom left corner. With the canvas at x 100 and 1000 high, the point (100, 1000)
    // maps to (0, 0) and (100, 0) to (0, `CANVAS_HEIGHT`).
    m_backend->events.Poll(m_backend->window.get(), SizeOf(window), {{units, 0}, {0, -units}, origin * units});
    if (m_backend->events.TakeUserInput())
        m_lastUserInput = std::chrono::steady_clock::now();
    if (m_backend->events.TakeResized())
    {
        // Measured again, since the size above was taken before the events were read.
        SDL_GetWindowSize(m_backend->window.get(), &window.w, &window.h);
        FitCanvas(SizeOf(window));
    }
}

void Window::Draw()
{
    [[maybe_unused]] const IgnoreLeaks ofTheDriver;
    // The system asks for the pixels again when it has lost them, as when the window is uncovered.
    if (Opened().events.TakeExposed())
        m_backend->painter.ForgetKept();
    // A frame in which nothing changed leaves the screen as it is: it is neither drawn nor presented.
    if (Paint(SortingLayer::Count, true))
    {
        m_backend->graphics.Present();
        ++m_presentedFrames;
    }
}

bool Window::IsAtRest() const { return m_framesAtRest >= FRAMES_BEFORE_REST; }

bool Window::IsIdling() const
{
    // However small, an animation keeps the full rate: only what is marked ambient may move less smoothly.
    return std::chrono::steady_clock::now() - m_lastUserInput > UNATTENDED_AFTER && ChangedOnlyAmbient();
}

void Window::WaitForInput(std::chrono::milliseconds p_longest)
{
    // With a null event SDL leaves what arrived in the queue for the next `PollEvents`. Negative
    // times are kept out because -1 would wait without end.
    if (!m_options.offscreen && p_longest.count() > 0)
        SDL_WaitEventTimeout(nullptr, int(p_longest.count()));
}

void Window::KeepScreenAwake(bool p_awake)
{
    if (!m_options.offscreen)
        p_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Window::ChangedOnlyAmbient() const { return !m_backend || m_backend->painter.ChangedOnlyAmbient(); }

float Window::RedrawnShare() const { return m_backend ? m_backend->painter.RedrawnShare() : 1; }

void Window::SetIcon(const Sprite& p_icon)
{
    if (m_options.offscreen)
        return;
    Bitmap icon = p_icon.LoadPixels();
    // The surface borrows the bitmap's pixels, so `icon` is declared first and outlives it. SDL
    // copies them for the window.
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(m_backend->window.get(), icon.pixels.empty() ? nullptr : surface.get());
}

Bitmap Window::Capture(int p_belowLayer)
{
    [[maybe_unused]] const IgnoreLeaks ofTheDriver;
    // Always draws, as a skipped frame would leave nothing dependable to read. It also opens the
    // backend that the next line uses, and nothing is presented.
    Paint(p_belowLayer, false);
    return m_backend->graphics.ReadPixels();
}

std::string Window::Clipboard() const
{
    if (m_options.offscreen)
        return m_offscreenClipboard;
    // SDL allocates the text, so it has to go back through `SDL_free`.
    const sdl::Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& p_text)
{
    if (m_options.offscreen)
        m_offscreenClipboard = p_text;
    else
        SDL_SetClipboardText(p_text.c_str());
}

bool Window::OpenURL(const std::string& p_url) { return !m_options.offscreen && SDL_OpenURL(p_url.c_str()) == 0; }

Window::Backend& Window::Opened()
{
    [[maybe_unused]] const IgnoreLeaks ofTheDriver;
    // If opening throws, the pointer stays null and the next call tries again.
    if (!m_backend)
        m_backend = std::make_unique<Backend>(m_options);
    return *m_backend;
}

bool Window::Paint(int p_belowLayer, bool p_skipUnchanged)
{
    Backend& backend = Opened();
    const SDL_Rect canvas = Letterbox(backend.graphics.OutputSize());
    m_pixelSize = SizeOf(canvas);
    // Textures kept from earlier frames are blank after a reset, so they are dropped before the
    // painter could reuse them.
    if (backend.events.TakeTargetsLost())
        backend.painter.ForgetKept();
    // Clearing is passed in as a callback, not done up front, so that it can be left out when the
    // frame is skipped.
    return backend.painter.DrawScene(
        m_pixelSize, p_belowLayer, [&] { backend.graphics.BeginFrame(canvas); }, p_skipUnchanged);
}

} // namespace tg
