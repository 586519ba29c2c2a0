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

} // namespace
} // namespace tg
