#include "BenchServer.h"
#include "common/RawClient.h"
#include "platform/cloud/protocol/Tree.h"
#include "server/Settings.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <mutex>
#include <thread>

namespace tg
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using cloud::Json;
namespace method = cloud::method;

constexpr int WRITES_PER_SECOND = 1000;
/// Long enough for the write-ahead log to start over.
constexpr int SECONDS = 60;

/// Players sit in rooms of two.
std::string Room(std::size_t p_player) { return "chat/bench/messages/" + std::to_string(p_player / 2); }

void SignUpAndListen(std::deque<RawClient>& p_players, std::size_t p_count, const cloud::Endpoint& p_server)
{
    constexpr std::size_t AT_ONCE = 100;
    while (p_players.size() < p_count)
    {
        const std::size_t first = p_players.size();
        for (std::size_t i = first; i < std::min(first + AT_ONCE, p_count); ++i)
            p_players.emplace_back(p_server).Send(
                method::CreateUser, {{"email", std::to_string(i) + "@example.org"}, {"password", "long enough"}});
        for (std::size_t i = first; i < p_players.size(); ++i)
        {
            const Json session = p_players[i].Result();
            p_players[i].uid = session["user"]["uid"];
            p_players[i].Send(method::Resume, {{"token", session["token"]}});
            p_players[i].Send(method::Listen, {{"path", Room(i)}, {"listener", 1}});
        }
        for (std::size_t i = first; i < p_players.size(); ++i)
            for (int answers = 0; answers < 2; ++answers)
                p_players[i].Result();
    }
}

/// The milliseconds that each chat line takes to reach the room's other player.
std::vector<double> Chat(std::deque<RawClient>& p_players)
{
    std::vector<Clock::time_point> sent;
    const auto start = Clock::now();
    for (std::size_t line = 0; line < std::size_t{WRITES_PER_SECOND} * SECONDS; ++line)
    {
        std::this_thread::sleep_until(start + line * 1'000'000us / WRITES_PER_SECOND);
        const std::size_t speaker = 2 * line % p_players.size();
        const Json message = {{"uid", p_players[speaker].uid},
                              {"username", "Rook"},
                              {"avatarid", 1},
                              {"msg", "Well played"},
                              {"timestamp", cloud::ServerTimestamp()}};
        sent.push_back(Clock::now());
        p_players[speaker].Send(method::Set,
                                {{"path", Room(speaker) + '/' + std::to_string(line)}, {"value", message}});
    }

    std::vector<double> delays;
    for (std::size_t line = 0; line < sent.size(); ++line)
    {
        const auto notice = p_players[2 * line % p_players.size() + 1].channel.Receive(RawClient::PATIENCE).value();
        Json::parse(notice.data).at("args").at("children").at(std::to_string(line));
        delays.push_back(std::chrono::duration<double, std::milli>(notice.arrival - sent[line]).count());
    }
    return delays;
}

/// The aim: at most 1 GB for 10,000 players, and 20 ms at the 99th percentile.
void ServerUnderChat(benchmark::State& p_state)
{
    const BenchServer server;
    std::deque<RawClient> players;
    SignUpAndListen(players, p_state.range(0), server.endpoint());

    std::vector<double> delays;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
        delays = Chat(players);
    p_state.counters["p50_ms"] = Percentile(delays, 50);
    p_state.counters["p99_ms"] = Percentile(delays, 99);
    p_state.counters["max_ms"] = Percentile(delays, 100);
    p_state.counters["server_MB"] = server.PeakMegabytes();
}

BENCHMARK(ServerUnderChat)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// What one machine holds: players crowding it, a flood of costly reads, and reads spread over its threads.

double Milliseconds(Clock::duration p_duration)
{
    return std::chrono::duration<double, std::milli>(p_duration).count();
}

/// Players that share one account, each on a connection of its own.
std::deque<RawClient> Connect(const cloud::Endpoint& p_server, const RawClient& p_owner, std::size_t p_count)
{
    std::deque<RawClient> clients;
    for (std::size_t i = 0; i < p_count; ++i)
        clients.emplace_back(p_server).Send(method::Resume, {{"token", p_owner.token}});
    for (RawClient& client : clients)
        client.Result();
    return clients;
}

/// A node of many leaves under the account's own, of about that many kilobytes.
std::string Heap(RawClient& p_owner, int p_kilobytes)
{
    const std::string path = "users/" + p_owner.uid + "/heap";
    constexpr int LEAVES_PER_WRITE = 200;
    for (int written = 0, part = 0; written < p_kilobytes; written += LEAVES_PER_WRITE / 10, ++part)
    {
        Json children;
        for (int leaf = 0; leaf < LEAVES_PER_WRITE; ++leaf)
            children[std::to_string(part)][std::to_string(leaf)] = std::string(90, 'x');
        // Under an account's own allowance the writing takes its time.
        while (p_owner.Refusal(method::Update, {{"path", path}, {"children", children}}) ==
               cloud::Code::TooManyRequests)
            std::this_thread::sleep_for(1s);
    }
    return path;
}

