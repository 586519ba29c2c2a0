#include "server/api/Api.h"

#include "server/support/Log.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>
#include <set>

namespace tg::server
{
namespace
{

/// As long as a connection may save up its own allowance.
constexpr double SAVED_SECONDS = 10;
/// A connection that goes on asking while its address or its account may not is closed after so many refusals in a
/// row: each is read, answered and written by the thread that answers everyone, and the connection's own allowance
/// alone would let an address's many connections keep that thread busy with them.
constexpr int REFUSALS_BEFORE_CLOSING = 50;

/// One service's trouble must not leave the others with a peer that is gone.
void TellAll(const std::vector<std::function<void(Peer&)>>& p_actions, Peer& p_peer)
{
    for (const auto& action : p_actions)
    {
        try
        {
            action(p_peer);
        }
        catch (const std::exception& exception)
        {
            Log(exception.what());
        }
    }
}

} // namespace

Peer::Peer(Api& p_api, Socket& p_socket, std::int64_t p_id)
    : m_api(p_api), m_socket(&p_socket), m_id(p_id), m_address(p_socket.Address())
{
}

const std::string& Peer::RequireUid() const
{
    if (m_uid.empty())
        throw Error(Code::NotSignedIn, "Nobody is signed in");
    return m_uid;
}

void Peer::SetUid(std::string p_uid)
{
    if (std::exchange(m_uid, p_uid) != p_uid)
        TellAll(m_api.m_userChanged, *this);
}

void Peer::Drop()
{
    if (m_socket)
        m_socket->Close();
}

void Peer::Send(const Json& p_message) { SendText(cloud::Serialize(p_message)); }

void Peer::SendText(std::string p_message)
{
    if (!m_socket)
        return;
    // What it is sent is paid for as what it sends is, by the kilobyte: else a small request for a large answer, or a
    // listener of a large node that keeps changing, would cost nearly nothing.
    m_api.Charge(*this, p_message.size() / 1024.0);
    m_socket->Send(std::move(p_message));
}

std::int64_t Peer::HoldAnswer()
{
    m_held.emplace_back();
    return m_firstHeld + std::int64_t(m_held.size()) - 1;
}

void Peer::Answer(std::optional<std::int64_t> p_held, std::optional<std::string> p_text)
{
    if (!p_held && m_held.empty())
        return SendText(std::move(*p_text));
    if (!p_held)
        return m_held.emplace_back(std::move(p_text)), void();
    m_held.at(*p_held - m_firstHeld) = std::move(p_text);
    for (; !m_held.empty() && m_held.front(); m_held.pop_front(), ++m_firstHeld)
        if (*m_held.front())
            SendText(std::move(**m_held.front()));
}

void Peer::Notify(const char* p_notice, Json p_args)
{
    // Behind any answer that is still being read, which shows the node as it stood before this change.
    Answer(std::nullopt, cloud::Serialize({{"notice", p_notice}, {"args", std::move(p_args)}}));
}

void Peer::OnMessage(std::string_view p_message)
{
    const double workBefore = WorkMilliseconds();
    auto request = cloud::ParseMessage(p_message);
    if (!request || !(*request)["id"].is_number_integer())
        return m_socket->Close();

    const Reply reply(*this, (*request)["id"]);
    const bool allowed = m_api.MayAsk(*this);
    reply.Guard([&] {
        if (!allowed)
            throw Error(Code::TooManyRequests, "Too many requests from here; try again later");
        const auto handler = m_api.m_handlers.find(request->at("method").get<std::string>());
        if (handler == m_api.m_handlers.end())
            throw Error(Code::InvalidRequest, "No such method");
        handler->second(reply, request->at("args"));
    });
    // A refused request costs as well, so that a flood keeps itself refused. Time on this thread, which answers
    // everyone, is dearer than time on a reading thread. The answer has been paid for as it was sent.
    m_api.Charge(*this, 1 + p_message.size() / 1024.0 + (WorkMilliseconds() - workBefore) * NETWORK_MILLISECOND);
    m_refusedInARow = allowed ? 0 : m_refusedInARow + 1;
    if (m_refusedInARow >= REFUSALS_BEFORE_CLOSING && m_socket)
        m_socket->Close();
}

void Peer::OnClosed()
{
    m_socket = nullptr;
    TellAll(m_api.m_peerLeft, *this);
}

void Reply::With(const std::function<Json()>& p_answer) const
{
    Guard([&] {
        Json result = p_answer();
        Answer({{"id", m_request}, {"result", std::move(result)}});
    });
}

std::string Reply::Framed(std::int64_t p_request, std::string_view p_result)
{
    std::string framed = R"({"id":)" + std::to_string(p_request) + R"(,"result":)";
    framed.reserve(framed.size() + p_result.size() + 1);
    return framed.append(p_result).append("}");
}

void Reply::Send(std::string p_framed) const { m_peer->Answer(m_held, std::move(p_framed)); }

Reply Reply::Held() const
{
    Reply held = *this;
    held.m_held = m_peer->HoldAnswer();
    return held;
}

void Reply::Abandon() const { m_peer->Answer(m_held, std::nullopt); }

void Reply::Guard(const std::function<void()>& p_work) const
{
    const auto fail = [&](Code p_code, const char* p_message) {
        Answer({{"id", m_request}, {"error", p_code}, {"message", p_message}});
    };
    try
    {
        p_work();
    }
    catch (const Error& error)
    {
        fail(error.code(), error.what());
    }
    catch (const Json::exception&)
    {
        fail(Code::InvalidRequest, "An argument is missing or of the wrong type");
    }
    catch (const std::exception& exception)
    {
        Log(exception.what());
        fail(Code::Failure, "The server could not do it");
    }
}

/// The reads under way and those that wait for one, by address, and by uid behind a prefix that no address has.
struct Api::Reading : std::enable_shared_from_this<Reading>
{
    struct Waiting
    {
        std::vector<std::string> keys;
        std::weak_ptr<const void> alive;
        std::function<void(std::shared_ptr<const ReadSlot>)> start;
    };

