/*
 * Turns the command line into a filled GameOptions or an exit code. Parse binds the options to the
 * fields of one local struct, so CLI11 writes them in place while it parses and the struct is then
 * returned whole. An optional field whose option is not given stays empty, and GameApp then leaves
 * the matching configuration value alone. The helpers supply the default data folder and refuse
 * malformed sizes and server addresses while parsing is still under way.
 */
#include "app/GameOptions.h"

#include "framework/Application.h"
#include "platform/engine/core/Strings.h"

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

namespace tg
{
namespace
{

constexpr int USAGE_ERROR = 2;

// The first source that is set and not blank wins: XDG_DATA_HOME, HOME, the user database, then
// the current folder. With XDG_DATA_HOME=/data the answer is /data/tollgard; with only
// HOME=/home/me it is /home/me/.local/share/tollgard.
std::filesystem::path DefaultDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "tollgard";
    const char* home = std::getenv("HOME");
    // A game started without HOME (by a service, or a bare sudo) still has a home in the user database.
    if (!home || !*home)
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
            home = entry->pw_dir;
    return std::filesystem::path(home && *home ? home : ".") / ".local/share/tollgard";
}

Vec2 ParseSize(const std::string& p_text)
{
    const auto parts = Strings::Split(p_text, 'x');
    const int width = Strings::ParseInt(parts.front()).value_or(0);
    const int height = Strings::ParseInt(parts.back()).value_or(0);
    // The count of parts matters: "800" has a single part, which is both front and back, and would
    // otherwise pass as 800x800. Text that is not a number has become 0 by now and fails the lower
    // bounds.
    if (parts.size() != 2 || width < 320 || height < 240 || std::max(width, height) > 8192)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, from 320x240 to 8192x8192");
    return {float(width), float(height)};
}

std::string CheckServer(const std::string& p_text)
{
    const std::size_t colon = p_text.rfind(':');
    // The last colon splits off the port, so "[::1]:7777" yields 7777. A missing host, a missing
    // colon and an unreadable port all end up as 0, which the range below refuses.
    const int port = colon == 0 || colon == p_text.npos ? 0 : Strings::ParseInt(p_text.substr(colon + 1)).value_or(0);
    return p_text == "none" || (port > 0 && port <= 65535) ? "" : "expected HOST:PORT or none";
}

} // namespace

std::variant<GameOptions, int> GameOptions::Parse(int p_argc, char** p_argv, const std::string& p_program,
                                                  std::span<const Extra> p_extras)
{
    GameOptions options{.dataFolder = DefaultDataFolder()};
    CLI::App app("Tollgard, a card-drafting game for three to seven players.", p_program);
    // A repeated option takes its last value instead of being an error: "--port 1 --port 2" gives
    // 2. Options copy these defaults when they are added, so this has to come before them.
    app.option_defaults()->take_last();
    app.set_version_flag("--version", "Tollgard " + Application::Version());
    app.add_option("--data-dir", options.dataFolder,
                   "Where settings and logs are kept (default " + options.dataFolder.string() + ")")
        ->option_text("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& p_text) { options.size = ParseSize(p_text); },
           "The window's size in pixels")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--port", options.port, "The port of local matches (default 7777)")
        ->check(CLI::Range(0, 65535))
        ->option_text("N");
    app.add_option("--server", options.server, "The server for accounts and online play, or none")
        ->check(CheckServer)
        ->option_text("HOST:PORT");
    app.add_option("--ca-file", options.caFile, "Trust this certificate for the server")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_option("--seed", options.seed, "Repeat the same shuffles")->option_text("N");
    app.add_option("--scene", options.scene, "For developers: start in this scene")->option_text("NAME");
    for (const Extra& extra : p_extras)
    {
        // The parser writes through the pointers of the extras, so what they point to must outlive
        // this call. The variant has just two alternatives, so what is not a flag is a number.
        if (bool* const* flag = std::get_if<bool*>(&extra.value))
            app.add_flag(extra.name, **flag, extra.description);
        else
            app.add_option(extra.name, *std::get<double*>(extra.value), extra.description)
                ->check(CLI::NonNegativeNumber);
    }

    try
    {
        app.parse(p_argc, p_argv);
        return options;
    }
    catch (const CLI::Success& success)
    {
        // Help and version requests arrive as Success, which derives from Error. This handler must
        // stay first, or they would be reported as usage errors.
        return app.exit(success);
    }
    catch (const CLI::Error& error)
    {
        std::cerr << p_program << ": " << error.what() << '\n';
        return USAGE_ERROR;
    }
}

} // namespace tg
