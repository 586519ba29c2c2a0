/*
 * Queues outgoing messages into one packet and hands each message of an incoming packet to the
 * handler for its type. Closing happens once: from then on `Send` drops messages and `Dispatch`
 * stops, while what was queued can still be taken. Errors in a packet or a handler end in `Close`,
 * with at most one logged line for a remote peer.
 */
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
    // The first error stays: `BadMessage` followed by a plain `Close()` still reads `BadMessage`.
    if (std::exchange(m_open, false))
        m_lastError = p_error;
}

void NetworkConnection::WarnOnce(std::string_view p_message)
{
    if (MayLog())
        Diagnostics::Warning(NETWORK_TAG, p_message);
}

// The flag is spent even when `MayNote` refuses, so a connection asks for a line here only once.
bool NetworkConnection::MayLog() { return !std::exchange(m_warned, true) && MayNote(); }

void NetworkConnection::Dispatch(PacketView p_packet, const Handlers& p_handlers)
{
    try
    {
        for (const Message& message : SplitPacket(p_packet))
        {
            // A handler for an earlier message of this packet may have closed the connection.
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
                // Reached only when the handler did not throw, so a rejected request leaves no
                // mark.
                m_askedForSeat |= message.type == MsgType::AddPlayer || message.type == MsgType::ReconnectPlayer;
            }
            catch (const ProtocolError&)
            {
                // Passed to the outer catch, so that a protocol error closes even the local link,
                // which outlives other exceptions.
                throw;
            }
            catch (const std::exception& exception)
            {
                if (IsLocal())
                {
                    Diagnostics::Error("Exception", exception.what());
                    continue;
                }
                // A fault of this side's. A peer's input could bring it about again and again, so the link ends.
                if (MayLog())
                    Diagnostics::Error("Exception", exception.what());
                return Close(NetworkError::BadMessage);
            }
        }
    }
    catch (const ProtocolError& error)
    {
        if (error.line() == ProtocolError::Line::Warning)
            WarnOnce(Format("Closing connection {0}: {1}", m_id, error.what()));
        else if (MayLog())
            Diagnostics::Error(NETWORK_TAG, error.what());
        Close(NetworkError::BadMessage);
    }
}

} // namespace tg
