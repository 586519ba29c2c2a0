#pragma once

#include "platform/cloud/protocol/Endpoint.h"

#include <chrono>
#include <memory>

namespace tg::cloud
{

/// One WebSocket over verified TLS. A background thread moves the bytes and keeps it alive; its owner polls.
class Channel
{
public:
    enum class Kind
    {
        Text,
        Binary
    };

    enum class State
    {
        Connecting,
        Open,
        /// Only once every message has been taken.
        Closed
    };

    struct Message
    {
        std::string data;
        std::chrono::steady_clock::time_point arrival;
    };

    /// Begins to connect. `p_target` is the path on the server, such as "/api".
    Channel(Endpoint p_endpoint, std::string p_target, Kind p_kind);
    /// An open channel still delivers what it was given.
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Messages wait, in order, for the channel to open.
    void Send(std::string p_message);
    std::optional<Message> Receive();
    /// For tools: blocks until there is a message, the channel has closed or the time is up.
    std::optional<Message> Receive(std::chrono::milliseconds p_patience);

    State state() const;
    std::string CloseReason() const;
    /// It closed because the server's certificate did not verify.
    bool IsUntrusted() const;

private:
    class Connection;

    std::shared_ptr<Connection> m_connection;
};

} // namespace tg::cloud
