/*
 * Exercises the transport over real loopback sockets, then the device keys behind its identities
 * and the choice of the address shown to friends. The Tcp fixture connects a host and a client
 * before each of its tests, which then ask either end for the next event of a given kind. Packets
 * take real time to arrive, so the tests wait for them by polling, while the silence limit runs on
 * the test clock and passes only when a test advances it.
 */
#include "platform/net/transport/TcpTransport.h"

#include "platform/engine/core/Wakeup.h"

#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>

namespace tg
{
namespace
{

using Kind = TransportEvent::Kind;

class Tcp : public EngineTest
{
protected:
    // One side of the connection, with the events it has polled but no test has asked for yet.
    struct End
    {
        /// Takes the first event of that kind, if there has been one.
        std::optional<TransportEvent> Take(Kind p_kind)
        {
            // Polling hands out events of all kinds, so they are kept here; a test can then ask
            // for a later event first and still find the earlier one.
            std::ranges::move(transport->Poll(), std::back_inserter(events));
            const auto found = std::ranges::find(events, p_kind, &TransportEvent::kind);
            if (found == events.end())
                return std::nullopt;
            TransportEvent event = std::move(*found);
            events.erase(found);
            return event;
        }

        std::unique_ptr<Transport> transport;
        std::vector<TransportEvent> events{};
    };

    Tcp()
    {
        // The client is polled as well while the host waits, so that both sides of the handshake
        // can move on.
        m_connected = Next(m_host, Kind::Connected, &m_client);
        Next(m_client, Kind::Connected);
    }

    // Polls p_end until an event of that kind turns up, and p_other along with it if given.
    TransportEvent Next(End& p_end, Kind p_kind, End* p_other = nullptr)
    {
        std::optional<TransportEvent> event;
        EXPECT_TRUE(Await([&] {
            // Asking for a failure is just a way to poll the other end; events of other kinds stay
            // queued there.
            if (p_other)
                p_other->Take(Kind::Failed);
            // Once an event is taken, the check stops before another Take, which could overwrite
            // it.
            return event || (event = p_end.Take(p_kind));
        }));
        // Throws if the wait ended without the event, so a test does not go on with an empty one.
        return event.value();
    }

    DeviceKey m_key;
    // Starts at 0 so that the system picks a free port. Listen puts the chosen one here, so m_host
    // has to be declared before m_client, which connects to it.
    int m_port = 0;
    End m_host{TcpTransport::Listen(m_port, DeviceKey(), m_clock)};
    End m_client{TcpTransport::Connect("127.0.0.1", m_port, m_key, m_clock)};
    TransportEvent m_connected{};
};

TEST_F(Tcp, CarriesWholePacketsFromAProvenDevice)
{
    EXPECT_EQ(m_connected.identity, m_key.Identity());
    const Packet large(Transport::MAX_PACKET_SIZE, 7);
    m_host.transport->Send(m_connected.link, large);
    EXPECT_EQ(Next(m_client, Kind::Received, &m_host).packet, large);

    m_host.transport->Send(m_connected.link, Packet{1, 2});
    // The host goes away right after sending, yet the packet must still arrive, and the end must
    // count as an orderly one.
    m_host.transport.reset();
    EXPECT_EQ(Next(m_client, Kind::Disconnected).error, NetworkError::Ok);
    // The packet came before the disconnect but is asked for after it; Take left it in the queue.
    EXPECT_EQ(Next(m_client, Kind::Received).packet, (Packet{1, 2}));
}

TEST_F(Tcp, KeepAlivesHoldAQuietLinkAndSilenceEndsIt)
{
    for (int round = 0; round < 5; ++round)
    {
        // Five half periods add up to about two and a half times the silence limit, so the client
        // would have dropped the host without its keep-alives.
        m_clock->Advance(TcpTransport::SILENCE_SECONDS / 2);
        // The host sends nothing of its own. The packet behind the client's poll tells when to go on.
        EXPECT_FALSE(m_host.Take(Kind::Disconnected));
        m_client.transport->Send(1, Packet{1});
        Next(m_host, Kind::Received, &m_client);
    }
    EXPECT_FALSE(m_client.Take(Kind::Disconnected));

    EXPECT_TRUE(Await([&] {
        // From here the client is neither polled nor sending, so the host hears nothing while the
        // clock runs on, one second for each try.
        m_clock->Advance(1);
        const auto event = m_host.Take(Kind::Disconnected);
        return event && event->error == NetworkError::Timeout;
    }));
}

/// Stands for the window, which ends the main loop's rest.
struct WakeCounter
{
    static void Wake()
    {
        {
            // The lock ends before notify_all, so a woken waiter does not run straight into a held
            // mutex.
            const std::scoped_lock lock(mutex);
            ++wakes;
        }
        woken.notify_all();
    }

