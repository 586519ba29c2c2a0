#pragma once

#include "framework/Framework.h"

#include <gmock/gmock.h>

namespace tg
{

template <NamedEnum E> std::ostream& operator<<(std::ostream& p_stream, E p_value)
{
    return p_stream << ToString(p_value);
}

class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// An engine without a window, on a manual clock, a fixed seed and an empty data folder.
/// An error line that the test does not take, an exception in a hook included, fails it.
class EngineTest : public ::testing::Test
{
protected:
    static constexpr double FRAME_TIME = 1.0 / 60;

    EngineTest() { Restart(); }
    ~EngineTest() override;

    /// Quits, and starts a new engine on the same data folder.
    void Restart(std::shared_ptr<const TraceConfig> p_trace = TraceConfig::ErrorsOnly(), std::uint64_t p_seed = 1);

    void Frames(int p_count = 1);
    void RunFor(double p_seconds) { Frames(static_cast<int>(std::ceil(p_seconds / FRAME_TIME - 1e-4))); }
    /// False when the condition still fails after that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& p_condition, double p_maxSeconds = 60);
    /// For what another thread or process brings about: goes by the wall clock and leaves the engine's clock alone.
    [[nodiscard]] bool Await(const std::function<bool()>& p_condition);

    /// Registers the scene and makes it the active one.
    void LoadScene(
        const std::string& p_name, SceneManager::Builder p_builder = [](Node&) {});

    /// The error lines so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    const std::filesystem::path& DataFolder() const { return m_folder.Path(); }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();

private:
    TemporaryFolder m_folder;
    std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
    std::optional<Engine> m_engine;
};

} // namespace tg
