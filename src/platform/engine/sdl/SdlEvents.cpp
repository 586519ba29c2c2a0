/*
 * Drains SDL's queue and turns what it finds into input for the engine, notifications, or flags
 * that the owner collects later. Mouse and finger positions pass through `p_toWorld` before they
 * are posted, and the last mouse position stays in `m_mouse` for the wheel and leave events. Key
 * events go through `TakesForFullscreen` first, and those it declines go on to `PostKey`. A flag
 * stays set over several polls until its `Take` method reads and clears it.
 */
#include "platform/engine/sdl/SdlEvents.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"

namespace tg
{
namespace
{

using Phase = PointerInput::Phase;

void PostKey(const SDL_KeyboardEvent& p_event)
{
    static const std::map<SDL_Keycode, Key> PLAIN{
        {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},      {SDLK_PAGEUP, Key::PageUp},  {SDLK_PAGEDOWN, Key::PageDown}};
    static const std::map<SDL_Keycode, Key> WITH_CONTROL{
        {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};

    // With Ctrl held the plain table is not consulted at all, so Ctrl+Left posts nothing.
    const auto& keys = p_event.keysym.mod & KMOD_CTRL ? WITH_CONTROL : PLAIN;
    const auto found = keys.find(p_event.keysym.sym);
    // A held Backspace or arrow goes on posting as the system repeats it, but Escape counts once
    // per press, and so does the back key that shares its entry.
    if (found != keys.end() && !(p_event.repeat && found->second == Key::Escape))
        Input::Post(KeyInput{found->second, p_event.state == SDL_PRESSED, (p_event.keysym.mod & KMOD_SHIFT) != 0});
}

void PostFinger(const SDL_TouchFingerEvent& p_event, Vec2 p_position)
{
    // SDL's finger ids have 64 bits. The low 24 fit an `int` and cannot turn negative: 0x1000002
    // becomes 2.
    const int id = int(p_event.fingerId & 0xffffff);
    Input::Post(PointerInput{p_event.type == SDL_FINGERDOWN ? Phase::Down
                             : p_event.type == SDL_FINGERUP ? Phase::Up
                                                            : Phase::Move,
                             p_position, id});
    // Unlike a mouse, a lifted finger hovers nowhere, so its pointer leaves right after going up,
    // under the same id.
    if (p_event.type == SDL_FINGERUP)
        Input::Post(PointerInput{Phase::Leave, p_position, id});
}

/// F11 and Alt+Enter, as in most desktop programs.
bool IsFullscreenToggle(const SDL_KeyboardEvent& p_event)
{
    const SDL_Keycode key = p_event.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (p_event.keysym.mod & KMOD_ALT));
}

void ToggleFullscreen(SDL_Window* p_window)
{
    // `SDL_WINDOW_FULLSCREEN_DESKTOP` includes this bit, so the test also holds for the mode set
    // below.
    const bool full = (SDL_GetWindowFlags(p_window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(p_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace

void SdlEvents::Poll(SDL_Window* p_window, Vec2 p_windowSize, const Affine& p_toWorld)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        // SDL numbers its events in blocks: this range runs from the keyboard through mouse,
        // controllers and touch, and stops before the clipboard. Window and wake events lie
        // outside it, so they do not count as the user's doing.
        m_userInput = m_userInput || (event.type >= SDL_KEYDOWN && event.type < SDL_CLIPBOARDUPDATE);
        switch (event.type)
        {
        case SDL_QUIT: Engine::Current().RequestQuit(); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: m_targetsLost = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!TakesForFullscreen(event.key))
                PostKey(event.key);
            else if (event.type == SDL_KEYDOWN && !event.key.repeat)
                ToggleFullscreen(p_window);
            break;
        case SDL_TEXTINPUT: Input::Post(TextInput{event.text.text}); break;
        case SDL_MOUSEWHEEL: Input::Post(WheelInput{m_mouse, {event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_MOUSEMOTION:
            m_mouse = p_toWorld.Apply({float(event.motion.x), float(event.motion.y)});
            Input::Post(PointerInput{Phase::Move, m_mouse});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            m_mouse = p_toWorld.Apply({float(event.button.x), float(event.button.y)});
            if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT)
                Input::Post(PointerInput{.phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                                         .position = m_mouse,
                                         .secondary = event.button.button == SDL_BUTTON_RIGHT});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Trackpads report fingers too, but they already move the mouse, so only touch screens
            // count here. SDL gives finger positions as shares of the window: (0.5, 0.25) in
            // 1600x900 is (800, 225).
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
                PostFinger(event.tfinger, p_toWorld.Apply(Vec2{event.tfinger.x, event.tfinger.y} * p_windowSize));
            break;
        }
    }
}

bool SdlEvents::TakesForFullscreen(const SDL_KeyboardEvent& p_event)
{
    // `erase` must run first: it forgets the key even when Alt is still down, and the next press
    // then starts afresh.
    if (p_event.type == SDL_KEYUP)
        return m_fullscreenKeys.erase(p_event.keysym.sym) > 0 || IsFullscreenToggle(p_event);
    if (m_fullscreenKeys.contains(p_event.keysym.sym))
        return true; // Repeats, with or without Alt.
    if (!IsFullscreenToggle(p_event))
        return false;
    // From here on the key's repeats are swallowed too, until its release takes it out of the set.
    m_fullscreenKeys.insert(p_event.keysym.sym);
    return true;
}

void SdlEvents::OnWindowEvent(const SDL_WindowEvent& p_event)
{
    switch (p_event.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetMinimised(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_resized = true; break;
    case SDL_WINDOWEVENT_EXPOSED: m_exposed = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Current().NotifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Current().NotifyFocus(false); break;
    case SDL_WINDOWEVENT_LEAVE:
        // With the button held, the mouse stays captured beyond the window's edge.
        if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
            Input::Post(PointerInput{Phase::Leave, m_mouse});
        break;
    }
}

void SdlEvents::SetMinimised(bool p_minimised)
{
    // Restoring also ends a maximised state, with no minimising before it. Comparing with the old
    // value keeps the engine from hearing of a pause or resume that did not happen.
    if (std::exchange(m_minimised, p_minimised) != p_minimised)
        Engine::Current().NotifyPause(p_minimised);
}

} // namespace tg
