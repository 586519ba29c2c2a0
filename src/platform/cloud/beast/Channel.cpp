// The game's only file that includes Beast, which is slow to compile: keep its other includes few.

#include "platform/cloud/Channel.h"
#include "platform/engine/core/Wakeup.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>

namespace tg::cloud
{
namespace
{

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using asio::ip::tcp;
using boost::system::error_code;

// One span for the whole way from resolving the name to the WebSocket handshake: `Connect` starts
// it and `Opened` cancels it.
constexpr auto CONNECT_TIME = 15s;
/// The server is pinged halfway through.
constexpr auto SILENCE_TIME = 30s;
constexpr auto FAREWELL_TIME = 1s;
// 64 MiB, or 67108864 bytes. It bounds a single message and also the sum of those waiting in the
// inbox.
constexpr std::size_t MAX_UNREAD_BYTES = 64 << 20;

/// The thread that all channels share.
class Network
{
public:
    static Network& Get()
    {
        // Before the instance, so that the library is cleaned up after it at exit.
        OPENSSL_init_ssl(0, nullptr);
        static Network network;
        return network;
    }

    // Without the work guard `run` returns once no operation is pending, so connections get a
    // second to finish their farewells. After that `stop` drops what is left, and the future's
    // destructor still waits for the thread to end.
    ~Network()
    {
        m_work.reset();
        m_thread.wait_for(FAREWELL_TIME);
        io.stop();
    }

    /// On the network thread. With a file that cannot be read nothing is trusted.
    std::shared_ptr<asio::ssl::context> Trust(const std::string& p_caFile)
    {
        // Held weakly: connections that overlap share one context, and once the last is gone the
        // next one loads the certificates again.
        auto context = m_contexts[p_caFile].lock();
        if (context)
            return context;
        m_contexts[p_caFile] = context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
        context->set_verify_mode(asio::ssl::verify_peer);
        if (error_code ignored; p_caFile.empty())
            context->set_default_verify_paths(ignored);
        else
            context->load_verify_file(p_caFile, ignored);
        return context;
    }

    asio::io_context io{1};

private:
    std::map<std::string, std::weak_ptr<asio::ssl::context>> m_contexts;
    asio::executor_work_guard<asio::io_context::executor_type> m_work{io.get_executor()};
    // Declared last: the thread starts when all it uses exists, and is waited for before any of
    // that is destroyed.
    std::future<void> m_thread = std::async(std::launch::async, [this] {
        io.run();
        OPENSSL_thread_stop();
    });
};

} // namespace

// One connection, run step by step on the network thread: `Connect`, `Secure`, `Upgrade`,
// `Opened`, then a chain of reads beside a chain of writes. Other threads keep to `Post` and
// `m_shared`. Each pending handler holds a shared pointer to the connection, which can so outlive
// its `Channel` until the last handler has run.
class Channel::Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(Endpoint p_endpoint, std::string p_target, Kind p_kind)
        : m_endpoint(std::move(p_endpoint)), m_target(std::move(p_target)), m_kind(p_kind)
    {
    }

    // Work runs in the order it was posted, since a single thread runs `io`. So `Connect` has made
    // the stream before a `Send` or `Leave` can touch it.
    void Post(std::function<void(Connection&)> p_work)
    {
        asio::post(m_io, [self = shared_from_this(), work = std::move(p_work)] { work(*self); });
    }

    void Connect()
    {
        m_trust = Network::Get().Trust(m_endpoint.caFile);
        m_stream.emplace(m_io, *m_trust);
        SetDeadline(CONNECT_TIME);
        m_resolver.async_resolve(
            m_endpoint.host, std::to_string(m_endpoint.port),
            [self = shared_from_this()](error_code p_error, const tcp::resolver::results_type& p_addresses) {
                if (!self->GoesOn(p_error))
                    return;
                if (self->m_endpoint.source.empty())
                    return asio::async_connect(self->Socket(), p_addresses, self->Then(&Connection::Secure));
                // A bound source leaves one attempt, at the first address found; without a source
                // `async_connect` tries them in turn. Port 0 lets the system choose the local
                // port.
                const tcp::endpoint server = *p_addresses.begin();
                error_code error;
                const auto source = asio::ip::make_address(self->m_endpoint.source, error);
                if (!error)
                    self->Socket().open(server.protocol(), error);
                if (!error)
                    self->Socket().bind({source, 0}, error);
                if (self->GoesOn(error))
                    self->Socket().async_connect(server, self->Then(&Connection::Secure));
            });
    }

