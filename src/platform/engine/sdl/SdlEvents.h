#pragma once

#include <set>

#include "platform/engine/core/Geometry.h"
#include "platform/engine/sdl/Handles.h"

namespace tg
{

/// Translates SDL's events for the engine.
class SdlEvents
{
public:
    /// `p_toWorld` maps window coordinates to the canvas.
    void Poll(SDL_Window* p_window, Vec2 p_windowSize, const Affine& p_toWorld);
    bool IsMinimised() const { return m_minimised; }
    /// Whether the textures drawn on have lost their pixels since the last call.
    bool TakeTargetsLost() { return std::exchange(m_targetsLost, false); }
    /// Whether the window changed its size since the last call.
    bool TakeResized() { return std::exchange(m_resized, false); }
    /// Whether the system asked for the window to be drawn again since the last call.
    bool TakeExposed() { return std::exchange(m_exposed, false); }
    /// Whether the user pressed, moved or typed anything since the last call.
    bool TakeUserInput() { return std::exchange(m_userInput, false); }

private:
    void OnWindowEvent(const SDL_WindowEvent& p_event);
    void SetMinimised(bool p_minimised);
    /// True when the key is, or was when pressed, the full-screen switch: its release is swallowed as well, even when
    /// Alt went up first.
    bool TakesForFullscreen(const SDL_KeyboardEvent& p_event);

    bool m_minimised = false;
    bool m_targetsLost = false;
    bool m_resized = false;
    bool m_exposed = false;
    bool m_userInput = false;
    Vec2 m_mouse;
    /// The keys pressed for full screen and not yet released.
    std::set<SDL_Keycode> m_fullscreenKeys;
};

} // namespace tg