    static int Count()
    {
        const std::scoped_lock lock(mutex);
        return wakes;
    }

    // Returns at once if the wake came before the wait began, and false if none comes within ten
    // seconds.
    static bool AwaitMoreThan(int p_wakes)
    {
        std::unique_lock lock(mutex);
        return woken.wait_for(lock, std::chrono::seconds(10), [&] { return wakes > p_wakes; });
    }

    static inline std::mutex mutex;
    static inline std::condition_variable woken;
    // Lives as long as the process, so tests compare it with an earlier count, never with zero.
    static inline int wakes = 0;
};

TEST_F(Tcp, WhatAPeerSendsWakesAHostThatRests)
{
    Wakeup::SetHandler(&WakeCounter::Wake);
    for (int round = 0; round < 3; ++round)
    {
        // The host reads all there is, and then rests with its loop's wake armed, as before each frame.
        EXPECT_FALSE(m_host.Take(Kind::Received));
        Wakeup::Rearm();
        // Taken after the re-arm and before the send, so that an earlier wake cannot pass for this
        // one.
        const int wakes = WakeCounter::Count();
        m_client.transport->Send(1, Packet{std::uint8_t(round)});
        EXPECT_TRUE(WakeCounter::AwaitMoreThan(wakes));
        EXPECT_EQ(Next(m_host, Kind::Received, &m_client).packet, Packet{std::uint8_t(round)});
    }
    Wakeup::SetHandler(nullptr);
}

TEST_F(Tcp, APeerThatStopsReadingIsDropped)
{
    const Packet packet(Transport::MAX_PACKET_SIZE);
    std::optional<TransportEvent> dropped;
    // Nothing polls the client here, so what the host sends piles up until the host gives up on
    // it. The bound keeps the test finite if it never does.
    for (int sent = 0; sent < 1000 && !dropped; ++sent)
    {
        m_host.transport->Send(m_connected.link, packet);
        dropped = m_host.Take(Kind::Disconnected);
    }
    EXPECT_EQ(dropped.value().error, NetworkError::NoResources);
}

TEST(DeviceKeys, AProofHoldsOnlyOnTheTermsItWasMadeFor)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "key";
    const DeviceKey key = DeviceKey::LoadOrCreate(file);
    const DeviceKey host;
    const Packet nonce = DeviceKey::NewNonce();
    const ProofTerms terms{host.PublicKey(), nonce, "192.168.1.4:7777"};
    // The key is loaded from the file a second time, so this also shows that the first call stored
    // it.
    const Packet proof = DeviceKey::LoadOrCreate(file).Prove(terms);
    EXPECT_EQ(DeviceKey::Verify(terms, proof), key.Identity());

