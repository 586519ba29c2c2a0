#include "server/matches/MatchService.h"

namespace tg::server
{

using cloud::RelayFrame;

/// A host's or a guest's socket. It belongs to no match until it has shown the token of an admission.
class MatchService::Connection final : public SocketHandler
{
public:
    Connection(MatchService& p_service, Socket& p_socket, bool p_isHost)
        : m_service(p_service), m_socket(p_socket), m_isHost(p_isHost)
    {
    }

    void CloseUnlessAdmitted()
    {
        if (!m_match)
            m_socket.Close();
    }

private:
    void OnMessage(std::string_view p_message) override
    {
        using enum RelayFrame::Kind;
        const auto frame = RelayFrame::Parse(p_message);
        if (frame && !m_match && frame->kind == Hello)
            Enter(std::string(frame->body));
        else if (frame && m_match && m_isHost && (frame->kind == Data || frame->kind == Left))
            m_match->relay.FromHost(*frame);
        else if (frame && m_match && !m_isHost && frame->kind == Data)
            m_match->relay.FromGuest(m_link, frame->body);
        else
            m_socket.Close();
    }

    void OnClosed() override
    {
        if (m_match && m_isHost)
            m_service.End(*m_match);
        else if (m_match)
            m_match->relay.DropGuest(m_link);
    }

    void Enter(const std::string& p_token)
    {
        // At the wrong door a token is left as it is, to lapse in its time.
        const auto found = m_service.m_admissions.find(p_token);
        if (found == m_service.m_admissions.end() || found->second.IsForHost() != m_isHost ||
            !m_service.m_matches.contains(found->second.match->key))
            return m_socket.Close();

        const Admission admission = *m_service.TakeAdmission(p_token);
        m_match = admission.match;
        if (m_isHost)
            m_match->relay.AttachHost(m_socket);
        else
        {
            m_service.Arrived(admission);
            m_link = m_match->relay.AttachGuest(m_socket, admission.uid);
        }
    }

    MatchService& m_service;
    Socket& m_socket;
    bool m_isHost;
    std::shared_ptr<Match> m_match;
    int m_link = 0;
};

void MatchService::ServeRelay()
{
    const auto route = [this](bool p_isHost, double p_unitsPerSecond) {
        const auto accept = [=, this](Socket& p_socket) {
            auto connection = std::make_shared<Connection>(*this, p_socket, p_isHost);
            AfterAdmissionTime([waiting = std::weak_ptr(connection)] {
                if (const auto stillThere = waiting.lock())
                    stillThere->CloseUnlessAdmitted();
            });
            return connection;
        };
        return SocketRoute{.binary = true,
                           .maxMessageBytes = RelayFrame::HEADER_BYTES + RelayFrame::MAX_BODY_BYTES,
                           .unitsPerSecond = p_unitsPerSecond,
                           .accept = accept};
    };
    m_context.gateway.Route(cloud::RELAY_HOST_TARGET, route(true, m_context.settings.hostPacketsPerSecond));
    m_context.gateway.Route(cloud::RELAY_GUEST_TARGET, route(false, m_context.settings.guestPacketsPerSecond));
}

} // namespace tg::server
