#pragma once

#include "platform/net/transport/Transport.h"
#include "platform/net/wire/Message.h"

#include <map>
#include <memory>
#include <utility>

namespace tg
{

/// The far side of a transport, played by the test: it says what arrives and sees what leaves.
class ScriptedTransport
{
public:
    /// The end to hand to a server or a client.
    std::unique_ptr<Transport> Open() { return std::make_unique<End>(m_wire); }

    void Connect(LinkId p_link, std::string p_identity = {}, std::string p_address = {})
    {
        m_wire->incoming.push_back({.kind = TransportEvent::Kind::Connected,
                                    .link = p_link,
                                    .identity = std::move(p_identity),
                                    .address = std::move(p_address)});
    }

    void Disconnect(LinkId p_link, NetworkError p_error = NetworkError::Ok)
    {
        m_wire->incoming.push_back({.kind = TransportEvent::Kind::Disconnected, .link = p_link, .error = p_error});
    }

    void Deliver(LinkId p_link, Packet p_packet)
    {
        m_wire->incoming.push_back({TransportEvent::Kind::Received, p_link, std::move(p_packet)});
    }

    void Deliver(LinkId p_link, MessageType p_type, PacketView p_body = {})
    {
        Packet packet;
        AppendMessage(packet, p_type, p_body);
        Deliver(p_link, std::move(packet));
    }

    /// Everything sent on the link since the last call.
    Packet TakeSent(LinkId p_link) { return std::exchange(m_wire->sent[p_link], {}); }
    /// The addresses for which the transport was last told to keep room, if it was told since the last call.
    std::vector<std::string> TakeKept() { return std::exchange(m_wire->kept, {}); }

private:
    struct Wire
    {
        std::vector<TransportEvent> incoming;
        std::map<LinkId, Packet> sent;
        std::vector<std::string> kept;
    };

    struct End final : Transport
    {
        explicit End(std::shared_ptr<Wire> p_wire) : wire(std::move(p_wire)) {}

        std::vector<TransportEvent> Poll() override { return std::exchange(wire->incoming, {}); }
        void Close(LinkId) override {}
        void KeepRoomFor(std::vector<std::string> p_addresses) override { wire->kept = std::move(p_addresses); }
        void Send(LinkId p_link, PacketView p_packet) override
        {
            wire->sent[p_link].insert(wire->sent[p_link].end(), p_packet.begin(), p_packet.end());
        }

        std::shared_ptr<Wire> wire;
    };

    std::shared_ptr<Wire> m_wire = std::make_shared<Wire>();
};

} // namespace tg