    const DeviceKey otherHost;
    const Packet otherNonce = DeviceKey::NewNonce();
    // Each case changes a single term and leaves the proof as it is; address and port are two
    // parts of the same endpoint.
    for (const auto& [what, other] :
         {std::pair{"another host", ProofTerms{otherHost.PublicKey(), nonce, terms.hostEndpoint}},
          {"another challenge", ProofTerms{host.PublicKey(), otherNonce, terms.hostEndpoint}},
          {"another address", ProofTerms{host.PublicKey(), nonce, "192.168.1.9:7777"}},
          {"another port", ProofTerms{host.PublicKey(), nonce, "192.168.1.4:7778"}}})
        EXPECT_EQ(DeviceKey::Verify(other, proof), std::nullopt) << what;

    // Another device's signature, or the device's own under a nonce it did not sign, proves nothing.
    Packet forged = proof;
    const Packet forger = DeviceKey().Prove(terms);
    // The last 64 bytes are the signature. The rest still names the first device, so the two no
    // longer match.
    std::copy(forger.end() - 64, forger.end(), forged.end() - 64);
    EXPECT_EQ(DeviceKey::Verify(terms, forged), std::nullopt);
    Packet renonced = proof;
    // Flips one bit in the first byte after the public key.
    renonced[DeviceKey::KEY_SIZE] ^= 1;
    EXPECT_EQ(DeviceKey::Verify(terms, renonced), std::nullopt);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    std::ofstream(file) << "damaged";
    const DeviceKey replacement = DeviceKey::LoadOrCreate(file);
    // A damaged file is replaced by a new key that is stored as well: loading again gives the same
    // identity.
    EXPECT_EQ(DeviceKey::LoadOrCreate(file).Identity(), replacement.Identity());
}

TEST(LocalNetworkAddress, FriendsAreShownOnlyAnAddressTheyCanReach)
{
    struct Interface
    {
        const char* name;
        unsigned flags;
        const char* address;
    };
    // eth0 is up but not running in the cases below, so its address must not be offered.
    constexpr unsigned LIVE = IFF_UP | IFF_RUNNING;
    // Listed in the system's order; each case gives what the lobby shows.
    const std::vector<std::pair<std::vector<Interface>, std::string>> cases{
        {{{"lo", LIVE | IFF_LOOPBACK, "127.0.0.1"},
          {"docker0", LIVE, "172.17.0.1"},
          {"virbr0", LIVE, "192.168.122.1"},
          {"veth1a2b", LIVE, "169.254.3.4"},
          {"br-5e6f", LIVE, "172.18.0.1"},
          {"eth0", IFF_UP, "10.0.0.7"},
          {"wlan0", LIVE, "192.168.1.20"}},
         "192.168.1.20"},
        {{{"lo", LIVE | IFF_LOOPBACK, "127.0.0.1"}, {"docker0", LIVE, "172.17.0.1"}, {"eth0", IFF_UP, "10.0.0.7"}}, ""},
        {{}, ""}};
    for (const auto& [interfaces, shown] : cases)
    {
        // Both vectors get their full size first, because the entries point into them and growth
        // would move the elements.
        std::vector<sockaddr_in> addresses(interfaces.size());
        std::vector<ifaddrs> entries(interfaces.size());
        for (std::size_t i = 0; i < interfaces.size(); ++i)
        {
            addresses[i].sin_family = AF_INET;
            inet_pton(AF_INET, interfaces[i].address, &addresses[i].sin_addr);
            entries[i].ifa_name = const_cast<char*>(interfaces[i].name);
            entries[i].ifa_flags = interfaces[i].flags;
            entries[i].ifa_addr = reinterpret_cast<sockaddr*>(&addresses[i]);
            // The system's list is a chain that ends in null, so the last entry has no successor.
            entries[i].ifa_next = i + 1 < entries.size() ? &entries[i + 1] : nullptr;
        }
        // data() of an empty vector need not be null, so the empty list is passed as null
        // explicitly.
        EXPECT_EQ(TcpTransport::LocalNetworkAddress(entries.empty() ? nullptr : entries.data()), shown);
    }
}

} // namespace
} // namespace tg
