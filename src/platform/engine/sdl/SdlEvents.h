#pragma once

#include "platform/engine/core/Geometry.h"
#include "platform/engine/sdl/Handles.h"

namespace tg
{

/// Translates SDL's events for the engine.
class SdlEvents
{
public:
    /// `p_toWorld` maps window coordinates to the canvas.
    void Poll(Vec2 p_windowSize, const Affine& p_toWorld);
    bool IsMinimised() const { return m_minimised; }
    /// Whether the textures drawn on have lost their pixels since the last call.
    bool TakeTargetsLost() { return std::exchange(m_targetsLost, false); }

private:
    void OnWindowEvent(const SDL_WindowEvent& p_event);
    void SetMinimised(bool p_minimised);

    bool m_minimised = false;
    bool m_targetsLost = false;
    Vec2 m_mouse;
};

} // namespace tg
