/*
 * Reads the command line, prepares the process and then either serves or runs one operator command
 * on the store. `Declare` ties options to the fields of `Arguments`, and parsing fills them and
 * notes the chosen command without running it. `Run` does the work afterwards, when the values are
 * complete and the data folder exists. Failures thrown on the way end in `main` as one line on the
 * error stream and exit code 1.
 */
#include "server/Operator.h"
#include "server/Serve.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <curl/curl.h>
#include <sodium.h>
#include <sys/stat.h>

namespace
{

using namespace tg::server;

// The parser and the commands hold references into this object, so it must stay where it is until
// `Run` has returned.
struct Arguments
{
    std::filesystem::path dataFolder;
    std::string listen = "127.0.0.1:8443";
    std::filesystem::path whileLocked;
    std::vector<std::filesystem::path> sources;
    std::string name;
    std::string value;
    bool revoke = false;
    ContentStore::Push push{.topic = "TestTopic"};
    // Empty when no sub-command was given, which means serve.
    std::function<void(Store&)> command;
};

void Declare(CLI::App& p_program, Arguments& p_args)
{
    // Set before the sub-commands are added, since they inherit it: `config --data-dir X` then
    // works as well as `--data-dir X config`.
    p_program.fallthrough()->require_subcommand(0, 1);
    p_program.failure_message([](const CLI::App*, const CLI::Error& p_error) {
        return std::string("tollgard-server: ") + p_error.what() + '\n';
    });
    p_program.add_option("--data-dir", p_args.dataFolder, "Where the server keeps everything")->required();
    p_program.add_option("--listen", p_args.listen, "ADDRESS:PORT; port 0 takes a free one")->capture_default_str();
    p_program.add_option("--while-locked", p_args.whileLocked, "Stop once no process holds a lock on this file");

    const auto command = [&](const char* p_name, const char* p_help, std::function<void(Store&)> p_run) -> CLI::App& {
        // Only stores the work, because the store cannot be opened until the data folder is known
        // and made.
        return *p_program.add_subcommand(p_name, p_help)->callback([&p_args, p_run] { p_args.command = p_run; });
    };

    command("publish", "Offer files, such as the rules tables, for download",
            [&](Store& p_store) { Operator::Publish(p_store, p_args.sources); })
        .add_option("sources", p_args.sources, "Files or folders")
        ->required();

    command("config", "Print the remote configuration", Operator::PrintConfig);
    auto& set = command("set", "Set a key of the remote configuration",
                        [&](Store& p_store) { p_store.content.SetConfig(p_args.name, p_args.value); });
    set.add_option("key", p_args.name)->required();
    set.add_option("value", p_args.value)->required();
    command("unset", "Give a key of the remote configuration its default again",
            [&](Store& p_store) { p_store.content.SetConfig(p_args.name, std::nullopt); })
        .add_option("key", p_args.name)
        ->required();

    // Only queues the message in the store. A running server looks for queued ones every 250 ms,
    // and a starting server discards those it finds.
    auto& push = command("push", "Show a message in the games that are running",
                         [&](Store& p_store) { p_store.content.QueuePush(p_args.push); });
    push.add_option("title", p_args.push.title)->required();
    push.add_option("body", p_args.push.body)->required();
    push.add_option("--topic", p_args.push.topic)->capture_default_str();

    auto& admin = command("admin", "Make an account an administrator",
                          [&](Store& p_store) { Operator::SetAdministrator(p_store, p_args.name, !p_args.revoke); });
    admin.add_option("email", p_args.name)->required();
    admin.add_flag("--revoke", p_args.revoke, "Make it an ordinary account again");

    command("read", "Print a node of the database", [&](Store& p_store) {
        Operator::PrintNode(p_store, p_args.name);
    }).add_option("path", p_args.name);
    command("events", "Print the analytics events, one a line", Operator::PrintEvents);
}

void Run(const Arguments& p_args)
{
    // The data folder holds a key, password hashes and mailed links.
    umask(0077);
    // Otherwise a write to a connection that the other end has closed would kill the process; now
    // the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    // `sodium_init` gives 1 when it was already initialized, so only a negative result is a
    // failure.
    if (sodium_init() < 0 || curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("The libraries cannot start");
    // Checked for sub-commands too, although only serving uses it.
    const auto listen = tg::cloud::Endpoint::Parse(p_args.listen);
    if (!listen)
        throw std::runtime_error("--listen takes ADDRESS:PORT");
    // A false result alone is no failure: it also comes when the folder already exists, and then
    // `error` is clear.
    if (std::error_code error; !std::filesystem::create_directories(p_args.dataFolder, error) && error)
        throw std::system_error(error, p_args.dataFolder);

    if (!p_args.command)
        return Serve({p_args.dataFolder, *listen, p_args.whileLocked});
    Store store(p_args.dataFolder);
    p_args.command(store);
}

} // namespace

int main(int p_argc, char** p_argv)
try
{
    CLI::App program("Tollgard's back end. Without a sub-command it serves.", "tollgard-server");
    Arguments arguments;
    Declare(program, arguments);
    // On a parse error or a request for help this macro prints the text and returns from `main`
    // itself, so `Run` is not reached.
    CLI11_PARSE(program, p_argc, p_argv);
    Run(arguments);
}
catch (const std::exception& exception)
{
    std::cerr << "tollgard-server: " << exception.what() << '\n';
    return 1;
}
