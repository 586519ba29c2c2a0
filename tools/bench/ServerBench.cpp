#include "BenchServer.h"
#include "common/RawClient.h"
#include "platform/cloud/protocol/Tree.h"

#include <benchmark/benchmark.h>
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

} // namespace
} // namespace tg
