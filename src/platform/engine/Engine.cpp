/*
 * Owns the main loop and the life of the one engine that may exist at a time. The constructor
 * fills in missing options, starts the clock and registers the input and layout stages; Frame then
 * advances time and runs stages, component hooks and routines in a fixed order. Component hooks
 * outside that loop, for pause, focus and quitting, go through Broadcast. Code elsewhere reaches
 * the engine through Current, which throws when there is none.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/layout/Layout.h"

#include <random>

namespace tg
{
namespace
{

std::atomic<Engine*> s_current = nullptr;
// Rises with each engine constructed, so a remembered number no longer matches once another has
// been made.
std::atomic<int> s_generation = 0;

} // namespace

Engine::Engine(EngineOptions p_options) : m_options(std::move(p_options))
{
    if (Exists())
        throw std::logic_error("There is already an engine");
    if (!m_options.clock)
        m_options.clock = std::make_shared<SystemClock>();
    if (!m_options.assetFolder)
        m_options.assetFolder = DefaultAssetFolder();
    Random::Seed(m_options.seed ? *m_options.seed : std::random_device()());
    // Real time counts from here, so the clock must already have been chosen.
    m_clockStart = clock().Seconds();
    ++s_generation;
    s_current = this;
    On(FrameStage::Input).Add(&Input::Dispatch);
    On(FrameStage::Layout).Add([this] { Layout::Update(m_scenes.Canvas()); });
}

Engine::~Engine()
{
    // Quit hooks run while the scenes are still whole. The pointer is cleared last, so Current
    // still works during the hooks and the destruction.
    Broadcast([](Component& p_component) { p_component.OnApplicationQuit(); });
    m_shuttingDown = true;
    m_scenes.DestroyEverything();
    Resources::Clear();
    s_current = nullptr;
}

Engine& Engine::Current()
{
    // Loaded once, so the pointer tested is the pointer returned.
    if (Engine* engine = s_current)
        return *engine;
    throw std::logic_error("There is no engine");
}

bool Engine::Exists() { return s_current != nullptr; }

int Engine::Generation() { return s_generation; }

std::filesystem::path Engine::DefaultAssetFolder()
{
    // An executable at /opt/x/bin/game gives /opt/x/share/tollgard. Relies on Linux's /proc and
    // throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tollgard";
}

void Engine::Frame()
{
    AdvanceTime();
    m_scenes.ActivatePendingScene();
    RunStage(FrameStage::Input);
    RunStage(FrameStage::NetworkReceive);
    // Starts precede the fixed steps and updates of the same frame.
    m_scheduler.RunStarts();
    RunFixedSteps();
    m_scheduler.RunHook(&Component::Update);
    m_scheduler.ResumeRoutines(false);
    m_scheduler.RunDelayedCalls();
    RunStage(FrameStage::Animators);
    m_scheduler.RunHook(&Component::LateUpdate);
    RunStage(FrameStage::NetworkFlush);
    RunStage(FrameStage::Layout);
    RunStage(FrameStage::Draw);
    // The second resumption of the frame, after drawing; the first, with false, follows Update.
    m_scheduler.ResumeRoutines(true);
    m_scenes.CompleteDestructions();
    m_scheduler.Tidy();
}

void Engine::NotifyPause(bool p_paused)
{
    Broadcast([&](Component& p_component) { p_component.OnApplicationPause(p_paused); });
}

void Engine::NotifyFocus(bool p_focused)
{
    Broadcast([&](Component& p_component) { p_component.OnApplicationFocus(p_focused); });
}

void Engine::AdvanceTime()
{
    const double now = clock().Seconds() - m_clockStart;
    const double elapsed = now - std::exchange(m_realTime, now);
    // After a long stall, game time gains at most MAX_DELTA times the scale, while the real delta
    // keeps the full length.
    const double scaled = std::min<double>(elapsed, Time::MAX_DELTA) * m_timeScale;
    m_realDeltaTime = static_cast<float>(elapsed);
    m_deltaTime = static_cast<float>(scaled);
    m_gameTime += scaled;
    ++m_frameCount;
}

void Engine::RunFixedSteps()
{
    // During FixedUpdate the delta time is the fixed step; the frame's own is put back afterwards
    // for Update.
    const float frameDelta = std::exchange(m_deltaTime, Time::FIXED_STEP);
    // Catches up in whole steps, possibly none or several in a frame. The remainder stays as the
    // gap between m_gameTime and m_fixedTime.
    for (; Time::HasReached(m_gameTime, m_fixedTime + Time::FIXED_STEP); m_fixedTime += Time::FIXED_STEP)
        m_scheduler.RunHook(&Component::FixedUpdate);
    m_deltaTime = frameDelta;
}

void Engine::RunStage(FrameStage p_stage)
{
    Diagnostics::Guard([&] { On(p_stage).Raise(); });
}

void Engine::Broadcast(const std::function<void(Component&)>& p_hook)
{
    // Components that are inactive or not yet awake are passed over, and the guard surrounds each
    // call rather than the whole loop.
    for (Component* component : m_scenes.Canvas().ComponentsInTree(Inactive::Skip))
        if (component->m_awake)
            Diagnostics::Guard([&] { p_hook(*component); });
}

SceneManager& Scenes() { return Engine::Current().scenes(); }

} // namespace tg
