// The server's only file that includes Beast, which is slow to compile: keep its other includes few.

#include "server/transport/Gateway.h"

#include "server/support/Addresses.h"
#include "server/support/Allowances.h"
#include "server/support/Log.h"
#include "server/support/Time.h"

#include <boost/asio/compose.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <cstdlib>
#include <list>
#include <malloc.h>
#include <map>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <thread>

namespace tg::server
{
namespace
{

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::size_t MAX_HTTP_BYTES = 8192;
constexpr double SAVED_SECONDS = 10;
constexpr auto FAREWELL_TIME = 5s;
constexpr auto TRIM_PERIOD = 10s;
/// How many times more memory is given back after the players have gone, for what outlived them a little.
constexpr int SETTLING_TRIMS = 6;

/// TLS straight on the socket. Asio's own TLS stream keeps four record buffers for each connection, which made up most
/// of what an idle player cost; here OpenSSL reads and writes the socket itself and keeps no buffer between records.
class TlsSocket
{
public:
    using executor_type = tcp::socket::executor_type;

    TlsSocket(tcp::socket p_socket, SSL_CTX* p_context) : m_socket(std::move(p_socket)), m_ssl(SSL_new(p_context))
    {
        if (!m_ssl)
            throw std::bad_alloc();
        error_code ignored;
        m_socket.non_blocking(true, ignored);
        SSL_set_fd(m_ssl.get(), int(m_socket.native_handle()));
        SSL_set_accept_state(m_ssl.get());
    }

    executor_type get_executor() { return m_socket.get_executor(); }
    tcp::socket& next_layer() { return m_socket; }

    template <class Token> auto async_handshake(Token&& p_token)
    {
        return Compose<void(error_code)>(std::forward<Token>(p_token), [this](SSL* p_ssl, std::size_t&) {
            const double before = WorkMilliseconds();
            const int done = SSL_do_handshake(p_ssl);
            m_handshakeMilliseconds += WorkMilliseconds() - before;
            return done;
        });
    }

    /// The network thread's time that the handshake has taken so far.
    double HandshakeMilliseconds() const { return m_handshakeMilliseconds; }

    /// Sends this side's farewell and waits for nothing more.
    template <class Token> auto async_shutdown(Token&& p_token)
    {
        return Compose<void(error_code)>(std::forward<Token>(p_token), [](SSL* p_ssl, std::size_t&) {
            const int sent = SSL_shutdown(p_ssl);
            return sent < 0 ? sent : 1;
        });
    }

    /// What was read past the HTTP request, which the next reads give before anything more from the peer: a client
    /// may send its first messages along with the upgrade.
    void Unread(asio::const_buffer p_bytes)
    {
        m_unread.assign(static_cast<const char*>(p_bytes.data()), p_bytes.size());
    }

    template <class Buffers, class Token> auto async_read_some(const Buffers& p_buffers, Token&& p_token)
    {
        const asio::mutable_buffer into = Front(p_buffers);
        return Compose<void(error_code, std::size_t)>(
            std::forward<Token>(p_token), [this, into](SSL* p_ssl, std::size_t& p_count) {
                if (into.size() == 0)
                    return 1;
                if (m_unread.empty())
                    return SSL_read_ex(p_ssl, into.data(), into.size(), &p_count);
                p_count = m_unread.copy(static_cast<char*>(into.data()), into.size());
                m_unread.erase(0, p_count);
                if (m_unread.empty())
                    std::string().swap(m_unread);
                return 1;
            });
    }

    template <class Buffers, class Token> auto async_write_some(const Buffers& p_buffers, Token&& p_token)
    {
        // A frame's header and its payload make one record rather than two.
        constexpr std::size_t RECORD_BYTES = 16384;
        auto gathered = std::make_shared<std::string>();
        for (auto buffer = asio::buffer_sequence_begin(p_buffers);
             buffer != asio::buffer_sequence_end(p_buffers) && gathered->size() < RECORD_BYTES; ++buffer)
        {
            const asio::const_buffer part(*buffer);
            gathered->append(static_cast<const char*>(part.data()),
                             std::min(part.size(), RECORD_BYTES - gathered->size()));
        }
        return Compose<void(error_code, std::size_t)>(
            std::forward<Token>(p_token), [gathered](SSL* p_ssl, std::size_t& p_count) {
                return gathered->empty() ? 1 : SSL_write_ex(p_ssl, gathered->data(), gathered->size(), &p_count);
            });
    }

private:
    struct Free
    {
        void operator()(SSL* p_ssl) const { SSL_free(p_ssl); }
    };

