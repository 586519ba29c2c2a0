/*
 * Measures how long packets take through the relay while many matches run at once, against a bare
 * loopback TCP connection that is loaded at the same pace. Each packet carries its send time in
 * its first bytes, so a receiver needs only its own arrival time to get the delay. Matches are set
 * up first, then rounds are sent on a fixed schedule, and the relayed packets are read out only
 * after the last round.
 */
#include "BenchServer.h"
#include "common/RawRelay.h"

#include <benchmark/benchmark.h>
#include <deque>
#include <future>
#include <netinet/tcp.h>
#include <thread>

namespace tg
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using cloud::Json;
using Kind = RawRelay::Kind;
namespace method = cloud::method;

constexpr int GUESTS = 6;
/// In each round one guest of a match decides something, and the host tells all six. A round a second is several times
/// what people play.
constexpr auto ROUND_TIME = 1'000'000us;
// Must be at least the size of a time point. The direct connection's receiver also cuts its byte
// stream into packets by this length.
constexpr std::size_t PACKET_BYTES = 256;

/// Carries the time at which it was made.
std::string StampedPacket()
{
    std::string packet(PACKET_BYTES, '.');
    // A steady clock's raw value means something only on the machine that took it, which is enough
    // here: both ends run in this process.
    const Clock::time_point now = Clock::now();
    std::memcpy(packet.data(), &now, sizeof now);
    return packet;
}

double MillisecondsOnTheWay(std::string_view p_packet, Clock::time_point p_arrival)
{
    Clock::time_point sent;
    std::memcpy(&sent, p_packet.data(), sizeof sent);
    return std::chrono::duration<double, std::milli>(p_arrival - sent).count();
}

/// The shortest way there is between two players: a bare TCP connection, with a thread waiting at its end.
class DirectConnection
{
public:
    DirectConnection()
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0), yes = 1;
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port is left at zero, so the system picks a free one and getsockname reads it back
        // for connect. The backlog completes the connection before accept is called, so one thread
        // can do both ends.
        if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size) ||
            connect(m_sender, generic, size) || setsockopt(m_sender, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes))
            throw std::system_error(errno, std::generic_category(), "No direct connection");
        m_delays = std::async(std::launch::async, ReceiveAll, accept(listener, nullptr, nullptr));
        close(listener);
    }

    void Send(const std::string& p_packet) { send(m_sender, p_packet.data(), p_packet.size(), 0); }

    // Call once, after the last Send. Closing the sender makes recv return 0, which ends the
    // receiving loop; without it, get would wait forever.
    std::vector<double> Finish()
    {
        close(m_sender);
        return m_delays.get();
    }

private:
    static std::vector<double> ReceiveAll(int p_socket)
    {
        std::vector<double> delays;
        // MSG_WAITALL keeps a packet that arrives in pieces from being counted as several.
        for (std::string packet(PACKET_BYTES, 0); recv(p_socket, packet.data(), packet.size(), MSG_WAITALL) > 0;)
            delays.push_back(MillisecondsOnTheWay(packet, Clock::now()));
        close(p_socket);
        return delays;
    }

    int m_sender = socket(AF_INET, SOCK_STREAM, 0);
    std::future<std::vector<double>> m_delays;
};

/// Seven connections to the relay. Guest N has link N + 1.
struct Table
{
    Table(const cloud::Endpoint& p_server, RawClient& p_hostUser, std::deque<RawClient>& p_guestUsers)
        : admission(p_hostUser.Call(method::CreateMatch,
                                    {{"domain", 1}, {"name", "Bench"}, {"size", GUESTS + 1}, {"password", ""}})),
          host(p_server, cloud::RELAY_HOST_TARGET, admission)
    {
        // The messages of the setup are taken off here and after each join, because CollectDelays
        // reads every message it receives as a stamped packet.
        host.Next().value();
        for (RawClient& user : p_guestUsers)
        {
            const Json join = {{"id", admission["id"]}, {"domain", 1}, {"password", ""}};
            guests.emplace_back(p_server, cloud::RELAY_GUEST_TARGET, user.Call(method::JoinMatch, join)).Next().value();
            host.Next().value();
        }
    }

    void PlayRound(int p_round)
    {
        guests[p_round % GUESTS].Send(Kind::Data, 0, StampedPacket());
        // Each copy gets a stamp of its own, so the time spent sending to earlier links is not
        // counted against later ones.
        for (int link = 1; link <= GUESTS; ++link)
            host.Send(Kind::Data, link, StampedPacket());
    }

    /// Throws when a packet is missing.
    void CollectDelays(int p_rounds, std::vector<double>& p_delays)
    {
        const auto collect = [&](RawRelay& p_peer) {
            for (int round = 0; round < p_rounds; ++round)
            {
                // Reading long after the rounds does not lengthen the delays, since they are taken
                // from the message's recorded arrival.
                const auto message = p_peer.channel.Receive(RawClient::PATIENCE).value();
                p_delays.push_back(MillisecondsOnTheWay(cloud::RelayFrame::Parse(message.data)->body, message.arrival));
            }
        };
        collect(host);
        std::ranges::for_each(guests, collect);
    }

    // Declared before the host, whose constructor uses it: members are initialised in this order.
    Json admission;
    RawRelay host;
    std::deque<RawRelay> guests;
};

/// The aim: with 500 matches, the relay adds at most 5 ms at the 99th percentile.
void RelayUnderMatches(benchmark::State& p_state)
{
    const int matches = p_state.range(0), rounds = p_state.range(1);
    // One account creates all the matches, so its allowance is raised to their number.
    const BenchServer server(Json{{"newMatchesPerAccount", matches}});
    RawClient hostUser(server.endpoint());
    hostUser.SignUp("host@example.org");
    std::deque<RawClient> guestUsers;
    for (int i = 0; i < GUESTS; ++i)
        guestUsers.emplace_back(server.endpoint()).SignUp(std::to_string(i) + "@example.org");
    std::deque<Table> tables;
    for (int i = 0; i < matches; ++i)
        tables.emplace_back(server.endpoint(), hostUser, guestUsers);

    DirectConnection connection;
    for (auto _ : p_state) // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark reads no iteration value
    {
        const auto start = Clock::now();
        for (int turn = 0; turn < rounds * matches; ++turn)
        {
            // Spreads the matches evenly over each round: with 500, a turn comes every 2 ms, and
            // turn 1234 is round 2 of table 234. Deadlines count from the start, so a late turn
            // does not delay those after it.
            std::this_thread::sleep_until(start + turn * ROUND_TIME / matches);
            tables[turn % matches].PlayRound(turn / matches);
            connection.Send(StampedPacket());
        }
    }

    std::vector<double> direct = connection.Finish(), relayed;
    for (Table& table : tables)
        table.CollectDelays(rounds, relayed);
    p_state.counters["direct_p99_ms"] = Percentile(direct, 99);
    p_state.counters["relay_p50_ms"] = Percentile(relayed, 50);
    p_state.counters["relay_p99_ms"] = Percentile(relayed, 99);
    // A difference between two percentiles, not the percentile of per-packet differences.
    p_state.counters["added_p99_ms"] = Percentile(relayed, 99) - Percentile(direct, 99);
    p_state.counters["server_MB"] = server.PeakMegabytes();
}

// One iteration only, as CollectDelays expects exactly the given rounds per peer. 500 matches of
// 20 rounds give 10,000 direct delays and, with seven packets a round, 70,000 relayed ones.
BENCHMARK(RelayUnderMatches)
    ->ArgNames({"matches", "rounds"})
    ->Args({500, 20})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace tg
