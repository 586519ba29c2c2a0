#pragma once

#include "platform/cloud/Channel.h"
#include "platform/cloud/protocol/Protocol.h"

#include <nlohmann/json.hpp>

namespace tg
{

/// Speaks to the server without the game's wrappers or its frames, and waits for each answer.
class RawClient
{
public:
    using Json = nlohmann::json;

    static constexpr std::chrono::seconds PATIENCE{120};

    explicit RawClient(const cloud::Endpoint& p_server)
        : channel(p_server, cloud::API_TARGET, cloud::Channel::Kind::Text)
    {
    }

    void Send(const char* p_method, const Json& p_args)
    {
        channel.Send(Json{{"id", ++m_lastId}, {"method", p_method}, {"args", p_args}}.dump());
    }

    /// The next answer; notices on the way are kept. A lost connection reads as an answer with that error.
    Json Answer()
    {
        while (const auto message = channel.Receive(PATIENCE))
        {
            if (Json parsed = Json::parse(message->data); parsed.contains("id"))
                return parsed;
            else
                notices.push_back(std::move(parsed));
        }
        return {{"error", cloud::Code::NetworkFailure}, {"message", channel.CloseReason()}};
    }

    /// The result of the next answer; throws `cloud::Error`.
    Json Result()
    {
        const Json answer = Answer();
        if (answer.contains("error"))
            throw cloud::Error(answer["error"], answer["message"]);
        return answer["result"];
    }

    Json Call(const char* p_method, const Json& p_args = Json::object())
    {
        Send(p_method, p_args);
        return Result();
    }

    /// None when the request succeeds.
    std::optional<cloud::Code> Refusal(const char* p_method, const Json& p_args = Json::object())
    {
        Send(p_method, p_args);
        const Json answer = Answer();
        return answer.contains("error") ? std::optional(answer["error"].get<cloud::Code>()) : std::nullopt;
    }

    void SignUp(const std::string& p_email, const std::string& p_password = "long enough")
    {
        Resume(Call(cloud::method::CreateUser, {{"email", p_email}, {"password", p_password}}));
    }

    void SignIn(const std::string& p_email, const std::string& p_password = "long enough")
    {
        Resume(Call(cloud::method::SignIn, {{"email", p_email}, {"password", p_password}}));
    }

    void Set(const std::string& p_path, const Json& p_value)
    {
        Call(cloud::method::Set, {{"path", p_path}, {"value", p_value}});
    }
    Json Get(const std::string& p_path) { return Call(cloud::method::Get, {{"path", p_path}}); }

    cloud::Channel channel;
    std::string uid;
    std::string token;
    std::vector<Json> notices;

private:
    void Resume(const Json& p_session)
    {
        token = p_session["token"];
        uid = Call(cloud::method::Resume, {{"token", token}})["uid"];
    }

    int m_lastId = 0;
};

} // namespace tg