    void Send(std::string p_message)
    {
        m_outbox.push_back(std::move(p_message));
        // A size of 1 means that no write is under way, and the stream allows only one at a time.
        // With one in flight the new message makes it 2 or more, and `Written` gets to it; before
        // the opening, messages pile up until `Opened` starts the queue.
        if (m_open && m_outbox.size() == 1)
            Write();
    }

    void Leave()
    {
        if (!m_open)
            return Close("Abandoned");
        m_leaving = true;
        SetDeadline(5 * FAREWELL_TIME);
        // Otherwise the write under way leads on to a last `Write`, which ends the sending side
        // once the queue is empty.
        if (m_outbox.empty())
            Write();
    }

    /// What the owner's thread may look at, under the mutex.
    struct
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<Message> inbox;
        std::size_t unreadBytes = 0;
        State state = State::Connecting;
        std::string reason;
        bool untrusted = false;
    } m_shared;

private:
    /// A completion handler that takes the next step unless this one failed.
    struct Step
    {
        void operator()(error_code p_error, const auto&...) const
        {
            if (self->GoesOn(p_error))
                ((*self).*next)();
        }

        std::shared_ptr<Connection> self;
        void (Connection::*next)();
    };

    Step Then(void (Connection::*p_next)()) { return {shared_from_this(), p_next}; }
    tcp::socket& Socket() { return m_stream->next_layer().next_layer(); }
    SSL* Tls() { return m_stream->next_layer().native_handle(); }

    // False after an error, and also when the connection was closed while a successful handler was
    // still queued.
    bool GoesOn(error_code p_error)
    {
        if (p_error)
            Close(p_error.message());
        return !m_closed;
    }

    void SetDeadline(std::chrono::seconds p_time)
    {
        // Setting a new time cancels the former wait, whose handler then gets an error and does
        // nothing.
        m_deadline.expires_after(p_time);
        m_deadline.async_wait([self = shared_from_this()](error_code p_cancelled) {
            if (!p_cancelled)
                self->Close("The server does not answer");
        });
    }

    void Secure()
    {
        error_code ignored;
        Socket().set_option(tcp::no_delay(true), ignored);

        const char* host = m_endpoint.host.c_str();
        // `verify_peer` alone checks only the certificate chain, so the host it must be issued for
        // is set here, before the handshake. An IP address is matched as such; a name is also sent
        // along, for servers that choose their certificate by it.
        const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(Tls()), host) == 1;
        if (!isAddress && (SSL_set1_host(Tls(), host) != 1 || SSL_set_tlsext_host_name(Tls(), host) != 1))
            return Close("Unusable host name");
        m_stream->next_layer().async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
    }

    void Upgrade()
    {
        m_stream->set_option(websocket::stream_base::timeout{CONNECT_TIME, SILENCE_TIME, true});
        m_stream->read_message_max(MAX_UNREAD_BYTES);
        m_stream->auto_fragment(false);
        m_stream->binary(m_kind == Kind::Binary);
        m_stream->async_handshake(m_endpoint.ToString(), m_target, Then(&Connection::Opened));
    }

    void Opened()
    {
        m_deadline.cancel();
        m_open = true;
        {
            const std::scoped_lock lock(m_shared.mutex);
            m_shared.state = State::Open;
        }
        Wakeup::Now();
        Read();
        Write();
    }

    void Read() { m_stream->async_read(m_buffer, Then(&Connection::Received)); }

    void Received()
    {
        std::unique_lock lock(m_shared.mutex);
        // Stamped here and not in `Receive`, so the arrival does not depend on how soon the owner
        // looks; `Link` counts the server's time from it.
        m_shared.inbox.push_back(
            {{static_cast<const char*>(m_buffer.data().data()), m_buffer.size()}, std::chrono::steady_clock::now()});
        // The message that passes the limit stays in the inbox and can still be received.
        const bool overflows = (m_shared.unreadBytes += m_buffer.size()) > MAX_UNREAD_BYTES;
        lock.unlock();
        m_shared.changed.notify_all();
        Wakeup::Now();
        m_buffer.clear();
        overflows ? Close("Too much is left unread") : Read();
    }

    void Write()
    {
        if (!m_outbox.empty())
            m_stream->async_write(asio::buffer(m_outbox.front()), Then(&Connection::Written));
        else if (error_code ignored; m_leaving)
            // Closing with answers unread would reset the connection and lose the last messages.
            Socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    void Written()
    {
        m_outbox.pop_front();
        Write();
    }

    void Close(std::string p_reason)
    {
        // Closing cancels the pending operations, and their handlers come back here with an error;
        // only the first reason counts.
        if (std::exchange(m_closed, true))
            return;
        m_open = false;
        m_deadline.cancel();
        m_resolver.cancel();
        const auto never = websocket::stream_base::none();
        m_stream->set_option(websocket::stream_base::timeout{never, never, false});
        error_code ignored;
        Socket().close(ignored);

        // A failed certificate check tells more than the handshake's error. Without a certificate
        // from the server the result is `X509_V_OK`, so a failed name lookup keeps its own reason.
        const long verdict = SSL_get_verify_result(Tls());
        const std::scoped_lock lock(m_shared.mutex);
        m_shared.state = State::Closed;
        m_shared.untrusted = verdict != X509_V_OK;
        m_shared.reason = m_shared.untrusted ? X509_verify_cert_error_string(verdict) : std::move(p_reason);
        m_shared.changed.notify_all();
        Wakeup::Now();
    }

    const Endpoint m_endpoint;
    const std::string m_target;
    const Kind m_kind;
    asio::io_context& m_io = Network::Get().io;
    tcp::resolver m_resolver{m_io};
    asio::steady_timer m_deadline{m_io};
    std::shared_ptr<asio::ssl::context> m_trust;
    // Empty until `Connect` runs, as it needs the context. The `false` leaves out message
    // compression.
    std::optional<websocket::stream<asio::ssl::stream<tcp::socket>, false>> m_stream;
    boost::beast::flat_buffer m_buffer;
    std::deque<std::string> m_outbox;
    bool m_open = false;
    bool m_leaving = false;
    bool m_closed = false;
};

