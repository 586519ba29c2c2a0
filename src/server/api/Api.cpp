#include "server/api/Api.h"

#include "server/support/Log.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>

namespace tg::server
{
namespace
{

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

void Peer::Send(const Json& p_message)
{
    if (m_socket)
        m_socket->Send(cloud::Serialize(p_message));
}

void Peer::Notify(const char* p_notice, Json p_args) { Send({{"notice", p_notice}, {"args", std::move(p_args)}}); }

void Peer::OnMessage(std::string_view p_message)
{
    auto request = cloud::ParseMessage(p_message);
    if (!request || !(*request)["id"].is_number_integer())
        return m_socket->Close();

    const Reply reply(*this, (*request)["id"]);
    reply.Guard([&] {
        const auto handler = m_api.m_handlers.find(request->at("method").get<std::string>());
        if (handler == m_api.m_handlers.end())
            throw Error(Code::InvalidRequest, "No such method");
        handler->second(reply, request->at("args"));
    });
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
        m_peer->Send({{"id", m_request}, {"result", std::move(result)}});
    });
}

void Reply::Guard(const std::function<void()>& p_work) const
{
    const auto fail = [&](Code p_code, const char* p_message) {
        m_peer->Send({{"id", m_request}, {"error", p_code}, {"message", p_message}});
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

Api::Api(Gateway& p_gateway, double p_requestsPerSecond)
{
    const auto accept = [this](Socket& p_socket) { return std::make_shared<Peer>(*this, p_socket, ++m_lastPeer); };
    p_gateway.Route(cloud::API_TARGET, SocketRoute{.maxMessageBytes = cloud::MAX_REQUEST_BYTES,
                                                   .unitsPerSecond = p_requestsPerSecond,
                                                   .accept = accept});
    Handle(cloud::method::Time, [](Peer&, const Json&) { return Now(); });
}

void Api::Handle(const char* p_method, Handler p_handler)
{
    HandleLater(p_method, [handler = std::move(p_handler)](const Reply& p_reply, const Json& p_args) {
        p_reply.With([&] { return handler(p_reply.peer(), p_args); });
    });
}

} // namespace tg::server
