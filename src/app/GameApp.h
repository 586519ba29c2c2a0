#pragma once

#include "app/GameOptions.h"
#include "framework/trace/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/sdl/Window.h"

namespace tg
{

/// Where the game runs: on the player's machine, or off screen under a tool.
struct GameHost
{
    bool offscreen = false;
    /// Defaults to the system's.
    std::shared_ptr<Clock> clock;
    /// None for silence.
    std::optional<AudioDevice::Kind> sound = AudioDevice::Kind::Speakers;
    /// Sees the log from its first line on.
    Trace::Observer observer{};
};

/// The whole game, wired together and heading for its first scene.
class GameApp
{
public:
    /// Throws, with a line that a player can act on, when the game cannot start.
    explicit GameApp(const GameOptions& p_options, const GameHost& p_host = {});

    void Frame();
    /// Until the player quits.
    void Run();

    AudioDevice* audio() { return m_audio ? &*m_audio : nullptr; }
    Window& window() { return *m_window; }

private:
    Engine m_engine;
    std::optional<Window> m_window;
    std::optional<AudioDevice> m_audio;
};

} // namespace tg
