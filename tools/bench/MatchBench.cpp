/*
 * Times whole simulated matches, one seed per iteration, and reports the median match and the 99th
 * percentile of each match's slowest decision.
 */
#include "rules/model/Enums.h"
#include "sim/Simulator.h"

#include <benchmark/benchmark.h>

namespace tg
{
namespace
{

// Takes the nearest rank, rounded up: for 300 values, 99 percent gives rank 297, index 296. An
// empty list or a percentage of 0 wraps the index round, and at() throws.
double Percentile(std::vector<double> p_values, std::size_t p_percent)
{
    std::ranges::sort(p_values);
    return p_values.at((p_values.size() * p_percent + 99) / 100 - 1);
}

/// The budget for seven players with both expansions: `median_ms` at most 50, `decision_p99_ms` at most 8.
void WholeMatch(benchmark::State& p_state, int p_players, GameExtension p_extensions)
{
    const Simulator simulator;
    Simulator::Settings settings{p_players, ToInt(p_extensions)};
    std::vector<double> matches;
    std::vector<double> slowestDecisions;
    for ([[maybe_unused]] const auto iteration : p_state)
    {
        simulator.Play(settings, [&](const Game&, const Simulator::Timings& p_timings) {
            // The simulator's milliseconds become the seconds that manual timing expects.
            p_state.SetIterationTime(p_timings.match / 1000);
            matches.push_back(p_timings.match);
            slowestDecisions.push_back(p_timings.slowestDecision);
        });
        ++settings.seed;
    }
    p_state.counters["median_ms"] = Percentile(matches, 50);
    p_state.counters["decision_p99_ms"] = Percentile(slowestDecisions, 99);
}

void OverManySeeds(benchmark::internal::Benchmark* p_benchmark)
{
    // A fixed count makes each run play the same number of consecutive seeds, so the counters stay
    // comparable.
    p_benchmark->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
}

using enum GameExtension;
BENCHMARK_CAPTURE(WholeMatch, three_players, 3, Standard)->Apply(OverManySeeds);
BENCHMARK_CAPTURE(WholeMatch, seven_players_both_expansions, 7, Standard | Chieftains | Harbors)->Apply(OverManySeeds);

} // namespace
} // namespace tg