/// Signed-in players, each listening to a room, and the server's memory before, with them and after they leave.
void ServerConnections(benchmark::State& p_state)
{
    const BenchServer server;
    const std::size_t count = p_state.range(0);
    const double idle = server.ResidentMegabytes();
    double crowded = 0;
    double after = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        std::deque<RawClient> players;
        SignUpAndListen(players, count, server.endpoint());
        crowded = server.ResidentMegabytes();
        players.clear();
        // The server gives memory back a few seconds after the players have gone.
        for (const auto end = Clock::now() + 60s; Clock::now() < end && server.ResidentMegabytes() > idle * 1.2;)
            std::this_thread::sleep_for(500ms);
        after = server.ResidentMegabytes();
    }
    p_state.counters["idle_MB"] = idle;
    p_state.counters["crowded_MB"] = crowded;
    p_state.counters["KiB_each"] = (crowded - idle) * 1024 / double(count);
    p_state.counters["MB_for_40k"] = idle + (crowded - idle) * 40'000 / double(count);
    p_state.counters["after_MB"] = after;
}

BENCHMARK(ServerConnections)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A page asked for over a connection of its own: the milliseconds until the answer, and its status (0 for none).
std::pair<double, long> Page(const cloud::Endpoint& p_server, const std::string& p_target,
                             const std::vector<std::string>& p_headers = {})
{
    CURL* curl = curl_easy_init();
    const std::string url = "https://" + p_server.ToString() + p_target;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, p_server.caFile.c_str());
    const std::string source = "host!" + p_server.source;
    if (!p_server.source.empty())
        curl_easy_setopt(curl, CURLOPT_INTERFACE, source.c_str());
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t, std::size_t p_count, void*) { return p_count; });
    curl_slist* headers = nullptr;
    for (const std::string& header : p_headers)
        headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10'000L);
    const auto start = Clock::now();
    const CURLcode outcome = curl_easy_perform(curl);
    const double milliseconds = Milliseconds(Clock::now() - start);
    long status = 0;
    if (outcome == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return {milliseconds, status};
}

/// One /health over a connection of its own, in milliseconds.
double Health(const cloud::Endpoint& p_server)
{
    const auto [milliseconds, status] = Page(p_server, "/health");
    return status == 200 ? milliseconds : 1e9;
}

/// A player elsewhere, whose reads and /health are timed for twenty seconds while others flood the server.
struct Bystander
{
    explicit Bystander(const cloud::Endpoint& p_server) : elsewhere(From(p_server, "127.0.0.2")), client(elsewhere)
    {
        client.SignUp("bystander@example.org");
        own = "users/" + client.uid + "/name";
        client.Set(own, "Bishop");
    }

    static cloud::Endpoint From(cloud::Endpoint p_server, std::string p_source)
    {
        p_server.source = std::move(p_source);
        return p_server;
    }

    void Watch()
    {
        for (const auto end = Clock::now() + 20s; Clock::now() < end;)
        {
            const auto start = Clock::now();
            client.Get(own);
            answers.push_back(Milliseconds(Clock::now() - start));
            if (answers.size() % 10 == 0)
                healths.push_back(Health(elsewhere));
            std::this_thread::sleep_for(20ms);
        }
    }

    void Report(benchmark::State& p_state) const
    {
        p_state.counters["p50_ms"] = Percentile(answers, 50);
        p_state.counters["p99_ms"] = Percentile(answers, 99);
        p_state.counters["health_max_ms"] = Percentile(healths, 100);
    }

    cloud::Endpoint elsewhere;
    RawClient client;
    std::string own;
    std::vector<double> answers;
    std::vector<double> healths;
};

/// 100 connections of one address and one account ask for a node of 1.9 MB, each 40 times a second; a player
/// elsewhere has its reads and /health timed meanwhile. The limits are the default ones, or with the second argument
/// the allowances are lifted, so that two reads of the flood are always under way and only the reading threads stand
/// between them and the bystander. With the third, the flood listens to the node over and over instead, and is sent its
/// whole value each time.
void ServerUnderCostlyReads(benchmark::State& p_state)
{
    const server::Settings defaults;
    const bool lifted = p_state.range(1) != 0;
    const bool listens = p_state.range(2) != 0;
    const BenchServer server(Json{{"ownNodeKiB", 4096},
                                  {"readsAtOnce", defaults.readsAtOnce},
                                  {"requestsPerAddress", lifted ? 1e9 : defaults.requestsPerAddress},
                                  {"requestsPerAccount", lifted ? 1e9 : defaults.requestsPerAccount}});
    RawClient owner(server.endpoint());
    owner.SignUp("hoarder@example.org");
    const std::string heap = Heap(owner, 1900);
    Bystander watched(server.endpoint());

    std::deque<RawClient> flood = Connect(server.endpoint(), owner, p_state.range(0));
    std::atomic<bool> done = false;
    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        std::vector<std::jthread> flooders;
        for (RawClient& client : flood)
            flooders.emplace_back([&] {
                // Within the connection's own allowance of 100 units a second.
                for (auto next = Clock::now(); !done; next += 25ms)
                {
                    std::this_thread::sleep_until(next);
                    if (listens)
                        client.Send(method::Listen, {{"path", heap}, {"listener", 1}});
                    else
                        client.Send(method::Get, {{"path", heap}});
                    (client.Answer().contains("result") ? answered : refused)++;
                    client.notices.clear();
                }
            });
        std::this_thread::sleep_for(2s);
        watched.Watch();
        done = true;
    }
    watched.Report(p_state);
    p_state.counters["flood_answered"] = answered.load();
    p_state.counters["flood_refused"] = refused.load();
}

