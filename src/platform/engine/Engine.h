#pragma once

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Scheduler.h"

#include <array>
#include <filesystem>
#include <optional>

namespace tg
{

struct EngineOptions
{
    /// Writable, and kept from run to run.
    std::filesystem::path dataFolder{};
    /// Defaults to share/tollgard beside the program's own folder.
    std::optional<std::filesystem::path> assetFolder{};
    /// Defaults to the system's.
    std::shared_ptr<Clock> clock{};
    /// Defaults to a fresh one.
    std::optional<std::uint64_t> seed{};
};

/// The points of a frame at which the window, the network and the animators do their work.
enum class FrameStage
{
    Input,
    NetworkReceive,
    Animators,
    NetworkFlush,
    Layout,
    Draw
};

/// The tree and the frame loop. One exists at a time; destroying it quits the application in good order.
class Engine
{
public:
    explicit Engine(EngineOptions p_options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();
    /// Differs from engine to engine, so that class-wide state can tell when it is left over from an earlier one.
    static int Generation();
    static std::filesystem::path DefaultAssetFolder();

    /// Scene change, input, network receive, Start, FixedUpdate, Update, routines and delayed calls, animators,
    /// LateUpdate, network flush, layout, draw, end-of-frame routines, destruction.
    void Frame();
    Event<>& On(FrameStage p_stage) { return m_stages.at(static_cast<std::size_t>(p_stage)); }

    void NotifyPause(bool p_paused);
    void NotifyFocus(bool p_focused);
    /// Asks whoever runs the frames to stop.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// The tree is being torn down for good.
    bool IsShuttingDown() const { return m_shuttingDown; }
    /// For work that goes on in the next frame although nothing shows it, such as a match's next step: the loop does
    /// not rest after this frame.
    void KeepAwake() { m_keepAwake = true; }
    /// Whether this frame asked for that; for whoever runs the frames, once a frame.
    bool TakeKeepAwake() { return std::exchange(m_keepAwake, false); }

    const std::filesystem::path& DataFolder() const { return m_options.dataFolder; }
    const std::filesystem::path& AssetFolder() const { return *m_options.assetFolder; }
    const Clock& clock() const { return *m_options.clock; }
    SceneManager& scenes() { return m_scenes; }
    Scheduler& scheduler() { return m_scheduler; }

private:
    friend class Time;

    void AdvanceTime();
    void RunFixedSteps();
    void RunStage(FrameStage p_stage);
    void Broadcast(const std::function<void(Component&)>& p_hook);

    EngineOptions m_options;
    Scheduler m_scheduler;
    SceneManager m_scenes;
    std::array<Event<>, static_cast<std::size_t>(FrameStage::Draw) + 1> m_stages;
    bool m_quitRequested = false;
    bool m_shuttingDown = false;
    bool m_keepAwake = false;

    std::int64_t m_frameCount = 0;
    double m_clockStart = 0;
    double m_realTime = 0;
    double m_gameTime = 0;
    double m_fixedTime = 0;
    float m_deltaTime = 0;
    float m_realDeltaTime = 0;
    float m_timeScale = 1;
};

/// The current engine's time, in seconds, as it stood when the frame began.
class Time
{
public:
    static constexpr float FIXED_STEP = 0.02f;
    /// After a longer stall game time falls behind instead of leaping.
    static constexpr float MAX_DELTA = 1.f / 3;

    /// Scaled; the fixed step inside `FixedUpdate`.
    static float DeltaTime() { return Engine::Current().m_deltaTime; }
    static float RealDeltaTime() { return Engine::Current().m_realDeltaTime; }
    static double GameTime() { return Engine::Current().m_gameTime; }
    static double RealTime() { return Engine::Current().m_realTime; }
    static std::int64_t FrameCount() { return Engine::Current().m_frameCount; }
    static float Scale() { return Engine::Current().m_timeScale; }
    static void SetScale(float p_scale) { Engine::Current().m_timeScale = p_scale; }

    /// Forgives the rounding of summed frame times.
    static bool HasReached(double p_now, double p_due) { return p_now >= p_due - 1e-5; }
};

/// Class-wide state that starts afresh with each engine, so that nothing leaks from one test or match run to the next.
template <class T> class PerEngine
{
public:
    T& operator*()
    {
        if (!m_value || m_generation != Engine::Generation())
        {
            m_generation = Engine::Generation();
            m_value = std::make_unique<T>();
        }
        return *m_value;
    }

    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> m_value;
    int m_generation = 0;
};

} // namespace tg
