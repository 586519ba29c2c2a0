/*
 * Runs an engine by hand for tests. Restart builds it on the manual clock and installs an observer
 * that collects error lines; frames then run either with the clock moving a fixed step or, in
 * Await, with the clock standing still. The error list is shared with the observer under a mutex,
 * and the destructor reads it without the lock only after the observer has been removed.
 */
#include "support/EngineTest.h"

#include <thread>

namespace tg
{

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the real name over the six X's, so the string must be writable and holds the
    // final path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "tollgard-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code reports a failure through it instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

EngineTest::~EngineTest()
{
    // The engine goes first, while the observer still listens, so errors logged during its
    // shutdown also fail the test.
    m_engine.reset();
    Trace::SetObserver({});
    EXPECT_THAT(m_errors, ::testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::Restart(std::shared_ptr<const TraceConfig> p_trace, std::uint64_t p_seed)
{
    // emplace destroys the old engine before it builds the new one, so the two never share the
    // data folder. The clock is kept, and game time goes on from where it was.
    m_engine.emplace(EngineOptions{.dataFolder = DataFolder(), .clock = m_clock, .seed = p_seed});
    Trace::Configure(std::move(p_trace));
    Trace::SetObserver([this](LogLevel p_level, std::string_view, const std::string& p_message) {
        const std::scoped_lock lock(m_errorsMutex);
        if (p_level <= LogLevel::Error)
            m_errors.push_back(p_message);
    });
}

void EngineTest::Frames(int p_count)
{
    for (int i = 0; i < p_count; ++i)
    {
        m_clock->Advance(FRAME_TIME);
        m_engine->Frame();
    }
}

bool EngineTest::RunUntil(const std::function<bool()>& p_condition, double p_maxSeconds)
{
    // The condition is tested before the first frame and again after each one, so a condition that
    // already holds costs no game time. The default of 60 seconds allows about 3600 frames.
    for (const double end = m_clock->Seconds() + p_maxSeconds; !p_condition(); Frames())
        if (m_clock->Seconds() >= end)
            return false;
    return true;
}

bool EngineTest::Await(const std::function<bool()>& p_condition)
{
    constexpr double PATIENCE = 120;
    const SystemClock wall;
    for (const double end = wall.Seconds() + PATIENCE; !p_condition(); m_engine->Frame())
    {
        if (wall.Seconds() >= end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

void EngineTest::LoadScene(const std::string& p_name, SceneManager::Builder p_builder)
{
    Scenes().Register(p_name, std::move(p_builder));
    Scenes().LoadAsync(p_name);
    Frames();
}

std::vector<std::string> EngineTest::TakeErrors()
{
    const std::scoped_lock lock(m_errorsMutex);
    return std::exchange(m_errors, {});
}

} // namespace tg
