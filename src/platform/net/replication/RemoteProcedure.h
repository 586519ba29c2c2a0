#pragma once

#include "platform/net/replication/NetworkBehaviour.h"

namespace tg
{

/// A method of a networked object that another peer can call.
class RemoteProcedure
{
public:
    enum class Direction
    {
        ToHost,
        ToClients
    };

    RemoteProcedure(const RemoteProcedure&) = delete;
    RemoteProcedure& operator=(const RemoteProcedure&) = delete;

    /// Runs the method on the arguments of a message that travelled that way. A message that travelled the other way
    /// throws `ProtocolError`.
    void Receive(Direction p_direction, NetworkReader& p_arguments) const;

protected:
    RemoteProcedure(NetworkBehaviour& p_object, Direction p_direction, std::uint32_t p_id, const char* p_name);
    ~RemoteProcedure() = default;

    bool RunsHere() const;
    /// From the wrong side this logs an error and sends nothing.
    void Send(PacketView p_arguments) const;

private:
    friend class NetworkBehaviour;

    virtual void Run(NetworkReader& p_arguments) const = 0;

    NetworkBehaviour& m_object;
    Direction m_direction;
    std::uint32_t m_id;
    const char* m_name;
};

template <RemoteProcedure::Direction DIRECTION, class... Args> class RemoteMethod final : public RemoteProcedure
{
public:
    template <class Owner, class Method>
    RemoteMethod(Owner* p_object, std::uint32_t p_id, const char* p_name, Method p_method)
        : RemoteProcedure(*p_object, DIRECTION, p_id, p_name),
          m_body([p_object, p_method](const Args&... p_args) { (p_object->*p_method)(p_args...); })
    {
    }

    void operator()(const Args&... p_args) const
    {
        if (RunsHere())
            m_body(p_args...);
        else
            Send(Encode(p_args...));
    }

private:
    void Run(NetworkReader& p_arguments) const override
    {
        const std::tuple<Args...> arguments{p_arguments.Read<Args>()...};
        p_arguments.ExpectEnd();
        std::apply(m_body, arguments);
    }

    std::function<void(const Args&...)> m_body;
};

/// Runs on the host: at once when called there, otherwise only if the calling client owns the object.
/// `Command<int> CallCmdPayDebts{this, 0xc42b8914, "CmdPayDebts", &Player::CmdPayDebts};`
template <class... Args> using Command = RemoteMethod<RemoteProcedure::Direction::ToHost, Args...>;

/// Called on the host; runs on every ready client, the host's own included, when it next receives.
template <class... Args> using RemoteCall = RemoteMethod<RemoteProcedure::Direction::ToClients, Args...>;

} // namespace tg