    template <class Buffers> static asio::mutable_buffer Front(const Buffers& p_buffers)
    {
        for (auto buffer = asio::buffer_sequence_begin(p_buffers); buffer != asio::buffer_sequence_end(p_buffers);
             ++buffer)
            if (asio::mutable_buffer(*buffer).size() > 0)
                return *buffer;
        return {};
    }

    /// Repeats an OpenSSL call, waiting on the socket for what it wants, until it succeeds or fails. It never
    /// completes inside the call that starts it.
    template <class Signature, class Attempt> struct Operation
    {
        TlsSocket& tls;
        Attempt attempt;
        bool waited = false;
        bool finished = false;
        error_code error{};
        std::size_t count = 0;

        template <class Self> void operator()(Self& p_self, error_code p_waitError = {})
        {
            if (!finished && p_waitError)
                Finish(p_waitError);
            // A wait that completed before the socket was closed still arrives as a success; by then its descriptor's
            // number may belong to another client or to a database file, which OpenSSL must not touch.
            if (!finished && !tls.m_socket.is_open())
                Finish(asio::error::operation_aborted);
            while (!finished)
            {
                ERR_clear_error();
                if (std::size_t done = 0; attempt(tls.m_ssl.get(), done) > 0)
                {
                    count = done;
                    Finish({});
                    break;
                }
                switch (SSL_get_error(tls.m_ssl.get(), 0))
                {
                case SSL_ERROR_WANT_READ:
                    waited = true;
                    return tls.m_socket.async_wait(tcp::socket::wait_read, std::move(p_self));
                case SSL_ERROR_WANT_WRITE:
                    waited = true;
                    return tls.m_socket.async_wait(tcp::socket::wait_write, std::move(p_self));
                case SSL_ERROR_ZERO_RETURN: Finish(asio::error::eof); break;
                default: Finish(asio::error::connection_reset);
                }
            }
            if (!std::exchange(waited, true))
                return asio::post(tls.m_socket.get_executor(), std::move(p_self));
            if constexpr (std::is_same_v<Signature, void(error_code)>)
                p_self.complete(error);
            else
                p_self.complete(error, count);
        }

        void Finish(error_code p_error)
        {
            finished = true;
            error = p_error;
        }
    };

    template <class Signature, class Token, class Attempt> auto Compose(Token&& p_token, Attempt p_attempt)
    {
        return asio::async_compose<Token, Signature>(Operation<Signature, Attempt>{*this, std::move(p_attempt)},
                                                     p_token, m_socket);
    }

    tcp::socket m_socket;
    std::unique_ptr<SSL, Free> m_ssl;
    std::string m_unread;
    double m_handshakeMilliseconds = 0;
};

/// How the WebSocket ends the connection when the peer asks it to.
template <class Handler> void async_teardown(boost::beast::role_type, TlsSocket& p_socket, Handler&& p_handler)
{
    p_socket.async_shutdown([&p_socket, handler = std::forward<Handler>(p_handler)](error_code) mutable {
        error_code error;
        p_socket.next_layer().shutdown(tcp::socket::shutdown_both, error);
        std::move(handler)(error);
    });
}

std::string HttpText(const HttpResponse& p_response)
{
    const auto status = static_cast<http::status>(p_response.status);
    return "HTTP/1.1 " + std::to_string(p_response.status) + ' ' + std::string(http::obsolete_reason(status)) +
           "\r\nContent-Type: " + p_response.contentType + "; charset=utf-8" +
           "\r\nContent-Length: " + std::to_string(p_response.body.size()) +
           "\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\nConnection: close\r\n\r\n" + p_response.body;
}

/// Runs the action on a thread of its own and waits for it, or runs it here when no thread can be had. What such a
/// thread allocates comes from an arena of its own, and what it keeps for itself is freed when it ends.
void OnThreadOfItsOwn(const std::function<void()>& p_action)
{
    try
    {
        std::thread(p_action).join();
    }
    catch (const std::system_error&)
    {
        p_action();
    }
}

/// Gives the system back what the allocator holds free. It keeps a few freed blocks of each small size for the thread
/// that freed them, which trimming does not reach and which, strewn where the players' memory was, keep a page each:
/// taken back here and freed by a thread that ends at once, they go back to the heap with the rest. Seven of each of
/// the 64 sizes up to 1032 bytes is what the allocator keeps; taking more is harmless.
void GiveFreeMemoryBack()
{
    constexpr int KEPT_OF_EACH_SIZE = 7;
    constexpr std::size_t LARGEST_KEPT = 1032;
    constexpr std::size_t SIZE_STEP = 16;
    std::vector<void*> blocks;
    blocks.reserve(KEPT_OF_EACH_SIZE * (LARGEST_KEPT / SIZE_STEP));
    for (std::size_t size = 24; size <= LARGEST_KEPT; size += SIZE_STEP)
        for (int n = 0; n < KEPT_OF_EACH_SIZE; ++n)
            if (void* const block = std::malloc(size))
                blocks.push_back(block);
    OnThreadOfItsOwn([&] {
        for (void* const block : blocks)
            std::free(block);
    });
    malloc_trim(0);
}

} // namespace

struct Gateway::Core
{
    explicit Core(Options p_options)
        : options(std::move(p_options)), openings(options.connectionUnitsPerAddress, SAVED_SECONDS)
    {
    }

