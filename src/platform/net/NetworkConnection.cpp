#include "platform/net/NetworkConnection.h"

#include "platform/engine/core/Diagnostics.h"
#include "platform/engine/core/Format.h"

namespace tg
{

void NetworkConnection::Send(MessageType p_type, PacketView p_body)
{
    if (m_open)
        AppendMessage(m_outgoing, p_type, p_body);
}

void NetworkConnection::Close(NetworkError p_error)
{
    if (std::exchange(m_open, false))
        m_lastError = p_error;
}

void NetworkConnection::Dispatch(PacketView p_packet, const Handlers& p_handlers)
{
    try
    {
        for (const Message& message : SplitPacket(p_packet))
        {
            if (!m_open)
                return;
            const auto found = p_handlers.find(message.type);
            if (found == p_handlers.end())
                throw ProtocolError(Format("Unknown message type {0}", message.type));
            // A copy, since a handler may unregister itself.
            const Handler handler = found->second;
            NetworkReader reader(message.body);
            try
            {
                handler(*this, reader);
            }
            catch (const ProtocolError&)
            {
                throw;
            }
            catch (const std::exception& exception)
            {
                Diagnostics::Error("Exception", exception.what());
            }
        }
    }
    catch (const ProtocolError& error)
    {
        Diagnostics::Warning(NETWORK_TAG, Format("Closing connection {0}: {1}", m_id, error.what()));
        Close(NetworkError::BadMessage);
    }
}

} // namespace tg
