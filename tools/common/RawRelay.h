#pragma once

#include "common/RawClient.h"
#include "platform/cloud/protocol/Matches.h"

namespace tg
{

/// A host's or a guest's connection to the relay, frame by frame.
class RawRelay
{
public:
    using Kind = cloud::RelayFrame::Kind;
    using Frame = std::tuple<Kind, int /*link*/, std::string /*body*/>;

    RawRelay(const cloud::Endpoint& p_server, const char* p_target, const nlohmann::json& p_admission)
        : channel(p_server, p_target, cloud::Channel::Kind::Binary)
    {
        Send(Kind::Hello, 0, p_admission.at("token").get<std::string>());
    }

    void Send(Kind p_kind, int p_link, std::string_view p_body = {})
    {
        channel.Send(cloud::RelayFrame{p_kind, p_link, p_body}.ToMessage());
    }

    /// Waits; none once the connection has closed.
    std::optional<Frame> Next()
    {
        const auto message = channel.Receive(RawClient::PATIENCE);
        if (!message && channel.state() != cloud::Channel::State::Closed)
            throw std::runtime_error("The relay says nothing");
        if (!message)
            return std::nullopt;
        const auto frame = cloud::RelayFrame::Parse(message->data).value();
        return Frame(frame.kind, frame.link, frame.body);
    }

    cloud::Channel channel;
};

} // namespace tg
