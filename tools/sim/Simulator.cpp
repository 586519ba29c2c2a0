/*
 * Plays matches between computer players as fast as the processor allows, on a clock moved by
 * hand. Each call of Play builds a new engine with its own seed, and a Referee drives it frame by
 * frame, checking for logged errors and broken invariants. A match that goes wrong ends in a
 * MatchFailure, while a failed setup throws a standard exception. After a finished match the
 * inspector receives the final game and the timings. The temporary data folder lasts as long as
 * the Simulator and is shared by its matches.
 */
#include "sim/Simulator.h"

#include "common/WindowlessMatch.h"
#include "framework/Framework.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/Invariants.h"
#include "rules/state/TG_Player.h"

#include <ctime>

namespace tg
{

namespace
{

constexpr double FRAME_TIME = 1.0 / 60;
/// A match takes some hundreds of steps, and a step a few frames.
constexpr int MAX_FRAMES = 20'000;

// CPU time of the calling thread alone, so waiting and other processes do not distort the timings.
// 2 s and 500,000 ns give 2000.5.
double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Runs one match to its end, watching over it.
class Referee final : public Object
{
public:
    Referee()
    {
        Trace::Configure(TraceConfig::ErrorsOnly());
        // The observer only sets a flag; Check throws later, outside the code that was logging.
        Trace::SetObserver([this](LogLevel p_level, std::string_view, const std::string&) {
            m_hasLoggedError = m_hasLoggedError || p_level <= LogLevel::Error;
        });
        Game::OnGameNetBehaviourSyncDelegate().Add(this, &Referee::HandleGame);
        TG_Player::OnNewPlayerSpawnedDelegate().Add(this, &Referee::HandlePlayer);
    }

    // The observer holds `this`, so it must go before the Referee does.
    ~Referee() override { Trace::SetObserver({}); }

    void RunToGameOver(ManualClock& p_clock)
    {
        for (int frames = 0; !WindowlessMatch::IsFinished(); ++frames)
        {
            // Reached after 20,000 full frames, about 333 seconds of game time. The step named is
            // the last one that Check saw.
            if (frames == MAX_FRAMES)
                throw Simulator::MatchFailure(
                    m_game ? Format("stalled at step {0} ({1})", m_checkedStep, m_game->CurrentGameStep())
                           : "never started");
            p_clock.Advance(FRAME_TIME);
            // One reading starts both the frame and its first decision. The time spent in Check is
            // left out of the sum.
            const double start = m_decisionStart = CpuMilliseconds();
            Engine::Current().Frame();
            m_timings.match += CpuMilliseconds() - start;
            Check();
        }
    }

    const Game& game() const { return *m_game; }
    const Simulator::Timings& Timings() const { return m_timings; }

private:
    void HandleGame(Game& p_game) { m_game = p_game; }
    void HandlePlayer(TG_Player& p_player) { p_player.OnPlayerActionDone.Add(this, &Referee::HandleDecision); }

    void HandleDecision(const PlayerAction&)
    {
        const double now = CpuMilliseconds();
        // Measures from the previous decision or, for the first, from the start of the frame. A
        // frame begun at 100 with decisions at 103 and 110 gives 3 and 7, so 7 counts.
        m_timings.slowestDecision = std::max(m_timings.slowestDecision, now - std::exchange(m_decisionStart, now));
    }

    void Check()
    {
        if (m_hasLoggedError)
            throw Simulator::MatchFailure("logged an error");
        // Invariants are checked once per step, on the first frame that ends in it. Errors, tested
        // above, count in each frame.
        if (!m_game || m_game->CurrentGameStepIndex() == m_checkedStep)
            return;
        m_checkedStep = m_game->CurrentGameStepIndex();
        if (const std::vector<std::string> broken = BrokenInvariants(*m_game); !broken.empty())
            throw Simulator::MatchFailure(Format("broke an invariant at step {0}: {1}", m_checkedStep, broken.front()));
    }

    Ref<Game> m_game;
    std::atomic<bool> m_hasLoggedError = false;
    int m_checkedStep = 0;
    double m_decisionStart = 0;
    Simulator::Timings m_timings;
};

} // namespace

Simulator::Simulator()
{
    std::string pattern = std::filesystem::temp_directory_path() / "tollgard-sim-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so the string must be modifiable.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_dataFolder = pattern;
}

Simulator::~Simulator()
{
    // The overload with an error code does not throw on a failed removal, which a destructor must
    // not let out.
    std::error_code ignored;
    std::filesystem::remove_all(m_dataFolder, ignored);
}

void Simulator::Play(const Settings& p_settings, const Inspector& p_inspect) const
{
    const auto clock = std::make_shared<ManualClock>();
    const Engine engine({.dataFolder = m_dataFolder, .clock = clock, .seed = p_settings.seed});
    // Declared after the engine, so it is destroyed first, and before the match starts, so it
    // hears of the game and its players.
    Referee referee;

    if (!std::filesystem::exists(engine.AssetFolder()))
        throw std::runtime_error("cannot find " + engine.AssetFolder().string());
    S_DataBase::Instance()->LoadDatabase();
    if (!S_DataBase::Instance()->IsLoaded())
        throw std::runtime_error("cannot load the rules from " + engine.AssetFolder().string());

    WindowlessMatch::StartComputerMatch(p_settings.players, p_settings.extensions);
    referee.RunToGameOver(*clock);
    // The references are valid only during this call, since the referee and the engine end with
    // Play.
    p_inspect(referee.game(), referee.Timings());
}

} // namespace tg