    void Accept();
    void ReserveSocketRecords();
    void After(std::chrono::milliseconds p_delay, std::function<void()> p_action);
    void GiveMemoryBack();

    Options options;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    std::map<std::string, SocketRoute> socketRoutes;
    std::map<std::string, HttpRoute> httpRoutes;
    std::map<std::string, int> connectionsByAddress;
    /// Those connections that are still opening or asking for a page.
    std::map<std::string, int> openingByAddress;
    /// What each address may still spend on new connections.
    Allowances openings;
    /// What all the sockets of each address have yet to send.
    std::map<std::string, std::size_t> unsentByAddress;
    /// What all the sockets of each address hold of the messages that they are receiving.
    std::map<std::string, std::size_t> unfinishedByAddress;
    std::vector<std::function<void()>> beforeGivingMemoryBack;
    int connections = 0;
    int sockets = 0;
    /// The most sockets since memory was last given back.
    int peakSockets = 0;
    int settlingTrims = 0;
    /// How many sockets Asio has kept a record for, made ahead of the connections that use them.
    int socketRecords = 0;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::signal_set signals{io, SIGINT, SIGTERM};
};

class Gateway::Connection final : public Socket, public std::enable_shared_from_this<Connection>
{
public:
    Connection(Core& p_core, tcp::socket p_socket, std::string p_address)
        : m_core(p_core), m_address(std::move(p_address)), m_stream(std::move(p_socket), p_core.tls.native_handle())
    {
    }

    void Start()
    {
        ++m_core.connections;
        const int ofAddress = ++m_core.connectionsByAddress[m_address];
        const int openingOfAddress = ++m_core.openingByAddress[m_address];
        const bool allowed = m_core.openings.HasCredit(m_address);
        m_core.openings.Spend(m_address, 1);
        if (!allowed || ofAddress > m_core.options.maxConnectionsPerAddress ||
            openingOfAddress > m_core.options.maxOpeningPerAddress ||
            m_core.connections > m_core.options.maxSockets + OPENING_RESERVE)
            return Drop();
        error_code ignored;
        Tcp().set_option(tcp::no_delay(true), ignored);
        SetDeadline(m_core.options.openingTime);
        m_stream.next_layer().async_handshake(Then(&Connection::ReadRequest));
    }

    void Send(std::string p_message) override
    {
        if (m_dropped || m_closing)
            return;
        // What one address leaves unread is bounded too, or its many connections would each pin their share.
        if (const auto ofAddress = m_core.unsentByAddress.find(m_address);
            m_unsentBytes > m_core.options.maxUnsentBytes ||
            (ofAddress != m_core.unsentByAddress.end() && ofAddress->second > m_core.options.maxUnsentBytesPerAddress))
            return Drop();
        m_unsentBytes += p_message.size();
        m_core.unsentByAddress[m_address] += p_message.size();
        m_outbox.push_back(std::move(p_message));
        if (m_outbox.size() == 1)
            Write();
    }

    void Close() override
    {
        if (m_dropped || std::exchange(m_closing, true))
            return;
        SetDeadline(FAREWELL_TIME);
        DismissHandler();
        if (m_outbox.empty())
            Write();
    }

