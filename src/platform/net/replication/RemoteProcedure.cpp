/*
 * Carries calls of a networked object's methods between peers. Each procedure enrols itself with
 * its object, which lets FindProcedure turn a message's id back into it. A call that RunsHere does
 * not claim goes out through Send, and on the receiving peer Receive passes the arguments to Run.
 */
#include "platform/net/replication/RemoteProcedure.h"

#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/core/Format.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkServer.h"

namespace tg
{

RemoteProcedure::RemoteProcedure(NetworkBehaviour& p_object, Direction p_direction, std::uint32_t p_id,
                                 const char* p_name)
    : m_object(p_object), m_direction(p_direction), m_id(p_id), m_name(p_name)
{
    p_object.m_procedures.push_back(this);
}

void RemoteProcedure::Receive(Direction p_direction, NetworkReader& p_arguments) const
{
    if (p_direction == m_direction)
        return Run(p_arguments);
    const bool isCommand = m_direction == Direction::ToHost;
    throw ProtocolError(Format(isCommand ? "Command {0} called on client." : "RPC {0} called on server.", m_name),
                        ProtocolError::Line::Error);
}

bool RemoteProcedure::RunsHere() const
{
    // A host that is also a client runs its commands directly. A RemoteCall is always sent, even
    // on the host.
    return m_direction == Direction::ToHost && m_object.isServer() && m_object.isClient();
}

void RemoteProcedure::Send(PacketView p_arguments) const
{
    NetworkWriter message;
    // The procedure's id comes before the object's, the reverse of a list change message.
    message.Write(m_id, m_object.netId());
    message.WriteBytes(p_arguments);

    if (m_direction == Direction::ToHost)
    {
        // This test also guards the use of m_client below, which is null when isClient is false.
        if (!m_object.isClient())
            return Diagnostics::Error(NETWORK_TAG, Format("Command function {0} called on server.", m_name));
        m_object.m_client->Connection().Send(MsgType::Command, message.Bytes());
    }
    else
    {
        if (!m_object.isServer())
            return Diagnostics::Error(NETWORK_TAG, Format("RPC Function {0} called on client.", m_name));
        m_object.m_server->SendToReady(MsgType::Rpc, message.Bytes());
    }
}

} // namespace tg