Channel::Channel(Endpoint p_endpoint, std::string p_target, Kind p_kind)
    : m_connection(std::make_shared<Connection>(std::move(p_endpoint), std::move(p_target), p_kind))
{
    // Not done in the connection's constructor, where `shared_from_this` does not work yet.
    m_connection->Post(&Connection::Connect);
}

// Does not wait: messages sent earlier on an open connection still go out, for up to five seconds.
Channel::~Channel()
{
    try
    {
        m_connection->Post(&Connection::Leave);
    }
    catch (const std::exception&)
    {
        // Only a want of memory stops the post; the connection then lives on until the network stops.
    }
}

void Channel::Send(std::string p_message)
{
    m_connection->Post(
        [message = std::move(p_message)](Connection& p_connection) mutable { p_connection.Send(std::move(message)); });
}

std::optional<Channel::Message> Channel::Receive() { return Receive(0ms); }

std::optional<Channel::Message> Channel::Receive(std::chrono::milliseconds p_patience)
{
    auto& shared = m_connection->m_shared;
    std::unique_lock lock(shared.mutex);
    if (p_patience > 0ms)
        shared.changed.wait_for(lock, p_patience,
                                [&] { return !shared.inbox.empty() || shared.state == State::Closed; });
    if (shared.inbox.empty())
        return std::nullopt;
    Message message = std::move(shared.inbox.front());
    shared.inbox.pop_front();
    shared.unreadBytes -= message.data.size();
    return message;
}

Channel::State Channel::state() const
{
    const std::scoped_lock lock(m_connection->m_shared.mutex);
    // Messages left in the inbox hide the end: `Closed` shows only once they are all received, so
    // `Link::Pump` handles the last answers before it closes.
    return m_connection->m_shared.inbox.empty() ? m_connection->m_shared.state : State::Open;
}

std::string Channel::CloseReason() const
{
    const std::scoped_lock lock(m_connection->m_shared.mutex);
    return m_connection->m_shared.reason;
}

bool Channel::IsUntrusted() const
{
    const std::scoped_lock lock(m_connection->m_shared.mutex);
    return m_connection->m_shared.untrusted;
}

} // namespace tg::cloud