BENCHMARK(ServerUnderCostlyReads)
    ->Args({100, 0, 0})
    ->Args({100, 1, 0})
    ->Args({100, 0, 1})
    ->Args({100, 1, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// The most connections that one address may have each send small requests at what their own allowance lets them,
/// far past what their address and their account may: each refusal is still read, answered and written on the
/// network thread. A player elsewhere has its answers and /health timed meanwhile.
void ServerUnderRefusedRequests(benchmark::State& p_state)
{
    const server::Settings defaults;
    const BenchServer server(Json{{"requestsPerSecond", defaults.requestsPerSecond},
                                  {"requestsPerAddress", defaults.requestsPerAddress},
                                  {"requestsPerAccount", defaults.requestsPerAccount},
                                  {"connectionsPerAddress", defaults.connectionsPerAddress},
                                  {"newConnectionsPerAddress", defaults.newConnectionsPerAddress},
                                  {"openingPerAddress", defaults.openingPerAddress}});
    RawClient owner(server.endpoint());
    owner.SignUp("hoarder@example.org");
    Bystander watched(server.endpoint());

    // As fast as the address may open them.
    std::deque<RawClient> flood;
    while (int(flood.size()) < defaults.connectionsPerAddress - 1)
        try
        {
            flood.emplace_back(server.endpoint()).Send(method::Resume, {{"token", owner.token}});
            flood.back().Result();
        }
        catch (const std::exception&)
        {
            flood.pop_back();
            std::this_thread::sleep_for(100ms);
        }
    std::atomic<bool> done = false;
    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> lost = 0;
    // The bench's connections share one thread, which the bystander's also uses: new ones are tried a little more
    // often than the server lets them in, and no more, or their handshakes would slow the bystander here.
    std::mutex tries;
    auto nextTry = Clock::now();
    const auto mayTry = [&] {
        const std::scoped_lock lock(tries);
        if (Clock::now() < nextTry)
            return false;
        nextTry = Clock::now() + 40ms;
        return true;
    };
    double share = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        std::vector<std::jthread> flooders;
        for (RawClient& client : flood)
            flooders.emplace_back([&] {
                // Nine tenths of the connection's own allowance; a connection that the server closes is opened again.
                std::optional<RawClient> again;
                RawClient* current = &client;
                for (auto next = Clock::now(); !done; next += 100ms)
                {
                    std::this_thread::sleep_until(next);
                    for (int request = 0; request < 9; ++request)
                        current->Send(method::Time, Json::object());
                    bool gone = false;
                    for (int request = 0; request < 9; ++request)
                    {
                        const Json answer = current->Answer();
                        if (answer.contains("result"))
                            ++answered;
                        else
                            (answer["error"] == cloud::Code::TooManyRequests ? refused : lost)++, gone = true;
                    }
                    if (gone && current->channel.state() == cloud::Channel::State::Closed && mayTry())
                    {
                        // Closed too, so that its answers come at once until a new connection is let in.
                        current = &client;
                        try
                        {
                            RawClient& fresh = again.emplace(server.endpoint());
                            fresh.Send(method::Resume, {{"token", owner.token}});
                            fresh.Answer();
                            current = &fresh;
                        }
                        catch (const std::exception&)
                        {
                            again.reset();
                        }
                    }
                }
            });
        std::this_thread::sleep_for(2s);
        const double cpuBefore = server.CpuSeconds();
        const auto start = Clock::now();
        watched.Watch();
        share = (server.CpuSeconds() - cpuBefore) / std::chrono::duration<double>(Clock::now() - start).count();
        done = true;
    }
    watched.Report(p_state);
    p_state.counters["flood_answered"] = answered.load();
    p_state.counters["flood_refused"] = refused.load();
    p_state.counters["flood_lost"] = lost.load();
    p_state.counters["server_cores"] = share;
}

BENCHMARK(ServerUnderRefusedRequests)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Signs the player up with a small value of its own, and answers that value's path, for timed reads.
std::string SignUpWithAName(RawClient& p_player, const std::string& p_email)
{
    p_player.SignUp(p_email);
    const std::string own = "users/" + p_player.uid + "/name";
    p_player.Set(own, "Bishop");
    return own;
}

/// The server is filled to its `maxConnections` with signed-in connections of one account; then newcomers ask for a
/// WebSocket, which the server refuses with 503, while /health and a signed-in player elsewhere are timed. The last two
/// are timed first with the server nearly empty.
void ServerAtItsCap(benchmark::State& p_state)
{
    const int cap = int(p_state.range(0));
    const BenchServer server(Json{{"maxConnections", cap},
                                  {"connectionsPerAddress", 2 * cap},
                                  {"openingPerAddress", 2 * cap},
                                  {"newConnectionsPerAddress", 1e6}});
    RawClient owner(server.endpoint());
    owner.SignUp("crowd@example.org");
    RawClient player(Bystander::From(server.endpoint(), "127.0.0.2"));
    const std::string own = SignUpWithAName(player, "player@example.org");

    struct Timings
    {
        std::vector<double> newcomers;
        std::vector<double> healths;
        std::vector<double> answers;
        int refused = 0;
    };
    const auto time = [&](Timings& p_timings, bool p_full) {
        for (int i = 0; i < 50; ++i)
        {
            // Below the cap a newcomer would be taken, and hold its place.
            const auto [milliseconds, status] =
                !p_full ? std::pair(0.0, 0L)
                        : Page(server.endpoint(), cloud::API_TARGET,
                               {"Connection: Upgrade", "Upgrade: websocket", "Sec-WebSocket-Version: 13",
                                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ=="});
            p_timings.newcomers.push_back(milliseconds);
            p_timings.refused += status == 503;
            p_timings.healths.push_back(Health(server.endpoint()));
            for (int read = 0; read < 4; ++read)
            {
                const auto start = Clock::now();
                player.Get(own);
                p_timings.answers.push_back(Milliseconds(Clock::now() - start));
            }
        }
    };
    Timings empty;
    Timings full;
    time(empty, false);
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        // The owner and the player hold two of the places.
        const std::deque<RawClient> crowd = Connect(server.endpoint(), owner, cap - 2);
        time(full, true);
    }
    p_state.counters["refused_of_50"] = full.refused;
    p_state.counters["newcomer_p50_ms"] = Percentile(full.newcomers, 50);
    p_state.counters["newcomer_max_ms"] = Percentile(full.newcomers, 100);
    p_state.counters["health_p50_ms"] = Percentile(full.healths, 50);
    p_state.counters["health_max_ms"] = Percentile(full.healths, 100);
    p_state.counters["player_p50_ms"] = Percentile(full.answers, 50);
    p_state.counters["player_max_ms"] = Percentile(full.answers, 100);
    p_state.counters["empty_health_p50_ms"] = Percentile(empty.healths, 50);
    p_state.counters["empty_player_p50_ms"] = Percentile(empty.answers, 50);
}

BENCHMARK(ServerAtItsCap)->Arg(2000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// One address opens 200 connections and closes them, again and again, on a quiet server; a player elsewhere reads
/// meanwhile. Each time the server gives memory back its resident size falls at once, which is counted.
void ServerUnderDepartures(benchmark::State& p_state)
{
    constexpr auto RUN = 90s;
    constexpr int AT_ONCE = 200;
    const BenchServer server;
    RawClient player(Bystander::From(server.endpoint(), "127.0.0.2"));
    const std::string own = SignUpWithAName(player, "player@example.org");

    std::atomic<bool> done = false;
    std::vector<double> residents;
    std::jthread watch([&] {
        for (auto next = Clock::now(); !done; next += 100ms)
        {
            std::this_thread::sleep_until(next);
            residents.push_back(server.ResidentMegabytes());
        }
    });
    const auto read = [&](std::vector<double>& p_answers, Clock::duration p_for) {
        for (const auto end = Clock::now() + p_for; Clock::now() < end;)
        {
            const auto start = Clock::now();
            player.Get(own);
            p_answers.push_back(Milliseconds(Clock::now() - start));
            std::this_thread::sleep_for(20ms);
        }
    };
    std::vector<double> quiet;
    read(quiet, 10s);
    std::vector<double> answers;
    int rounds = 0;
    int opened = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        std::jthread comings([&] {
            for (const auto end = Clock::now() + RUN; Clock::now() < end; ++rounds)
            {
                std::deque<RawClient> crowd;
                for (int i = 0; i < AT_ONCE; ++i)
                    crowd.emplace_back(server.endpoint()).Send(method::FetchConfig, Json::object());
                for (RawClient& client : crowd)
                    opened += client.Answer().contains("result");
            }
        });
        read(answers, RUN);
    }
    done = true;
    watch.join();
    int givenBack = 0;
    for (std::size_t i = 1; i < residents.size(); ++i)
        givenBack += residents[i] < residents[i - 1] - 1;
    p_state.counters["rounds"] = rounds;
    p_state.counters["opened"] = opened;
    p_state.counters["given_back"] = givenBack;
    p_state.counters["quiet_p50_ms"] = Percentile(quiet, 50);
    p_state.counters["quiet_max_ms"] = Percentile(quiet, 100);
    p_state.counters["p50_ms"] = Percentile(answers, 50);
    p_state.counters["p99_ms"] = Percentile(answers, 99);
    p_state.counters["max_ms"] = Percentile(answers, 100);
}

BENCHMARK(ServerUnderDepartures)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// One address reads a node of 1.9 MB back to back, so that as many of its reads as the argument, each on a snapshot
/// of its own, are under way at almost every moment (the allowances are lifted, and past the default two at once the
/// address stands for several), while a player elsewhere writes 1,000 small values a second. The write-ahead log's
/// size is sampled every ten seconds; with the argument 0 nobody reads, for comparison.
void ServerLogUnderReadsAndWrites(benchmark::State& p_state)
{
    constexpr auto RUN = 120s;
    constexpr auto SAMPLE = 10s;
    const BenchServer server(Json{{"ownNodeKiB", 4096},
                                  {"requestsPerAddress", 1e9},
                                  {"requestsPerAccount", 1e9},
                                  {"writesPerAccount", 1e9},
                                  {"writesPerAddress", 1e9},
                                  {"readsAtOnce", std::max<std::int64_t>(p_state.range(0), 1)}});
    RawClient owner(server.endpoint());
    owner.SignUp("hoarder@example.org");
    const std::string heap = Heap(owner, 1900);
    RawClient writer(Bystander::From(server.endpoint(), "127.0.0.2"));
    writer.SignUp("writer@example.org");
    std::deque<RawClient> flood = Connect(server.endpoint(), owner, 2 * p_state.range(0));

    const auto logMegabytes = [&] {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(server.Folder() / "tollgard.db-wal", error);
        return error ? 0.0 : double(bytes) / (1 << 20);
    };
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0;
    std::vector<double> samples;
    int writes = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        std::vector<std::jthread> readers;
        for (RawClient& client : flood)
            readers.emplace_back([&] {
                while (!done)
                {
                    client.Send(method::Get, {{"path", heap}});
                    reads += client.Answer().contains("result");
                }
            });
        const auto start = Clock::now();
        auto sample = start + SAMPLE;
        // Ten at a time, so that the pace holds while the flood slows the answers.
        constexpr int AT_ONCE = 10;
        for (auto next = start; Clock::now() < start + RUN; next += AT_ONCE * 1ms)
        {
            std::this_thread::sleep_until(next);
            for (int i = 0; i < AT_ONCE; ++i)
                writer.Send(method::Set, {{"path", "users/" + writer.uid + "/w/" + std::to_string(writes++ % 1000)},
                                          {"value", std::string(100, 'w')}});
            for (int i = 0; i < AT_ONCE; ++i)
                writer.Result();
            if (Clock::now() >= sample)
            {
                samples.push_back(logMegabytes());
                sample += SAMPLE;
            }
        }
        done = true;
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        p_state.counters["log_MB_" + std::to_string((i + 1) * SAMPLE / 1s) + "s"] = samples[i];
    p_state.counters["writes"] = writes;
    p_state.counters["reads"] = reads.load();
}

BENCHMARK(ServerLogUnderReadsAndWrites)->Arg(2)->Arg(8)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The analytics pool is filled to its 64 MiB with events of about a kilobyte from twenty addresses, each within its
/// share, and then kept full: each further event is timed, and those past the bound make the server delete the
/// oldest. The rates are lifted.
void ServerEventsPoolFull(benchmark::State& p_state)
{
    const server::Settings defaults;
    const BenchServer server(Json{{"eventsPerAccount", 1e9},
                                  {"eventsPerAddress", 1e9},
                                  {"requestsPerSecond", 1e9},
                                  {"requestsPerAddress", 1e9},
                                  {"requestsPerAccount", 1e9}});
    std::deque<RawClient> senders;
    for (int i = 0; i < 20; ++i)
    {
        cloud::Endpoint from = server.endpoint();
        from.source = "127.0.1." + std::to_string(i + 1);
        senders.emplace_back(from);
    }
    Json event = {{"name", "end_game"}, {"parameters", Json::array()}};
    for (int i = 0; i < 9; ++i)
        event["parameters"].push_back(Json::array({"scores_" + std::to_string(i), std::string(100, '7')}));
    const std::int64_t eventBytes = std::int64_t(cloud::Serialize(event).size());
    constexpr int AT_ONCE = 100;
    for (std::int64_t sent = 0; sent < defaults.eventsKiB * std::int64_t(1024) / eventBytes;
         sent += AT_ONCE * std::int64_t(senders.size()))
    {
        for (RawClient& sender : senders)
            for (int i = 0; i < AT_ONCE; ++i)
                sender.Send(method::LogEvent, event);
        for (RawClient& sender : senders)
            for (int i = 0; i < AT_ONCE; ++i)
                sender.Result();
    }

    std::vector<double> answers;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
        for (int i = 0; i < 30'000; ++i)
        {
            const auto start = Clock::now();
            senders[i % senders.size()].Call(method::LogEvent, event);
            answers.push_back(Milliseconds(Clock::now() - start));
        }
    p_state.counters["p50_ms"] = Percentile(answers, 50);
    p_state.counters["p99_ms"] = Percentile(answers, 99);
    p_state.counters["max_ms"] = Percentile(answers, 100);
    p_state.counters["over_5ms"] = double(std::ranges::count_if(answers, [](double p_ms) { return p_ms > 5; }));
    p_state.counters["kept_MB"] = double(server.Command({"events"}).size()) / (1 << 20);
}

BENCHMARK(ServerEventsPoolFull)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// 64 connections read a node of about 40 KB over and over, from a server with so many reading threads.
void ServerReadThroughput(benchmark::State& p_state)
{
    const BenchServer server(Json{
        {"threads", p_state.range(0)}, {"ownNodeKiB", 4096}, {"requestsPerAddress", 1e9}, {"requestsPerAccount", 1e9}});
    RawClient owner(server.endpoint());
    owner.SignUp("reader@example.org");
    const std::string heap = Heap(owner, 40);
    std::deque<RawClient> readers = Connect(server.endpoint(), owner, 64);

    std::atomic<bool> done = false;
    std::atomic<std::int64_t> reads = 0;
    double seconds = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        const auto start = Clock::now();
        {
            std::vector<std::jthread> threads;
            for (RawClient& client : readers)
                threads.emplace_back([&] {
                    const std::string request =
                        Json{{"id", 1}, {"method", method::Get}, {"args", {{"path", heap}}}}.dump();
                    while (!done)
                    {
                        client.channel.Send(request);
                        const auto answer = client.channel.Receive(RawClient::PATIENCE);
                        if (!answer || !answer->data.starts_with(R"({"id":1,"result":)"))
                            return;
                        ++reads;
                    }
                });
            std::this_thread::sleep_for(10s);
            done = true;
        }
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    p_state.counters["reads_per_s"] = double(reads) / seconds;
}

BENCHMARK(ServerReadThroughput)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
/// One address and one account that has not even signed up, sending as much as the server takes: analytics events,
/// their own node, and long chat lines. What the server keeps of it, and what a player who then joins the room pays.
void ServerUnderFlood(benchmark::State& p_state)
{
    constexpr auto FLOOD = 10s;
    // The bench's players all share one address, so the server that the other benchmarks run lets it send more.
    const BenchServer server({{"eventsPerAccount", 1000},
                              {"eventsPerAddress", 5000},
                              {"writesPerAccount", 600},
                              {"writesPerAddress", 3000},
                              {"chatLinesPerAccount", 20},
                              {"chatLinesPerAddress", 100}});
    const auto anonymous = [&] {
        auto client = std::make_unique<RawClient>(server.endpoint());
        const Json session = client->Call(method::SignInAnonymously);
        client->uid = client->Call(method::Resume, {{"token", session["token"]}})["uid"];
        return client;
    };
    const auto vandalsClient = anonymous();
    RawClient& vandal = *vandalsClient;
    const std::string room = "chat/bench/messages/general";

    Json event = {{"name", "end_game"}, {"parameters", Json::array()}};
    for (int i = 0; i < 9; ++i)
        event["parameters"].push_back(Json::array({"scores_" + std::to_string(i), std::string(400, '7')}));
    const Json own = std::string(200'000, 'x');
    int sent = 0;
    int taken = 0;
    for (const auto end = Clock::now() + FLOOD; Clock::now() < end;)
    {
        const Json line = {{"uid", vandal.uid},
                           {"username", "Rook"},
                           {"avatarid", 1},
                           {"msg", std::string(4000, 'x')},
                           {"timestamp", cloud::ServerTimestamp()}};
        vandal.Send(method::LogEvent, event);
        vandal.Send(method::Set, {{"path", "users/" + vandal.uid + '/' + std::to_string(sent)}, {"value", own}});
        vandal.Send(method::Set, {{"path", room + '/' + std::to_string(sent)}, {"value", line}});
        vandal.Send(method::Set, {{"path", room + "/short" + std::to_string(sent)}, {"value", [&] {
                                                                                         Json shorter = line;
                                                                                         shorter["msg"] =
                                                                                             std::string(500, 'x');
                                                                                         return shorter;
                                                                                     }()}});
        for (int answer = 0; answer < 4; ++answer)
            taken += vandal.Answer().contains("result");
        sent += 4;
    }
    const double kept = static_cast<double>(server.Command({"events"}).size() +
                                            cloud::Serialize(vandal.Get("users/" + vandal.uid)).size() +
                                            cloud::Serialize(vandal.Get(room)).size());

    const auto bystandersClient = anonymous();
    RawClient& bystander = *bystandersClient;
    std::vector<double> joins;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        const auto start = Clock::now();
        const Json cleaning = {{"orderBy", "timestamp"}, {"endAt", 0}, {"endKey", "timestamp"}, {"limit", 50}};
        bystander.Call(method::Get, {{"path", room}, {"query", cleaning}});
        bystander.Call(method::Listen, {{"path", room}, {"listener", 1}, {"query", {{"orderBy", "timestamp"}}}});
        bystander.Call(method::Unlisten, {{"listener", 1}});
        joins.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    p_state.counters["taken_of_sent"] = taken / double(sent);
    p_state.counters["kept_MB"] = kept / (1 << 20);
    p_state.counters["lines_kept"] = static_cast<double>(bystander.Get(room).size());
    p_state.counters["join_p50_ms"] = Percentile(joins, 50);
}

BENCHMARK(ServerUnderFlood)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A line as the game writes it, of that many bytes.
Json ChatLine(const RawClient& p_client, int p_bytes)
{
    return Json{{"uid", p_client.uid},
                {"username", "Rook"},
                {"avatarid", 1},
                {"msg", std::string(p_bytes, 'x')},
                {"timestamp", cloud::ServerTimestamp()}};
}

/// Writes a short line to the room each iteration, and reports how long each took to be acknowledged.
void WriteLines(benchmark::State& p_state, RawClient& p_writer, const std::string& p_room)
{
    std::vector<double> answers;
    int n = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        const auto start = Clock::now();
        p_writer.Set(p_room + "/b" + std::to_string(n++), ChatLine(p_writer, 100));
        answers.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    p_state.counters["answer_p50_ms"] = Percentile(answers, 50);
    p_state.counters["answer_max_ms"] = *std::ranges::max_element(answers);
}

/// One account on four connections listens 512 times to the newest line of a full room; another player's chat line is
/// then acknowledged in this time.
void ServerUnderListeners(benchmark::State& p_state)
{
    // The bench's players share one address, and its listeners are what is measured.
    const BenchServer server(
        {{"listenersPerAccount", 512}, {"listenersPerAddress", 1024}, {"chatLinesPerAccount", 1000}});
    const std::string room = "chat/bench/messages/general";
    std::deque<RawClient> hoarders;
    hoarders.emplace_back(server.endpoint()).SignUp("hoarder@example.org");
    for (int n = 0; n < 100; ++n)
        hoarders.front().Set(room + "/" + std::to_string(1000 + n), ChatLine(hoarders.front(), 1100));
    for (int i = 0; i < 4; ++i)
    {
        if (i > 0)
            hoarders.emplace_back(server.endpoint()).SignIn("hoarder@example.org");
        for (int n = 0; n < 128; ++n)
            hoarders.back().Call(method::Listen, {{"path", room}, {"listener", n}, {"query", {{"limit", 1}}}});
    }

    RawClient bystander(server.endpoint());
    bystander.SignUp("bystander@example.org");
    WriteLines(p_state, bystander, room);
}

BENCHMARK(ServerUnderListeners)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// One address holds the listeners that it may, on sixteen anonymous accounts of two connections each, all on the
/// newest line of a full room; another player's chat line is then acknowledged in this time. The argument is how many
/// listeners the address may have; the allowances and the bounds on what is left unread are lifted, so that none of
/// the listeners' links is dropped for what telling them costs and the time is all theirs.
void ServerUnderListenersOfOneAddress(benchmark::State& p_state)
{
    const int listeners = static_cast<int>(p_state.range(0));
    const BenchServer server({{"listenersPerAddress", listeners},
                              {"chatLinesPerAccount", 1000},
                              {"requestsPerAddress", 1e9},
                              {"requestsPerAccount", 1e9},
                              {"unsentKiB", 1 << 20},
                              {"unsentPerAddressKiB", 1 << 22}});
    const std::string room = "chat/bench/messages/general";
    RawClient talker(server.endpoint());
    talker.SignUp("talker@example.org");
    for (int n = 0; n < 100; ++n)
        talker.Set(room + "/" + std::to_string(1000 + n), ChatLine(talker, 1100));

    std::deque<RawClient> hoarders;
    for (int account = 0; account < 16; ++account)
    {
        RawClient& first = hoarders.emplace_back(server.endpoint());
        const Json session = first.Call(method::SignInAnonymously);
        first.uid = first.Call(method::Resume, {{"token", session["token"]}})["uid"];
        hoarders.emplace_back(server.endpoint()).Call(method::Resume, {{"token", session["token"]}});
    }
    const int each = listeners / int(hoarders.size());
    for (RawClient& hoarder : hoarders)
        for (int n = 0; n < each; ++n)
            hoarder.Call(method::Listen, {{"path", room}, {"listener", n}, {"query", {{"limit", 1}}}});

    WriteLines(p_state, talker, room);
}

BENCHMARK(ServerUnderListenersOfOneAddress)
    ->Arg(0)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Arg(4096)
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Many players of many addresses have filled many rooms with lines, as the limits allow them: 200 rooms of 100 lines
/// in one zone, or 6,000 zones of a line each, as one address that writes each line in a zone of its own may keep
/// them for an hour. One more player then joins a room and leaves it. A join reads only the joiner's own places.
void ServerJoinAmongManyLines(benchmark::State& p_state)
{
    const int zones = static_cast<int>(p_state.range(0));
    const int rooms = static_cast<int>(p_state.range(1));
    const int linesPerRoom = static_cast<int>(p_state.range(2));
    const int lines = zones * rooms * linesPerRoom;
    // The bench's players share one address, which stands here for all of theirs.
    const BenchServer server({{"chatLinesPerAccount", lines},
                              {"chatLinesPerAddress", lines},
                              {"chatRoomsPerAccount", zones * rooms},
                              {"writesPerAccount", 2 * lines},
                              {"writesPerAddress", 2 * lines},
                              {"requestsPerSecond", 1e6},
                              {"requestsPerAddress", 1e6},
                              {"requestsPerAccount", 1e6}});
    RawClient writer(server.endpoint());
    writer.SignUp("writer@example.org");
    const Json line = {{"uid", writer.uid},
                       {"username", "Rook"},
                       {"avatarid", 1},
                       {"msg", std::string(1000, 'x')},
                       {"timestamp", cloud::ServerTimestamp()}};
    const auto zone = [&](int p_zone) { return zones == 1 ? std::string("bench") : "z" + std::to_string(p_zone); };
    int unanswered = 0;
    for (int z = 0; z < zones; ++z)
        for (int room = 0; room < rooms; ++room)
            for (int n = 0; n < linesPerRoom; ++n)
            {
                const std::string path = "chat/" + zone(z) + "/messages/r" + std::to_string(room);
                writer.Send(method::Set, {{"path", path + '/' + std::to_string(n)}, {"value", line}});
                if (++unanswered == 100)
                    for (; unanswered > 0; --unanswered)
                        writer.Result();
            }
    for (; unanswered > 0; --unanswered)
        writer.Result();

    RawClient player(server.endpoint());
    player.SignUp("player@example.org");
    std::vector<double> joins;
    int n = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        const std::string place = "chat/bench/members/r" + std::to_string(n++ % rooms) + '/' + player.uid;
        const auto start = Clock::now();
        player.Set(place, "Wren");
        joins.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        player.Set(place, nullptr);
    }
    p_state.counters["zones"] = zones;
    p_state.counters["lines"] = lines;
    p_state.counters["join_p50_ms"] = Percentile(joins, 50);
}

BENCHMARK(ServerJoinAmongManyLines)
    ->Args({1, 200, 100})
    ->Args({6000, 1, 1})
    ->Iterations(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// 100,000 names are held by others; one more player claims a name and gives it up again, as a change of name does.
void ServerNameClaimAmongManyNames(benchmark::State& p_state)
{
    constexpr int HOARDERS = 100;
    constexpr int NAMES_EACH = 1000;
    constexpr int NAMES_A_WRITE = 500;
    const BenchServer server({{"namesPerAccount", NAMES_EACH},
                              {"requestsPerSecond", 1e6},
                              {"requestsPerAddress", 1e6},
                              {"requestsPerAccount", 1e6}});
    for (int h = 0; h < HOARDERS; ++h)
    {
        RawClient hoarder(server.endpoint());
        hoarder.SignUp("hoarder" + std::to_string(h) + "@example.org");
        for (int first = 0; first < NAMES_EACH; first += NAMES_A_WRITE)
        {
            Json names = Json::object();
            for (int i = first; i < first + NAMES_A_WRITE; ++i)
                names["h" + std::to_string(h) + "-" + std::to_string(i)] = hoarder.uid;
            hoarder.Call(method::Update, {{"path", "usernames"}, {"children", names}});
        }
    }

    RawClient player(server.endpoint());
    player.SignUp("player@example.org");
    std::vector<double> claims;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        const auto start = Clock::now();
        player.Set("usernames/wren", player.uid);
        claims.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        player.Set("usernames/wren", nullptr);
    }
    p_state.counters["names"] = HOARDERS * NAMES_EACH;
    p_state.counters["claim_p50_ms"] = Percentile(claims, 50);
}

BENCHMARK(ServerNameClaimAmongManyNames)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Anonymous accounts, each with a name and a place in a chat room, all idle at once when the server starts: how long
/// the server takes to delete them, and what a player who reads meanwhile waits.
void ServerSweepingIdleAccounts(benchmark::State& p_state)
{
    const auto accounts = int(p_state.range(0));
    const Json settings = {{"writesPerAccount", 1e6},
                           {"writesPerAddress", 1e6},
                           {"requestsPerSecond", 1e6},
                           {"requestsPerAddress", 1e6},
                           {"requestsPerAccount", 1e6}};
    BenchServer server(settings);
    const std::string room = "chat/bench/members/general/";
    {
        RawClient maker(server.endpoint());
        for (int n = 0; n < accounts; ++n)
        {
            const Json session = maker.Call(method::SignInAnonymously);
            maker.uid = maker.Call(method::Resume, {{"token", session["token"]}})["uid"];
            const std::string name = "p" + std::to_string(n);
            maker.Set("usernames/" + name, maker.uid);
            maker.Set("users/" + maker.uid + "/datas/profile/username", name);
            maker.Set(room + maker.uid, name);
        }
    }

    std::vector<double> reads;
    double seconds = 0;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        Json idle = settings;
        idle["anonymousAccountDays"] = 0;
        server.Restart(idle);
        const auto start = Clock::now();
        RawClient player(server.endpoint());
        player.SignUp("player@example.org");
        for (Json left = accounts; !left.is_null();)
        {
            const auto asked = Clock::now();
            left = player.Get("chat/bench/members_count/general");
            reads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
        }
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    p_state.counters["accounts_per_s"] = accounts / seconds;
    p_state.counters["read_p50_ms"] = Percentile(reads, 50);
    p_state.counters["read_max_ms"] = Percentile(reads, 100);
}

BENCHMARK(ServerSweepingIdleAccounts)->Arg(1'000)->Arg(3'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace tg
