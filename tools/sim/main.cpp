// Plays matches between computer players, without a window, and prints each as one line of JSON.

#include "platform/engine/core/Format.h"
#include "rules/state/Game.h"
#include "rules/state/MatchContext.h"
#include "rules/state/TG_Player.h"
#include "sim/Simulator.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

namespace
{

using namespace tg;
using Json = nlohmann::ordered_json;

// The ordered JSON type prints the keys in the order they are written here, so moving an entry
// changes the output line.
Json Describe(const TG_Player& p_player)
{
    Json clones = Json::array();
    for (const CloneLink& link : p_player.ClonesLink())
        clones.push_back({{"element", link.ClonedElement}, {"id", link.ClonedID}});
    Json scores = Json::array();
    for (const TG_Player::ScoreByTheme& score : p_player.ScoresByTheme())
        scores.push_back(score.Value);

    return {{"order", p_player.Order()},
            {"monument", p_player.MonumentID()},
            {"face", std::string(1, p_player.MonumentFace())},
            {"stages", p_player.MonumentStepsBuild()},
            {"board", p_player.Board()},
            {"clones", clones},
            {"gold", p_player.Gold()},
            {"debts", p_player.Debts()},
            {"shields", p_player.Shields()},
            {"victories",
             {p_player.WarVictoryToken_AgeI(), p_player.WarVictoryToken_AgeII(), p_player.WarVictoryToken_AgeIII()}},
            {"defeats", p_player.DefeatToken()},
            {"science",
             {{"compas", p_player.Compas()},
              {"gears", p_player.Gears()},
              {"tablets", p_player.Tablets()},
              {"jokers", p_player.ScientificSymbolsJoker()},
              {"masks", p_player.Masks()}}},
            {"scores", scores},
            {"position", p_player.Position}};
}

Json Describe(std::uint64_t p_seed, const Game& p_game, const Simulator::Timings& p_timings)
{
    // Keeps two decimals: 12.3456 becomes 1234.56, rounds to 1235 and gives 12.35.
    const auto rounded = [](double p_milliseconds) { return std::round(p_milliseconds * 100) / 100; };
    Json players = Json::array();
    // The seats come from the current match context, not from `p_game`, so call this while the
    // context of that same match is current, as the inspector in `PlayMatches` does.
    for (int order = 0; order < p_game.PlayerNumberGame(); ++order)
        players.push_back(Describe(*MatchContext::Current().SeatByOrder(order)));
    return {{"seed", p_seed},
            {"extensions", p_game.ExtentionFlags()},
            {"cpu_ms", rounded(p_timings.match)},
            {"slowest_decision_ms", rounded(p_timings.slowestDecision)},
            {"discard", p_game.Discard()},
            {"players", players}};
}

/// A failed match does not stop the rest. False when any failed.
bool PlayMatches(Simulator::Settings p_settings, int p_count)
{
    const Simulator simulator;
    bool allFinished = true;
    // The seed advances after a failure too, so a first seed of 5 and a count of 3 give 5, 6 and
    // 7. Only `MatchFailure` is caught in the loop; another exception ends the run in the handler
    // of `main`.
    for (int match = 0; match < p_count; ++match, ++p_settings.seed)
        try
        {
            simulator.Play(p_settings, [&](const Game& p_game, const Simulator::Timings& p_timings) {
                // `std::endl` flushes, so the lines of finished matches are already out if a later
                // one ends the run.
                std::cout << Describe(p_settings.seed, p_game, p_timings) << std::endl;
            });
        }
        catch (const Simulator::MatchFailure& failure)
        {
            // Goes to the error stream to keep the JSON lines on standard output parseable.
            std::cerr << "tollgard-sim: the match of seed " << p_settings.seed << " " << failure.what() << "\n";
            allFinished = false;
        }
    return allFinished;
}

} // namespace

int main(int argc, char** argv)
try
{
    Simulator::Settings settings;
    int matches = 1;

    CLI::App options("Plays matches between computer players and prints each as one line of JSON.", "tollgard-sim");
    // Must precede the `add_option` calls, since options take over these defaults when they are
    // created. The help then shows the initial values of the variables.
    options.option_defaults()->always_capture_default();
    options.failure_message(
        [](const CLI::App*, const CLI::Error& p_error) { return Format("tollgard-sim: {0}\n", p_error.what()); });
    options.add_option("--players", settings.players, "Seats at the table")
        ->check(CLI::Range(Game::NB_PLAYER_MIN, Game::NB_PLAYER_MAX));
    // The 1 is required, so 2, 4 and 6 are refused; 7 is 1 + 2 + 4.
    options.add_option("--extensions", settings.extensions, "1, plus 2 for Chieftains, plus 4 for Harbors")
        ->check(CLI::IsMember({1, 3, 5, 7}));
    options.add_option("--seed", settings.seed, "The seed of the first match; each next one adds 1");
    options.add_option("--matches", matches, "How many to play")->check(CLI::Range(1, 1'000'000));
    // Returns from `main` by itself on a parse error or a help request, so neither reaches the
    // handler below.
    CLI11_PARSE(options, argc, argv);
    return PlayMatches(settings, matches) ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    std::cerr << "tollgard-sim: " << error.what() << "\n";
    return EXIT_FAILURE;
}
