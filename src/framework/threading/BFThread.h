#pragma once

#include "framework/Framework.h"
#include "framework/threading/ThreadPool.h"

#include <condition_variable>

namespace tg
{

TG_ENUM(EngineSyncPoint, PerFrame, LateFrame, FixedStep);

/// The dispatcher: brings work from any thread to the main thread, and runs work off it. Once the application is
/// quitting every operation does nothing. A scene change drops the actions that are still waiting.
class BFThread final : public Singleton<BFThread>
{
public:
    using Action = Delegate<>;

    /// A loop on a thread of its own.
    class ThreadRunner
    {
    public:
        ThreadRunner(Action p_action, std::string p_name, bool p_paced);

        const std::string& Name() const { return m_name; }
        /// The loop ends after its current turn.
        void Stop();

    private:
        friend class BFThread;

        void Run();
        void Signal();

        const Action m_action;
        const std::string m_name;
        const bool m_paced;
        std::atomic<bool> m_running = true;
        std::mutex m_mutex;
        std::condition_variable m_syncEvent;
        bool m_signalled = true;
    };

    /// The delay is in game seconds.
    static void ExecuteOnMainThread(Action p_action, float p_delay = 0);
    static void ExecuteOnMainThread(Action p_action, EngineSyncPoint p_syncPoint, float p_delay = 0);
    /// Once started, the routine outlives scene changes.
    static void ExecuteOnMainThread(Routine p_action, float p_delay = 0);

    static void ExecuteInBackground(std::function<void()> p_action);

    /// Hands the work's value to `p_resultAction` on the main thread.
    template <std::invocable Work>
    static void ExecuteInBackground(Work p_action, std::function<void(std::invoke_result_t<Work>)> p_resultAction)
    {
        ExecuteInBackground([=] {
            auto result = p_action();
            if (p_resultAction)
                ExecuteOnMainThread([=] { p_resultAction(result); });
        });
    }

    /// A runner is called at every pass of its sync point.
    static void StartMainThreadRunner(const Action& p_action, EngineSyncPoint p_syncPoint, bool p_keepOnSceneUnloaded);
    static bool StopMainThreadRunner(const Action& p_action);
    static bool IsMainThreadRunner(const Action& p_action);

    /// With `p_uptadeSync` the loop turns once a frame, and at least once a second; otherwise every millisecond.
    static std::shared_ptr<ThreadRunner> BeginThread(Action p_action, std::string p_runnerName, bool p_uptadeSync);
    static void EndThread(const std::shared_ptr<ThreadRunner>& p_thread);

    static bool IsMainThread();

private:
    static constexpr const char* k_tag = "BF-Thread";

    void OnInstanceCreated(Node& p_node) override;
    void Update() override;
    void LateUpdate() override { Pass(EngineSyncPoint::LateFrame); }
    void FixedUpdate() override { Pass(EngineSyncPoint::FixedStep); }
    void OnApplicationQuit() override { Reset(false); }
    void OnDestroy() override;

    static bool IsSupported(EngineSyncPoint p_syncPoint);
    static void Pass(EngineSyncPoint p_syncPoint);
    static void Reset(bool p_isSceneUnloaded);
};

} // namespace tg