    const std::string& Address() const override { return m_address; }

private:
    /// A completion handler that takes the next step unless this one failed.
    struct Step
    {
        void operator()(error_code p_error, std::size_t = 0) const
        {
            if (p_error || self->m_dropped)
                return self->Drop();
            try
            {
                ((*self).*next)();
            }
            catch (...)
            {
                self->Drop();
                throw;
            }
        }

        std::shared_ptr<Connection> self;
        void (Connection::*next)();
    };

    Step Then(void (Connection::*p_next)()) { return {shared_from_this(), p_next}; }
    tcp::socket& Tcp() { return m_stream.next_layer().next_layer(); }

    void SetDeadline(std::chrono::milliseconds p_time)
    {
        m_deadline.expires_after(p_time);
        m_deadline.async_wait([self = shared_from_this()](error_code p_cancelled) {
            if (!p_cancelled)
                self->Drop();
        });
    }

    void ReadRequest()
    {
        m_parser = std::make_unique<http::request_parser<http::string_body>>();
        m_parser->header_limit(MAX_HTTP_BYTES);
        m_parser->body_limit(MAX_HTTP_BYTES);
        http::async_read(m_stream.next_layer(), m_buffer, *m_parser, Then(&Connection::Dispatch));
    }

    void Dispatch()
    {
        const auto& request = m_parser->get();
        const std::string target(request.target());
        const std::string path = target.substr(0, target.find('?'));

        if (websocket::is_upgrade(request) && m_core.socketRoutes.contains(path))
        {
            if (m_core.sockets >= m_core.options.maxSockets)
                // Without waiting for the peer's farewell, which would keep its place for a while longer.
                return Respond({.status = 503, .body = "The server is full\n"}, &Connection::Drop);
            m_route = &m_core.socketRoutes.at(path);
            m_core.peakSockets = std::max(m_core.peakSockets, ++m_core.sockets);
            m_stream.set_option(websocket::stream_base::timeout{FAREWELL_TIME, m_core.options.silenceTime, true});
            m_stream.read_message_max(m_route->maxMessageBytes);
            m_stream.auto_fragment(false);
            m_stream.binary(m_route->binary);
            // At most what the last read brought past the request: one record.
            m_stream.next_layer().Unread(m_buffer.data());
            m_buffer.clear();
            return m_stream.async_accept(request, Then(&Connection::Opened));
        }
        if (!m_core.httpRoutes.contains(path))
            return Respond({.status = 404, .body = "Not found\n"});
        m_core.httpRoutes.at(path)(
            {std::string(request.method_string()), target.substr(std::min(path.size() + 1, target.size())),
             request.body()},
            [self = shared_from_this()](const HttpResponse& p_response) { self->Respond(p_response); });
    }

    void Respond(const HttpResponse& p_response, void (Connection::*p_then)() = &Connection::Responded)
    {
        asio::async_write(m_stream.next_layer(), asio::buffer(m_outbox.emplace_back(HttpText(p_response))),
                          Then(p_then));
    }

    void Responded() { m_stream.next_layer().async_shutdown(Then(&Connection::Drop)); }

    void Opened()
    {
        EndOpening();
        m_deadline.cancel();
        m_parser.reset();
        m_units = SAVED_SECONDS * m_route->unitsPerSecond;
        m_handler = m_route->accept(*this);
        Read();
    }

    void Read()
    {
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        ReadSome();
    }

    /// A message is read piece by piece, so that what it holds before its end counts towards its address's bound.
    void ReadSome() { m_stream.async_read_some(m_buffer, 0, Then(&Connection::ReceivedSome)); }

    void ReceivedSome()
    {
        // What a peer sends once it is being let go is left unread, or a flood that got its link closed would go on
        // costing this thread until the farewell's deadline. That deadline ends the connection.
        if (m_closing)
            return;
        const bool done = m_stream.is_message_done();
        if (!Hold(done ? 0 : m_buffer.size()))
            return Drop();
        done ? Received() : ReadSome();
    }

    /// Counts what this connection holds of an unfinished message; false when that takes its address past its bound.
    bool Hold(std::size_t p_bytes)
    {
        const std::size_t before = std::exchange(m_unfinishedBytes, p_bytes);
        if (p_bytes == before)
            return true;
        std::size_t& ofAddress = m_core.unfinishedByAddress[m_address];
        ofAddress = ofAddress + p_bytes - before;
        const bool withinBound = p_bytes <= before || ofAddress <= m_core.options.maxUnfinishedBytesPerAddress;
        if (ofAddress == 0)
            m_core.unfinishedByAddress.erase(m_address);
        return withinBound;
    }