    explicit Reading(int p_readsAtOnce) : readsAtOnce(p_readsAtOnce) {}

    bool Idle(const std::vector<std::string>& p_keys) const
    {
        return std::ranges::none_of(p_keys, [&](const std::string& p_key) { return counts.contains(p_key); });
    }

    /// The first of the keys that has no read to spare, or that others already wait behind.
    const std::string* Full(const std::vector<std::string>& p_keys, bool p_orWaitedFor) const
    {
        for (const std::string& key : p_keys)
            if (const auto found = counts.find(key);
                (found != counts.end() && found->second >= readsAtOnce) || (p_orWaitedFor && waiting.contains(key)))
                return &key;
        return nullptr;
    }

    std::shared_ptr<const ReadSlot> Take(const std::vector<std::string>& p_keys)
    {
        const bool alone = Idle(p_keys) && other->Idle(p_keys);
        for (const std::string& key : p_keys)
            ++counts[key];
        return {new ReadSlot{alone}, [reading = weak_from_this(), p_keys](const ReadSlot* p_slot) {
                    delete p_slot;
                    if (const auto shared = reading.lock())
                        shared->Release(p_keys);
                }};
    }

    void Release(const std::vector<std::string>& p_keys)
    {
        for (const std::string& key : p_keys)
            if (--counts[key] <= 0)
                counts.erase(key);
        woken.insert(p_keys.begin(), p_keys.end());
        // A read that a waiting one starts may end at once, and wake others: that is left to the loop below.
        if (std::exchange(waking, true))
            return;
        while (!woken.empty())
        {
            const std::string key = woken.extract(woken.begin()).value();
            for (auto queue = waiting.find(key); queue != waiting.end() && !queue->second.empty();
                 queue = waiting.find(key))
            {
                Waiting& next = queue->second.front();
                const std::string* full = next.alive.expired() ? nullptr : Full(next.keys, false);
                if (full && *full == key)
                    break;
                Waiting taken = std::move(next);
                queue->second.pop_front();
                if (queue->second.empty())
                    waiting.erase(queue);
                if (taken.alive.expired())
                    continue;
                if (full)
                    waiting[*full].push_back(std::move(taken));
                else
                    taken.start(Take(taken.keys));
            }
        }
        waking = false;
    }

    int readsAtOnce;
    /// The reads of the other kind, which count to `ReadSlot::alone`.
    const Reading* other = nullptr;
    std::map<std::string, int> counts;
    std::map<std::string, std::deque<Waiting>> waiting;
    std::set<std::string> woken;
    bool waking = false;
};

Api::Api(Gateway& p_gateway, const Settings& p_settings)
    : m_byAddress(p_settings.requestsPerAddress, SAVED_SECONDS),
      m_byAccount(p_settings.requestsPerAccount, SAVED_SECONDS),
      m_reading(std::make_shared<Reading>(p_settings.readsAtOnce)),
      m_listening(std::make_shared<Reading>(p_settings.readsAtOnce))
{
    m_reading->other = m_listening.get();
    m_listening->other = m_reading.get();
    const auto accept = [this](Socket& p_socket) { return std::make_shared<Peer>(*this, p_socket, ++m_lastPeer); };
    p_gateway.Route(cloud::API_TARGET, SocketRoute{.maxMessageBytes = cloud::MAX_REQUEST_BYTES,
                                                   .unitsPerSecond = p_settings.requestsPerSecond,
                                                   .accept = accept});
    Handle(cloud::method::Time, [](Peer&, const Json&) { return Now(); });
    p_gateway.Every(std::chrono::seconds(10), [this] {
        m_byAddress.Sweep();
        m_byAccount.Sweep();
    });
}

bool Api::MayAsk(const Peer& p_peer)
{
    return m_byAddress.HasCredit(p_peer.Address()) && (p_peer.uid().empty() || m_byAccount.HasCredit(p_peer.uid()));
}

void Api::Charge(const Peer& p_peer, double p_units)
{
    m_byAddress.Spend(p_peer.Address(), p_units);
    if (!p_peer.uid().empty())
        m_byAccount.Spend(p_peer.uid(), p_units);
}

std::vector<std::string> Api::ReadKeys(const Peer& p_peer)
{
    std::vector<std::string> keys = {p_peer.Address()};
    if (!p_peer.uid().empty())
        keys.push_back("/" + p_peer.uid());
    return keys;
}

std::shared_ptr<const ReadSlot> Api::StartRead(const Peer& p_peer)
{
    const std::vector<std::string> keys = ReadKeys(p_peer);
    if (m_reading->Full(keys, false))
        throw Error(Code::TooManyRequests, "Too many reads at once from here; try again later");
    return m_reading->Take(keys);
}

void Api::WaitToListen(const Peer& p_peer, std::weak_ptr<const void> p_alive,
                       std::function<void(std::shared_ptr<const ReadSlot>)> p_start)
{
    std::vector<std::string> keys = ReadKeys(p_peer);
    if (const std::string* full = m_listening->Full(keys, true))
        m_listening->waiting[*full].push_back({std::move(keys), std::move(p_alive), std::move(p_start)});
    else
        p_start(m_listening->Take(keys));
}

void Api::Handle(const char* p_method, Handler p_handler)
{
    HandleLater(p_method, [handler = std::move(p_handler)](const Reply& p_reply, const Json& p_args) {
        p_reply.With([&] { return handler(p_reply.peer(), p_args); });
    });
}

} // namespace tg::server
