/*
 * Runs a single ScriptedPeer as a process that another program can steer through pipes. The
 * command line fills the peer's script and the engine options; then the engine, the log, the rules
 * database and the peer are set up in that order. From there the loop alternates between a short
 * look at standard input and one engine frame, until the input closes. Warnings and errors leave
 * as JSON lines beside the peer's own reports.
 */
#include "framework/Framework.h"
#include "peer/ScriptedPeer.h"
#include "rules/database/S_DataBase.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <atomic>
#include <iostream>

#include <poll.h>
#include <unistd.h>

namespace
{

/// The lines logged so far, of every level that passes.
std::atomic<long> s_lines = 0;

/// Waits a moment for a one-letter order on standard input. False once that has closed.
bool ObeyInput(tg::ScriptedPeer& p_peer)
{
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    const timespec moment{.tv_nsec = 300'000};
    // Waits at most 0.3 ms, which also paces the frames. A time-out and an interrupted wait both
    // mean that there is no order yet.
    if (ppoll(&input, 1, &moment, nullptr) <= 0)
        return true;
    char order = 0;
    // A closed pipe also wakes ppoll; read then returns 0 and the loop in main ends. One letter is
    // taken per call, so a frame runs between two orders. Unknown letters, such as a line feed,
    // are ignored.
    if (read(STDIN_FILENO, &order, 1) != 1)
        return false;
    if (order == 'r')
        p_peer.Resume();
    else if (order == 'l')
        tg::ScriptedPeer::Leave();
    else if (order == 'n')
        tg::ScriptedPeer::Report("log", {{"lines", s_lines.load()}});
    return true;
}

} // namespace

int main(int p_argc, char** p_argv)
try
{
    using namespace tg;

    CLI::App app("Plays one seat of a local match, without a window, until standard input closes. There, 'r' resumes "
                 "after --hold-at-step, 'l' leaves the match and 'n' reports how many lines were logged.");
    EngineOptions options;
    ScriptedPeer::Script script;
    app.add_option("--data-dir", options.dataFolder, "Holds the device's key")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed);
    app.add_option("--name", script.user.playerName);
    app.add_option("--user-id", script.user.playerUID);
    app.add_option("--join", script.address, "The host's address; without it this peer hosts");
    app.add_option("--port", script.port, "A host takes 0 for any free port");
    app.add_option("--players", script.players);
    app.add_option("--extensions", script.extensions);
    app.add_option("--humans", script.humans, "A host starts once this many are ready");
    app.add_option("--view-frames", script.viewFrames, "Frames that each update of the screens takes");
    app.add_option("--sync-time-out", script.syncTimeOut, "Seconds to wait for the game");
    // Without the option the optional stays empty and nothing is held. Likewise, the other fields
    // keep the defaults of Script.
    app.add_option("--hold-at-step", script.holdAtStep, "Take no decision from this step on");
    app.add_option("--die-at-step", script.dieAtStep, "Be killed at this step");
    app.add_option("--die-after-frames", script.dieAfterFrames, "...and this many frames");
    app.add_flag("--builder", script.builder, "Build a Monument step whenever possible");
    bool gameLog = false;
    app.add_flag("--game-log", gameLog, "Log every line that the game logs, into the data folder");
    // Returns from main on --help or a bad argument, before an engine exists.
    CLI11_PARSE(app, p_argc, p_argv);

    Engine engine(options);
    // Warnings too, so that a test can count the lines that a hostile peer makes this one write.
    auto trace = TraceConfig::ErrorsOnly();
    trace->m_maxFiltersLevel = LogLevel::Info;
    Trace::Configure(gameLog ? TraceConfig::ForGame() : trace);
    // Lower levels are graver, hence the `<=`. Info lines are counted but not reported. Being set
    // before the database loads, the observer also reports errors logged during loading.
    Trace::SetObserver([](LogLevel p_level, std::string_view, const std::string& p_message) {
        ++s_lines;
        if (p_level <= LogLevel::Warning)
            ScriptedPeer::Report(p_level <= LogLevel::Error ? "error" : "warning", {{"message", p_message}});
    });
    S_DataBase::Instance()->LoadDatabase();
    if (!S_DataBase::Instance()->IsLoaded())
        return EXIT_FAILURE;

    // The loop uses this reference for the whole run, so the peer hangs under the persistent root
    // and not in a scene.
    auto& peer = Scenes().PersistentRoot().AddChild("Peer").Add<ScriptedPeer>(script);
    while (ObeyInput(peer))
        engine.Frame();
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::cerr << "tollgard-peer: " << error.what() << '\n';
    return EXIT_FAILURE;
}
