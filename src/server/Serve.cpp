/*
 * Brings a server up over one data folder, runs it and takes it down again. Serve locks the
 * folder, loads the settings, opens the store and fits the number of connections to the process's
 * descriptor limit before it makes the gateway and the services on top. These are all locals,
 * released in the reverse order of their declaration. Routes and callbacks are registered before
 * Gateway::Run, which returns once the gateway is stopped.
 */
#include "server/Serve.h"

#include "server/accounts/AccountService.h"
#include "server/content/ContentService.h"
#include "server/matches/MatchService.h"
#include "server/store/Checkpointer.h"
#include "server/support/Files.h"
#include "server/support/Log.h"
#include "server/transport/Certificate.h"
#include "server/tree/TreeService.h"

#include <iostream>
#include <sys/resource.h>
#include <thread>

namespace tg::server
{
namespace
{

using namespace std::chrono_literals;

constexpr int HASHING_THREADS = 2;
/// Descriptors kept for what is not a connection: the database's files, the log, the threads' wake-ups.
constexpr int DESCRIPTORS_KEPT = 64;
constexpr int DESCRIPTORS_PER_READER = 3;

/// As many descriptors as the system allows; answers how many that is.
int AllowManyConnections()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 1024;
    // Raising the soft limit as far as the hard one needs no privilege. The limit is read again
    // afterwards, so the answer is what is in force whether or not the raise went through.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    return int(std::min<rlim_t>(files.rlim_cur, INT_MAX));
}

int ReadingThreads(const Settings& p_settings)
{
    // hardware_concurrency may answer 0 when it cannot tell, hence the lower bound of one thread.
    return p_settings.threads > 0 ? p_settings.threads : int(std::max(1U, std::thread::hardware_concurrency()));
}

std::optional<cloud::Endpoint> PublicAddress(const Settings& p_settings)
{
    auto address = cloud::Endpoint::Parse(p_settings.publicAddress);
    // An empty result can thus only mean an empty setting, for which the callers fall back on the
    // listening address. A misspelt one stops the start.
    if (!address && !p_settings.publicAddress.empty())
        throw std::runtime_error("The setting 'publicAddress' must be HOST or HOST:PORT");
    return address;
}

Gateway::Options GatewayOptions(const ServeOptions& p_options, const Settings& p_settings, int p_sockets)
{
    const auto milliseconds = [](double p_seconds) {
        return std::chrono::milliseconds(std::llround(p_seconds * 1000));
    };
    // A relative path is taken within the data folder, while an absolute one replaces it. The
    // sizes are multiplied as size_t because 2097152 KiB is already 2^31 bytes, one more than an
    // int holds.
    Gateway::Options options{.address = p_options.listen.host,
                             .port = p_options.listen.port,
                             .certificateFile = p_options.dataFolder / p_settings.certificateFile,
                             .keyFile = p_options.dataFolder / p_settings.keyFile,
                             .openingTime = milliseconds(p_settings.openingSeconds),
                             .silenceTime = milliseconds(p_settings.silenceSeconds),
                             .maxConnectionsPerAddress = p_settings.connectionsPerAddress,
                             .maxOpeningPerAddress = p_settings.openingPerAddress,
                             .connectionUnitsPerAddress = p_settings.newConnectionsPerAddress,
                             .maxSockets = p_sockets,
                             .maxUnsentBytes = p_settings.unsentKiB * std::size_t(1024),
                             .maxUnsentBytesPerAddress = p_settings.unsentPerAddressKiB * std::size_t(1024),
                             .maxUnfinishedBytesPerAddress = p_settings.unfinishedPerAddressKiB * std::size_t(1024)};
    // Without a certificateFile, the keyFile setting has no effect. A pair is made only while
    // cert.pem is missing, so restarts keep the certificate, even when publicAddress has changed
    // since.
    if (p_settings.certificateFile.empty())
    {
        options.certificateFile = p_options.dataFolder / "cert.pem";
        options.keyFile = p_options.dataFolder / "key.pem";
        if (!std::filesystem::exists(options.certificateFile))
            MakeCertificate(options.certificateFile, options.keyFile,
                            PublicAddress(p_settings).value_or(p_options.listen).host);
    }
    return options;
}

} // namespace

void Serve(const ServeOptions& p_options)
{
    // First made and so last released: a game that waits for it then finds the data folder free.
    std::optional<FileLock> users;
    if (!p_options.whileLocked.empty())
        users.emplace(p_options.whileLocked);
    FileLock folder(p_options.dataFolder / "server.lock");
    if (!folder.TryLock())
        throw std::runtime_error("Another server is using " + p_options.dataFolder.string());

    const int descriptors = AllowManyConnections();
    const Settings settings = Settings::Load(p_options.dataFolder);
    Store store(p_options.dataFolder);
    const Checkpointer checkpointer(store);
    const int readingThreads = ReadingThreads(settings);
    // Past the descriptor limit the server could take no connection at all, not even one that asks for /health. The
    // gateway keeps a few beyond its cap for that.
    const int spare = descriptors - DESCRIPTORS_KEPT -
                      DESCRIPTORS_PER_READER * (readingThreads + Readers::SPARE_CONNECTIONS) - Gateway::OPENING_RESERVE;
    // Under a tight limit spare can be negative, yet one socket remains. With maxConnections at
    // 50,000, a spare of 900 gives 900 and a spare of -20 gives 1.
    const int sockets = std::max(1, std::min(settings.maxConnections, spare));
    Gateway gateway(GatewayOptions(p_options, settings, sockets));
    const cloud::Endpoint address{p_options.listen.host, gateway.Port()};
    Api api(gateway, settings);
    Hashers hashers(gateway, api, settings, HASHING_THREADS);
    Readers readers(gateway, store.file, readingThreads);
    const Context context{p_options.dataFolder, settings, store, gateway, api, hashers, readers};
    // What SQLite cached while the players were there would otherwise lie among the memory they left.
    gateway.BeforeGivingMemoryBack([&] {
        store.database.ReleaseMemory();
        readers.CloseIdle();
    });

    AccountService accounts(context, "https://" + PublicAddress(settings).value_or(address).ToString());
    TreeService tree(context);
    // AccountService runs this inside the transaction that deletes the account, so both go
    // together. It must be registered before Run, because the service's constructor has already
    // posted a first sweep of idle accounts.
    accounts.WhenDeleted(std::bind_front(&TreeService::Forget, &tree));
    ContentService content(context);
    MatchService matches(context);

    gateway.Route("/health", [](const HttpRequest&, const auto& p_respond) { p_respond({.body = "ok\n"}); });
    if (users)
        gateway.Every(200ms, [&] {
            if (users->TryLock())
                gateway.Stop();
        });

    // The file is in place before the address is printed, and std::endl flushes the line, so a
    // process waiting for it on a pipe can read the file at once.
    ReplaceFile(p_options.dataFolder / "address", address.ToString() + '\n');
    std::cout << address.ToString() << std::endl;
    Log("Listening on " + address.ToString() + " for " + std::to_string(sockets) + " connections");
    gateway.Run();
    std::filesystem::remove(p_options.dataFolder / "address");
    Log("Stopped");
}

} // namespace tg::server