    void Received()
    {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> idle = now - std::exchange(m_lastMessage, now);
        m_units = std::min(m_units + idle.count() * m_route->unitsPerSecond, SAVED_SECONDS * m_route->unitsPerSecond);

        const double workBefore = WorkMilliseconds();
        if (!m_closing)
            m_handler->OnMessage({static_cast<const char*>(m_buffer.data().data()), m_buffer.size()});
        m_units -= 1 + m_buffer.size() / 1024.0 + (WorkMilliseconds() - workBefore);
        if (m_units < 0)
            Drop();
        else if (!m_closing)
            Read();
    }

    void Write()
    {
        if (!m_outbox.empty())
            m_stream.async_write(asio::buffer(m_outbox.front()), Then(&Connection::Written));
        else if (error_code ignored; m_closing)
            // Closing with requests unread would reset the connection and lose the last messages.
            Tcp().shutdown(tcp::socket::shutdown_send, ignored);
    }

    void Written()
    {
        Unsend(m_outbox.front().size());
        m_outbox.pop_front();
        Write();
    }

    void Unsend(std::size_t p_bytes)
    {
        m_unsentBytes -= p_bytes;
        if ((m_core.unsentByAddress[m_address] -= p_bytes) == 0)
            m_core.unsentByAddress.erase(m_address);
    }

    void EndOpening()
    {
        if (!std::exchange(m_opening, false))
            return;
        if (const double handshake = m_stream.next_layer().HandshakeMilliseconds(); handshake > 0)
            m_core.openings.Spend(m_address, handshake);
        if (--m_core.openingByAddress[m_address] == 0)
            m_core.openingByAddress.erase(m_address);
    }

    void Drop()
    {
        if (std::exchange(m_dropped, true))
            return;
        --m_core.connections;
        if (m_route)
            --m_core.sockets;
        if (--m_core.connectionsByAddress[m_address] == 0)
            m_core.connectionsByAddress.erase(m_address);
        EndOpening();
        // What is left in the outbox goes with the connection, and so does a message that it had begun.
        if (m_unsentBytes > 0)
            Unsend(m_unsentBytes);
        if (m_unfinishedBytes > 0)
            Hold(0);
        m_deadline.cancel();
        const auto never = websocket::stream_base::none();
        m_stream.set_option(websocket::stream_base::timeout{never, never, false});
        error_code ignored;
        Tcp().close(ignored);
        DismissHandler();
    }

    void DismissHandler()
    {
        asio::post(m_core.io, [self = shared_from_this()] {
            if (const auto handler = std::exchange(self->m_handler, nullptr))
                handler->OnClosed();
        });
    }

