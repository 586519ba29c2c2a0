#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tg::server
{

/// The server's end of a WebSocket. Neither operation ever calls back before it returns.
class Socket
{
public:
    /// A peer that does not take what it is sent is dropped.
    virtual void Send(std::string p_message) = 0;
    /// What was sent is still delivered.
    virtual void Close() = 0;
    /// The peer's address as the limits by address count it (`AddressKey`): an IPv6 peer by its /64.
    virtual const std::string& Address() const = 0;

protected:
    ~Socket() = default;
};

class SocketHandler
{
public:
    virtual ~SocketHandler() = default;

    /// Throwing drops the connection.
    virtual void OnMessage(std::string_view p_message) = 0;
    /// The last call, after which the socket is gone. It is not made when the whole server stops.
    virtual void OnClosed() = 0;
};

struct SocketRoute
{
    bool binary = false;
    std::size_t maxMessageBytes = 0;
    /// A message costs one unit, one more for each kilobyte, and one for each millisecond of work that it causes.
    /// A peer may save up ten seconds' worth, and is dropped when it has spent everything.
    double unitsPerSecond = 0;
    std::function<std::shared_ptr<SocketHandler>(Socket&)> accept;
};

struct HttpRequest
{
    std::string method;
    /// What follows the question mark.
    std::string query;
    std::string body;
};

struct HttpResponse
{
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
};

/// Answers at once or later, through the function it is given.
using HttpRoute = std::function<void(const HttpRequest&, std::function<void(HttpResponse)>)>;

/// The one TLS port, and the one thread on which every route and timer runs.
class Gateway
{
public:
    struct Options
    {
        std::string address;
        std::uint16_t port = 0;
        std::filesystem::path certificateFile;
        std::filesystem::path keyFile;
        /// For the handshakes and the HTTP request.
        std::chrono::milliseconds openingTime{};
        /// A silent peer is pinged halfway through, and dropped at the end.
        std::chrono::milliseconds silenceTime{};
        int maxConnectionsPerAddress = 0;
        /// Connections of one address still in their handshakes or asking for a page: past them a new one is closed
        /// as soon as it is taken, so that one address cannot hold the room left for everyone past `maxSockets`.
        int maxOpeningPerAddress = 0;
        /// The units that one address earns in a second for new connections, and may save up for ten seconds: a
        /// connection costs one, and one more for each millisecond that its TLS handshake takes. Past them a new
        /// connection is closed as soon as it is taken.
        double connectionUnitsPerAddress = 0;
        /// Open WebSockets. Past them an upgrade is answered 503 at once, while pages such as /health are still
        /// served on a few more connections; past those a connection is closed as soon as it is taken.
        int maxSockets = 0;
        /// A connection that has more than this unsent is dropped, and so is one that adds to what all the
        /// connections of its address have unsent past `maxUnsentBytesPerAddress`.
        std::size_t maxUnsentBytes = 0;
        std::size_t maxUnsentBytesPerAddress = 0;
        /// What all the connections of one address may hold of messages that they have begun to send and not yet
        /// finished. The connection that adds to it past this is dropped.
        std::size_t maxUnfinishedBytesPerAddress = 0;
    };

    /// Connections beyond `maxSockets` that may still be opening or asking for a page.
    static constexpr int OPENING_RESERVE = 32;

    /// Listens from here on; throws when it cannot.
    explicit Gateway(Options p_options);
    ~Gateway();

    std::uint16_t Port() const;
    void Route(const std::string& p_path, SocketRoute p_route);
    void Route(const std::string& p_path, HttpRoute p_route);

    /// The only operation that another thread may call.
    void Post(std::function<void()> p_action);
    void After(std::chrono::milliseconds p_delay, std::function<void()> p_action);
    void Every(std::chrono::milliseconds p_period, std::function<void()> p_action);
    /// Runs once most of the players have gone, just before the memory is given back to the system: what keeps a
    /// cache lets go of it there.
    void BeforeGivingMemoryBack(std::function<void()> p_action);

    /// Until `Stop`, SIGINT or SIGTERM. An action that throws is logged and the server goes on.
    void Run();
    void Stop();

private:
    struct Core;
    class Connection;

    std::unique_ptr<Core> m_core;
};

} // namespace tg::server
