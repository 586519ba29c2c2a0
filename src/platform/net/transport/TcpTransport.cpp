/*
 * Carries packets over TCP between a host with many links and a client with one, driven by Poll on
 * the caller's thread. Both ends wrap their socket in the same frame buffer: Send queues a frame
 * and writes what the system takes, a pump moves bytes and checks deadlines, and whole frames are
 * then cut from the input. A link starts unestablished; greeting, proof and welcome must pass in
 * that order before its frames come out as Received. A failure is noted on the socket first and
 * acted on after its frames are taken, so packets that arrived earlier are still delivered.
 */
#include "platform/net/transport/TcpTransport.h"

#include "platform/net/transport/ReadinessWatch.h"

#include "platform/net/wire/NetworkReader.h"
#include "platform/net/wire/NetworkWriter.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace tg::TcpTransport
{
namespace
{

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Kind = TransportEvent::Kind;

constexpr std::string_view PROTOCOL = "Tollgard/2";
constexpr std::string_view WELCOME = "Tollgard/2 welcome";
constexpr std::size_t GREETING_SIZE = PROTOCOL.size() + DeviceKey::KEY_SIZE + DeviceKey::NONCE_SIZE;
constexpr std::size_t HEADER_SIZE = 4;
constexpr std::size_t MAX_GREETING_SIZE = 128;
// Must exceed one full frame with its header, or a frame of the largest size would fill the input
// without ever becoming whole, and reading would stop for good.
constexpr std::size_t MAX_READ_A_POLL = 2 * Transport::MAX_PACKET_SIZE;

/// One socket, as a stream of frames.
class FramedSocket
{
public:
    FramedSocket(tcp::socket p_socket, const Clock& p_clock)
        : m_socket(std::move(p_socket)), m_clock(p_clock), m_opened(p_clock.Seconds())
    {
        ErrorCode ignored;
        m_socket.non_blocking(true, ignored);
        m_socket.set_option(tcp::no_delay(true), ignored);
        const tcp::endpoint remote = m_socket.remote_endpoint(ignored);
        const tcp::endpoint local = m_socket.local_endpoint(ignored);
        m_address = remote.address().to_string();
        m_remoteEndpoint = m_address + ":" + std::to_string(remote.port());
        m_localEndpoint = local.address().to_string() + ":" + std::to_string(local.port());
    }

    const std::string& Address() const { return m_address; }
    /// As "address:port": the host as the client reached it, and as the host was reached.
    const std::string& RemoteEndpoint() const { return m_remoteEndpoint; }
    const std::string& LocalEndpoint() const { return m_localEndpoint; }
    /// The next step of the handshake is due within its own time.
    void NextStep() { m_stepDue = m_clock.Seconds() + HANDSHAKE_SECONDS; }
    /// Set once the link is of no more use; frames that arrived before can still be taken.
    std::optional<NetworkError> Failure() const { return m_failure; }
    void Fail(NetworkError p_error) { m_failure = m_failure.value_or(p_error); }
    bool IsEstablished() const { return m_established; }
    void Establish() { m_established = true; }

    void Send(PacketView p_frame)
    {
        if (p_frame.size() > Transport::MAX_PACKET_SIZE)
            return Fail(NetworkError::MessageToLong);
        // A frame is queued whole or not at all, so the stream never breaks off inside one. On a
        // socket that has failed already, Fail keeps the earlier reason.
        if (m_failure || m_output.size() + p_frame.size() > MAX_BACKLOG)
            return Fail(NetworkError::NoResources);
        NetworkWriter frame;
        frame.WriteInt32(static_cast<std::int32_t>(p_frame.size()));
        frame.WriteBytes(p_frame);
        m_output.insert(m_output.end(), frame.Bytes().begin(), frame.Bytes().end());
        m_lastSent = m_clock.Seconds();
        Write();
        if (!m_output.empty())
            Watch();
    }

    /// Moves bytes both ways, and watches the time.
    void Pump()
    {
        Write();
        Read();
        const double now = m_clock.Seconds();
        // Checked after Read, so a peer whose bytes were waiting during a long pause of the main
        // loop is not timed out: after a 15 second stall, Read has just renewed m_lastHeard.
        // Before the link is established the step's deadline counts instead, and bytes received do
        // not extend it.
        if (m_established ? now - m_lastHeard > SILENCE_SECONDS : now > m_stepDue)
            Fail(NetworkError::Timeout);
        if (m_established && now - m_lastSent >= KEEP_ALIVE_SECONDS)
            Send({});
        Watch();
    }

    /// The next whole frame that is not empty.
    std::optional<Packet> TakeFrame()
    {
        while (m_input.size() - m_taken >= HEADER_SIZE)
        {
            NetworkReader reader(PacketView(m_input).subspan(m_taken));
            // Made unsigned first, so a negative length such as -1 becomes 4294967295 and fails
            // the limit below.
            const std::size_t size = static_cast<std::uint32_t>(reader.ReadInt32());
            if (size > (m_established ? Transport::MAX_PACKET_SIZE : MAX_GREETING_SIZE))
            {
                m_failure = NetworkError::BadMessage;
                break;
            }
            if (m_input.size() - m_taken < HEADER_SIZE + size)
                break;
            m_taken += HEADER_SIZE + size;
            if (const PacketView frame = reader.ReadBytes(size); !frame.empty())
                return Packet(frame.begin(), frame.end());
        }
        return std::nullopt;
    }

private:
    /// Until the next pump, which reads all there is.
    void Watch()
    {
        // A socket whose peer has gone stays readable, so arming it after a failure would wake the
        // loop for nothing.
        if (!m_failure)
            ReadinessWatch::Arm(m_socket.native_handle(), !m_output.empty());
    }

    void Write()
    {
        if (m_output.empty())
            return;
        // A failure is left for the next read to find, after whatever the peer sent before it went.
        ErrorCode ignored;
        const std::size_t written = m_socket.write_some(asio::buffer(m_output), ignored);
        m_output.erase(m_output.begin(), m_output.begin() + written);
    }

    void Read()
    {
        // Drops the frames already taken and resets the offset in the same step, since the old
        // offset would point into the middle of the shifted data.
        m_input.erase(m_input.begin(), m_input.begin() + std::exchange(m_taken, 0));
        std::array<std::uint8_t, std::size_t{16} * 1024> chunk;
        // The size is tested before a chunk is read, so the input can end up to 16 KiB less one
        // byte above the limit. What is left stays in the system's buffer, and arming the watch
        // wakes the loop for it at once.
        while (!m_failure && m_input.size() < MAX_READ_A_POLL)
        {
            ErrorCode error;
            const std::size_t count = m_socket.read_some(asio::buffer(chunk), error);
            if (error == asio::error::would_block)
                return;
            // The peer's orderly end and a broken connection are both reported as Ok; bytes read
            // in earlier rounds remain for TakeFrame.
            if (error)
                return Fail(NetworkError::Ok);
            m_input.insert(m_input.end(), chunk.begin(), chunk.begin() + count);
            m_lastHeard = m_clock.Seconds();
        }
    }

    tcp::socket m_socket;
    // Held by reference: the Host or Client owns the clock and declares it before its sockets, so
    // it outlives them.
    const Clock& m_clock;
    std::string m_address;
    std::string m_remoteEndpoint;
    std::string m_localEndpoint;
    Packet m_input;
    std::size_t m_taken = 0;
    Packet m_output;
    double m_opened;
    double m_lastHeard = m_opened;
    double m_lastSent = m_opened;
    double m_stepDue = m_opened + HANDSHAKE_SECONDS;
    bool m_established = false;
    std::optional<NetworkError> m_failure;
};

void ReportFrames(FramedSocket& p_socket, LinkId p_link, std::vector<TransportEvent>& p_events)
{
    while (auto frame = p_socket.TakeFrame())
        p_events.push_back({.kind = Kind::Received, .link = p_link, .packet = std::move(*frame)});
}

// Keeps links that are still shaking hands and established ones in one map; the room checks tell
// them apart by counting. The caller hears of a link only once its proof has passed.
class Host final : public Transport
{
public:
    Host(int& p_port, const DeviceKey& p_key, std::shared_ptr<const Clock> p_clock)
        : m_key(p_key), m_clock(std::move(p_clock)), m_acceptor(m_io, {tcp::v4(), static_cast<std::uint16_t>(p_port)})
    {
        m_acceptor.non_blocking(true);
        p_port = m_acceptor.local_endpoint().port();
    }

    std::vector<TransportEvent> Poll() override
    {
        Accept();
        std::vector<TransportEvent> events;
        for (auto& [id, link] : m_links)
        {
            link.socket.Pump();
            // A link that passes here goes on to ReportFrames in the same round, with its
            // Connected already ahead of its first Received.
            if (!link.socket.IsEstablished())
                CheckProof(id, link, events);
            // A handshake that failed ends here without an event, because the caller was never
            // told of the link.
            if (!link.socket.IsEstablished())
                continue;
            ReportFrames(link.socket, id, events);
            if (const auto failure = link.socket.Failure())
                events.push_back({.kind = Kind::Disconnected, .link = id, .error = *failure});
        }
        std::erase_if(m_links, [](const auto& p_entry) { return p_entry.second.socket.Failure().has_value(); });
        return events;
    }

    void Send(LinkId p_link, PacketView p_packet) override
    {
        if (const auto found = m_links.find(p_link); found != m_links.end())
            found->second.socket.Send(p_packet);
    }

    void Close(LinkId p_link) override { m_links.erase(p_link); }

    void KeepRoomFor(std::vector<std::string> p_addresses) override { m_keptAddresses = std::move(p_addresses); }

private:
    struct Link
    {
        FramedSocket socket;
        Packet nonce;
    };

    void Accept()
    {
        // Bounded, so that a burst of connections cannot hold up one poll; those left over keep
        // the acceptor readable and wake the loop again.
        for (std::size_t i = 0; i < MAX_LINKS; ++i)
        {
            ErrorCode error;
            tcp::socket socket = m_acceptor.accept(error);
            if (error)
                break;
            // A connection that finds no room is closed at once, so that it holds nothing while it waits.
            FramedSocket framed(std::move(socket), *m_clock);
            if (!HasRoomForHandshake(framed.Address()))
                continue;
            Packet nonce = DeviceKey::NewNonce();
            Packet greeting(PROTOCOL.begin(), PROTOCOL.end());
            greeting.insert(greeting.end(), m_key.PublicKey().begin(), m_key.PublicKey().end());
            greeting.insert(greeting.end(), nonce.begin(), nonce.end());
            Link& link = m_links.emplace(++m_lastLink, Link{std::move(framed), std::move(nonce)}).first->second;
            link.socket.Send(greeting);
        }
        ReadinessWatch::Arm(m_acceptor.native_handle());
    }

    bool HasRoomForHandshake(const std::string& p_address) const
    {
        std::size_t pending = 0;
        std::size_t fromAddress = 0;
        for (const auto& [id, link] : m_links)
            if (!link.socket.IsEstablished())
            {
                ++pending;
                fromAddress += link.socket.Address() == p_address ? 1 : 0;
            }
        // With 16 handshakes pending, a kept address still gets in and others do not, but even a
        // kept one may have only 4 pending. The size less the pending ones is the number of
        // established links: at 32 of them no new handshake starts.
        return (pending < MAX_HANDSHAKES || IsKept(p_address)) && fromAddress < MAX_HANDSHAKES_AN_ADDRESS &&
               m_links.size() - pending < MAX_LINKS;
    }

    bool IsKept(const std::string& p_address) const
    {
        return std::ranges::find(m_keptAddresses, p_address) != m_keptAddresses.end();
    }

    bool HasRoomForLink(const std::string& p_address) const
    {
        std::size_t links = 0;
        std::size_t fromAddress = 0;
        std::size_t notKept = 0;
        for (const auto& [id, link] : m_links)
            if (link.socket.IsEstablished())
            {
                ++links;
                fromAddress += link.socket.Address() == p_address ? 1 : 0;
                notKept += IsKept(link.socket.Address()) ? 0 : 1;
            }
        // Links from addresses not kept may fill 32 - 8 = 24 places: the 25th of them is refused,
        // while kept addresses can still bring the total to 32. The link being checked is not
        // established yet, so it is not in these counts.
        return links < MAX_LINKS && fromAddress < MAX_LINKS_AN_ADDRESS &&
               (IsKept(p_address) || notKept < MAX_LINKS - LINKS_KEPT_FOR_HOLDERS);
    }

    void CheckProof(LinkId p_id, Link& p_link, std::vector<TransportEvent>& p_events) const
    {
        const auto proof = p_link.socket.TakeFrame();
        if (!proof)
            return;
        // LocalEndpoint is the host's own end of this connection and must read the same as the
        // RemoteEndpoint that the client signed; if addresses are translated on the way, the two
        // differ and the proof fails.
        const auto identity =
            DeviceKey::Verify({m_key.PublicKey(), p_link.nonce, p_link.socket.LocalEndpoint()}, *proof);
        if (!identity)
            return p_link.socket.Fail(NetworkError::BadMessage);
        if (!HasRoomForLink(p_link.socket.Address()))
            return p_link.socket.Fail(NetworkError::NoResources);
        // The welcome is queued before the caller hears of the link, so no packet of the caller's
        // can go ahead of it; the client would take any other frame at this point for a bad
        // message.
        p_link.socket.Send(Packet(WELCOME.begin(), WELCOME.end()));
        p_link.socket.Establish();
        p_events.push_back(
            {.kind = Kind::Connected, .link = p_id, .identity = *identity, .address = p_link.socket.Address()});
    }

    DeviceKey m_key;
    std::shared_ptr<const Clock> m_clock;
    asio::io_context m_io;
    std::map<LinkId, Link> m_links;
    std::vector<std::string> m_keptAddresses;
    /// After the links, so that it closes first: the port is free by the time a client misses its host.
    tcp::acceptor m_acceptor;
    LinkId m_lastLink = 0;
};

// Goes one way through its stages: no m_socket while resolving and connecting, then the greeting,
// then m_proved, then established, and at last m_closed. There is no way back; a new attempt needs
// a new Client.
class Client final : public Transport
{
public:
    Client(const std::string& p_address, int p_port, const DeviceKey& p_key, std::shared_ptr<const Clock> p_clock)
        : m_clock(std::move(p_clock)), m_key(p_key)
    {
        // Only a name is worth the resolver's thread.
        ErrorCode notNumeric;
        const tcp::endpoint host(asio::ip::make_address_v4(p_address, notNumeric), static_cast<unsigned short>(p_port));
        if (notNumeric)
            m_resolver.async_resolve(tcp::v4(), p_address, std::to_string(p_port), tcp::resolver::numeric_service,
                                     std::bind_front(&Client::OnResolved, this));
        else
            OnResolved({}, tcp::resolver::results_type::create(host, p_address, {}));
    }

    std::vector<TransportEvent> Poll() override
    {
        std::vector<TransportEvent> events;
        if (m_closed)
            return events;
        if (!m_socket)
        {
            // Runs the finished resolve and connect handlers here, on the caller's thread, without
            // waiting; one of them may set m_failure or create m_socket, hence the fresh tests
            // below.
            m_io.poll();
            if (!m_socket && m_clock->Seconds() - m_started > CONNECT_SECONDS)
                m_failure = NetworkError::Timeout;
            // A connection being made shows its outcome as room to write. While the name is still
            // being looked up there is no open socket to watch.
            if (!m_socket && m_connecting.is_open())
                ReadinessWatch::Arm(m_connecting.native_handle(), true);
        }
        if (m_socket)
        {
            m_socket->Pump();
            if (!m_socket->IsEstablished())
                AnswerGreeting(events);
            if (m_socket->IsEstablished())
                ReportFrames(*m_socket, LINK, events);
            m_failure = m_socket->Failure();
        }
        if (m_failure)
        {
            events.push_back({.kind = Kind::Disconnected, .link = LINK, .error = *m_failure});
            Close(LINK);
        }
        return events;
    }

    void Send(LinkId, PacketView p_packet) override
    {
        // Before the connection stands there is nowhere to queue a packet, so it is dropped.
        if (m_socket)
            m_socket->Send(p_packet);
    }

    void Close(LinkId) override
    {
        // Handlers still waiting in m_io do not run after this, since Poll returns before reaching
        // it.
        m_closed = true;
        m_socket.reset();
    }

private:
    static constexpr LinkId LINK = 1;

    void OnResolved(ErrorCode p_error, const tcp::resolver::results_type& p_endpoints)
    {
        if (p_error)
            m_failure = NetworkError::DNSFailure;
        else
            asio::async_connect(m_connecting, p_endpoints, [this](ErrorCode p_result, const tcp::endpoint&) {
                if (p_result)
                    m_failure = NetworkError::WrongHost;
                else
                    m_socket.emplace(std::move(m_connecting), *m_clock);
            });
    }

    void AnswerGreeting(std::vector<TransportEvent>& p_events)
    {
        const auto frame = m_socket->TakeFrame();
        if (!frame)
            return;
        const std::string_view text(reinterpret_cast<const char*>(frame->data()), frame->size());
        if (m_proved)
        {
            if (text != WELCOME)
                return m_socket->Fail(NetworkError::BadMessage);
            m_socket->Establish();
            return p_events.push_back({.kind = Kind::Connected, .link = LINK});
        }
        // The size is tested along with the name, because the cuts below rely on it: 74 bytes less
        // the name's 10 leave 32 for the key and 32 for the nonce.
        if (!text.starts_with(PROTOCOL) || frame->size() != GREETING_SIZE)
            return m_socket->Fail(NetworkError::VersionMismatch);
        const PacketView terms = PacketView(*frame).subspan(PROTOCOL.size());
        m_socket->Send(m_key.Prove({.hostKey = terms.first(DeviceKey::KEY_SIZE),
                                    .hostNonce = terms.subspan(DeviceKey::KEY_SIZE),
                                    .hostEndpoint = m_socket->RemoteEndpoint()}));
        // The greeting used up part of the first 2 seconds; the welcome gets 2 of its own.
        m_socket->NextStep();
        m_proved = true;
    }

    std::shared_ptr<const Clock> m_clock;
    DeviceKey m_key;
    double m_started = m_clock->Seconds();
    asio::io_context m_io;
    tcp::resolver m_resolver{m_io};
    tcp::socket m_connecting{m_io};
    std::optional<FramedSocket> m_socket;
    std::optional<NetworkError> m_failure;
    /// The greeting is answered; the welcome is awaited.
    bool m_proved = false;
    bool m_closed = false;
};

} // namespace

std::unique_ptr<Transport> Listen(int& p_port, const DeviceKey& p_key, std::shared_ptr<const Clock> p_clock)
{
    // Checked before Host narrows the port to 16 bits, where 65536 would turn into 0 and quietly
    // mean any free port.
    if (p_port < 0 || p_port > UINT16_MAX)
        throw std::runtime_error("There is no such port");
    return std::make_unique<Host>(p_port, p_key, std::move(p_clock));
}

std::string LocalNetworkAddress(const ifaddrs* p_interfaces)
{
    // The links a container or a virtual machine gets from this one lead nowhere a friend could be.
    constexpr std::array VIRTUAL{"docker", "virbr", "veth", "br-", "vmnet", "vboxnet", "lxcbr", "lxdbr"};
    constexpr unsigned WANTED = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = p_interfaces; entry; entry = entry->ifa_next)
    {
        // An interface without an address has a null ifa_addr, so that is tested before its family
        // is read. A name such as "docker0" is passed over by its prefix.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & WANTED) != WANTED ||
            (entry->ifa_flags & IFF_LOOPBACK) || !entry->ifa_name ||
            std::ranges::any_of(
                VIRTUAL, [&](const char* p_prefix) { return std::string_view(entry->ifa_name).starts_with(p_prefix); }))
            continue;
        std::array<char, INET_ADDRSTRLEN> text{};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()))
            return text.data();
    }
    return {};
}

std::string LocalNetworkAddress()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(interfaces, freeifaddrs);
    return LocalNetworkAddress(interfaces);
}

std::unique_ptr<Transport> Connect(const std::string& p_address, int p_port, const DeviceKey& p_key,
                                   std::shared_ptr<const Clock> p_clock)
{
    return std::make_unique<Client>(p_address, p_port, p_key, std::move(p_clock));
}

} // namespace tg::TcpTransport