    Core& m_core;
    const std::string m_address;
    websocket::stream<TlsSocket, false> m_stream;
    asio::steady_timer m_deadline{m_core.io};
    boost::beast::flat_buffer m_buffer;
    std::unique_ptr<http::request_parser<http::string_body>> m_parser;
    const SocketRoute* m_route = nullptr;
    std::shared_ptr<SocketHandler> m_handler;
    std::list<std::string> m_outbox;
    std::size_t m_unsentBytes = 0;
    std::size_t m_unfinishedBytes = 0;
    bool m_opening = true;
    double m_units = 0;
    std::chrono::steady_clock::time_point m_lastMessage;
    bool m_closing = false;
    bool m_dropped = false;
};

void Gateway::Core::Accept()
{
    acceptor.async_accept([this](error_code p_error, tcp::socket p_socket) {
        // Out of descriptors, most likely: trying again at once would spin.
        if (p_error)
            return After(100ms, [this] { Accept(); });
        Accept();
        ReserveSocketRecords();
        if (const tcp::endpoint peer = p_socket.remote_endpoint(p_error); !p_error)
            std::make_shared<Connection>(*this, std::move(p_socket), AddressKey(peer.address().to_string()))->Start();
    });
}

void Gateway::Core::ReserveSocketRecords()
{
    // Asio keeps a record for each socket that was ever open at once, and never frees it. Made one at a time as the
    // players come, those records would lie strewn among what the players held and keep it from being given back after
    // they leave; so they are made ahead, a batch at a time. Even a batch, made here, would fill the holes that players
    // who left made among those who stay; made on a thread of its own, it comes from an arena of its own, which the
    // allocator gives each new thread and the next one when that thread ends. Within the descriptors kept for the
    // connections.
    constexpr int BATCH = 1024;
    if (connections < socketRecords)
        return;
    int made = 0;
    OnThreadOfItsOwn([&] {
        std::vector<tcp::socket> batch;
        batch.reserve(BATCH);
        for (error_code error; !error && int(batch.size()) < BATCH &&
                               connections + int(batch.size()) + 1 < options.maxSockets + OPENING_RESERVE;)
            if (batch.emplace_back(io).open(tcp::v4(), error); error)
                batch.pop_back();
        made = int(batch.size());
    });
    socketRecords = connections + made;
}

void Gateway::Core::GiveMemoryBack()
{
    // The allocator keeps what thousands of departed players held; once most have gone, the system gets it back, and
    // again for a while after: what they leave behind is let go over the next seconds (connections saying farewell,
    // allowances forgotten once saved up in full).
    if (sockets < peakSockets / 2)
    {
        for (const auto& action : beforeGivingMemoryBack)
            action();
        GiveFreeMemoryBack();
        peakSockets = sockets;
        settlingTrims = SETTLING_TRIMS;
    }
    else if (settlingTrims > 0)
    {
        GiveFreeMemoryBack();
        --settlingTrims;
    }
    openings.Sweep();
    After(TRIM_PERIOD, [this] { GiveMemoryBack(); });
}

void Gateway::Core::After(std::chrono::milliseconds p_delay, std::function<void()> p_action)
{
    const auto timer = std::make_shared<asio::steady_timer>(io, p_delay);
    timer->async_wait([timer, action = std::move(p_action)](error_code) { action(); });
}

Gateway::Gateway(Options p_options) : m_core(std::make_unique<Core>(std::move(p_options)))
{
    const Options& options = m_core->options;
    SSL_CTX* tls = m_core->tls.native_handle();
    SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);
    SSL_CTX_set_session_cache_mode(tls, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_num_tickets(tls, 0);
    // An idle connection then holds no record buffers, which are most of what it costs.
    SSL_CTX_set_mode(tls, SSL_MODE_RELEASE_BUFFERS);

    error_code error;
    const auto check = [&](const std::string& p_what) {
        if (error)
            throw std::runtime_error("Cannot use " + p_what + ": " + error.message());
    };
    m_core->tls.use_certificate_chain_file(options.certificateFile, error);
    check(options.certificateFile);
    m_core->tls.use_private_key_file(options.keyFile, asio::ssl::context::pem, error);
    check(options.keyFile);

    const std::string port = std::to_string(options.port);
    const auto addresses = tcp::resolver(m_core->io).resolve(options.address, port, tcp::resolver::passive, error);
    check("the address " + options.address);
    const tcp::endpoint local = *addresses.begin();
    m_core->acceptor.open(local.protocol());
    m_core->acceptor.set_option(tcp::acceptor::reuse_address(true));
    m_core->acceptor.bind(local, error);
    check("port " + port + " of " + options.address);
    m_core->acceptor.listen();
    m_core->Accept();
    m_core->GiveMemoryBack();
    m_core->signals.async_wait([this](error_code, int) { Stop(); });
}

Gateway::~Gateway() = default;

std::uint16_t Gateway::Port() const { return m_core->acceptor.local_endpoint().port(); }

void Gateway::Route(const std::string& p_path, SocketRoute p_route)
{
    m_core->socketRoutes[p_path] = std::move(p_route);
}

void Gateway::Route(const std::string& p_path, HttpRoute p_route) { m_core->httpRoutes[p_path] = std::move(p_route); }

void Gateway::Post(std::function<void()> p_action) { asio::post(m_core->io, std::move(p_action)); }

void Gateway::After(std::chrono::milliseconds p_delay, std::function<void()> p_action)
{
    m_core->After(p_delay, std::move(p_action));
}

void Gateway::Every(std::chrono::milliseconds p_period, std::function<void()> p_action)
{
    After(p_period, [=, this] {
        Every(p_period, p_action);
        p_action();
    });
}

void Gateway::BeforeGivingMemoryBack(std::function<void()> p_action)
{
    m_core->beforeGivingMemoryBack.push_back(std::move(p_action));
}

void Gateway::Run()
{
    while (!m_core->io.stopped())
    {
        try
        {
            m_core->io.run();
        }
        catch (const std::exception& exception)
        {
            Log(exception.what());
        }
    }
}

void Gateway::Stop() { m_core->io.stop(); }

} // namespace tg::server
