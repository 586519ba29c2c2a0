#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace tg
{

class Game;

/// Plays matches between computer players through the real host, sequencer and rules, each in an engine of its own.
class Simulator
{
public:
    struct Settings
    {
        int players = 3;
        /// `GameExtension` flags.
        int extensions = 1;
        std::uint64_t seed = 1;
    };

    /// Processor time in milliseconds, without the loading of the rules and the checking of the invariants.
    struct Timings
    {
        double match = 0;
        /// Includes whatever ran before the decision in its frame, back to the previous decision.
        double slowestDecision = 0;
    };

    /// The match stalled, logged an error or broke an invariant.
    struct MatchFailure : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    using Inspector = std::function<void(const Game& p_game, const Timings& p_timings)>;

    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    /// Shows the finished match to the inspector. Throws `MatchFailure` when it does not end well.
    void Play(const Settings& p_settings, const Inspector& p_inspect) const;

private:
    std::filesystem::path m_dataFolder;
};

} // namespace tg
