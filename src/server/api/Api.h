#pragma once

#include "platform/cloud/protocol/Protocol.h"
#include "server/Settings.h"
#include "server/support/Allowances.h"
#include "server/transport/Gateway.h"

#include <deque>
#include <map>

namespace tg::server
{

using cloud::Code;
using cloud::Error;
using cloud::Json;

class Api;

/// One connected game.
class Peer final : public SocketHandler, public std::enable_shared_from_this<Peer>
{
public:
    Peer(Api& p_api, Socket& p_socket, std::int64_t p_id);

    /// No other connection of this run has it.
    std::int64_t id() const { return m_id; }
    const std::string& Address() const { return m_address; }
    /// Empty while signed out.
    const std::string& uid() const { return m_uid; }
    /// Throws `Code::NotSignedIn`.
    const std::string& RequireUid() const;
    void SetUid(std::string p_uid);

    bool IsConnected() const { return m_socket != nullptr; }
    /// Ends the link, as a flooding peer's is: what was sent is still delivered. The game connects again by itself.
    void Drop();
    /// Both do nothing once the peer has left. What is sent is charged to the peer's address and account.
    void Send(const Json& p_message);
    void SendText(std::string p_message);

    /// Answers leave in the order of their requests, although a read may finish after the requests behind it: keeps a
    /// place for an answer to come, and holds back those that are given after it. Answers its place.
    std::int64_t HoldAnswer();
    /// Sends an answer, at once or once those before it have left. Without text a held place is given up.
    void Answer(std::optional<std::int64_t> p_held, std::optional<std::string> p_text);
    void Notify(const char* p_notice, Json p_args);

private:
    void OnMessage(std::string_view p_message) override;
    void OnClosed() override;

    Api& m_api;
    Socket* m_socket;
    std::int64_t m_id;
    std::string m_address;
    std::string m_uid;
    /// The answers from the first held place on; an empty one is still to come.
    std::deque<std::optional<std::optional<std::string>>> m_held;
    std::int64_t m_firstHeld = 0;
    /// Requests refused in a row because the address or the account had spent its allowance.
    int m_refusedInARow = 0;
};

/// The answer that one request is owed. It may be kept, and keeps its peer.
class Reply
{
public:
    Reply(Peer& p_peer, std::int64_t p_request) : m_peer(p_peer.shared_from_this()), m_request(p_request) {}

    Peer& peer() const { return *m_peer; }
    /// Answers with what the function gives, or with what it throws.
    void With(const std::function<Json()>& p_answer) const;
    /// Answers only if the function throws.
    void Guard(const std::function<void()>& p_work) const;
    std::int64_t request() const { return m_request; }
    /// The same reply, whose answer the peer's later answers wait for. Give it up with `Abandon` if it is never sent.
    Reply Held() const;
    void Abandon() const;
    /// The whole answer to that request for a result that is already JSON text. Any thread may call it.
    static std::string Framed(std::int64_t p_request, std::string_view p_result);
    /// Sends what `Framed` gave.
    void Send(std::string p_framed) const;

private:
    void Answer(const Json& p_message) const { m_peer->Answer(m_held, cloud::Serialize(p_message)); }

    std::shared_ptr<Peer> m_peer;
    std::int64_t m_request;
    std::optional<std::int64_t> m_held;
};

/// One of the reads that a peer's address and account may have under way, held until it is let go of on the network
/// thread.
struct ReadSlot
{
    /// Neither the address nor the account had another read under way when it was taken.
    bool alone = false;
};

/// Hands each request to the service that has registered its method. A handler fails by throwing `Error`; an argument
/// that is missing or of the wrong type fails the request by itself.
class Api
{
public:
    using Handler = std::function<Json(Peer&, const Json& p_args)>;
    /// For what must leave the network thread. The peer's later requests do not wait for it.
    using LateHandler = std::function<void(const Reply&, const Json& p_args)>;

    Api(Gateway& p_gateway, const Settings& p_settings);

    void Handle(const char* p_method, Handler p_handler);
    void HandleLater(const char* p_method, LateHandler p_handler) { m_handlers[p_method] = std::move(p_handler); }

    /// The peer signed in or out, or became another user.
    void WhenUserChanges(std::function<void(Peer&)> p_action) { m_userChanged.push_back(std::move(p_action)); }
    /// Services must forget the peer here.
    void WhenPeerLeaves(std::function<void(Peer&)> p_action) { m_peerLeft.push_back(std::move(p_action)); }

    /// What work done away from the network thread cost, in the units of `SocketRoute`, to the peer's address and
    /// account. The work that a handler does on the network thread is counted by itself.
    void Charge(const Peer& p_peer, double p_units);
    /// Whether the peer's address and account have yet to spend all they may.
    bool MayAsk(const Peer& p_peer);
    /// Holds one of the reads that the peer's address and account may have under way. Throws
    /// `Code::TooManyRequests` when either has none left.
    std::shared_ptr<const ReadSlot> StartRead(const Peer& p_peer);
    /// The same for the first values of listeners, which are counted apart: the game asks for a dozen at a sign-in,
    /// among its reads. When either has none left it waits, behind the others that wait, rather than refuse: `p_start`
    /// runs once one of theirs has ended, never once `p_alive` has expired, nor inside the call unless it runs at
    /// once; it must not throw.
    void WaitToListen(const Peer& p_peer, std::weak_ptr<const void> p_alive,
                      std::function<void(std::shared_ptr<const ReadSlot>)> p_start);

private:
    friend class Peer;

    struct Reading;

    static std::vector<std::string> ReadKeys(const Peer& p_peer);

    std::map<std::string, LateHandler> m_handlers;
    std::vector<std::function<void(Peer&)>> m_userChanged;
    std::vector<std::function<void(Peer&)>> m_peerLeft;
    std::int64_t m_lastPeer = 0;
    Allowances m_byAddress;
    Allowances m_byAccount;
    /// Shared with the reads under way, which may be let go of after the end of the server.
    std::shared_ptr<Reading> m_reading;
    std::shared_ptr<Reading> m_listening;
};

} // namespace tg::server
