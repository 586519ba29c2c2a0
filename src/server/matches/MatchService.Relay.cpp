#include "server/matches/MatchService.h"

#include "server/support/Allowances.h"
#include "server/support/Time.h"

namespace tg::server
{
namespace
{

/// As long as an address or an account may save up what it may spend on relayed frames.
constexpr double SAVED_SECONDS = 10;

/// What the relay's links of each address, and of each account, may together cost the network thread, which
/// answers everyone: one link's own allowance does not stop an address that opens many.
struct RelayAllowances
{
    explicit RelayAllowances(const Settings& p_settings)
        : byAddress(p_settings.relayPerAddress, SAVED_SECONDS), byAccount(p_settings.relayPerAccount, SAVED_SECONDS)
    {
    }

    bool HaveCredit(const std::string& p_address, const std::string& p_uid)
    {
        return byAddress.HasCredit(p_address) && (p_uid.empty() || byAccount.HasCredit(p_uid));
    }

    void Spend(const std::string& p_address, const std::string& p_uid, double p_units)
    {
        byAddress.Spend(p_address, p_units);
        if (!p_uid.empty())
            byAccount.Spend(p_uid, p_units);
    }

    Allowances byAddress;
    Allowances byAccount;
};

} // namespace

using cloud::RelayFrame;

/// A host's or a guest's socket. It belongs to no match until it has shown the token of an admission.
class MatchService::Connection final : public SocketHandler
{
public:
    Connection(MatchService& p_service, Socket& p_socket, bool p_isHost, std::shared_ptr<RelayAllowances> p_allowances)
        : m_service(p_service), m_socket(p_socket), m_isHost(p_isHost), m_allowances(std::move(p_allowances))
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
        // A link that speaks once its address or its account has spent all it may is closed, without a word: it is
        // that peer's doing, and the others of the match hear of it as of any link that goes.
        if (!m_allowances->HaveCredit(m_socket.Address(), m_uid))
            return m_socket.Close();
        const double workBefore = WorkMilliseconds();
        Relay(p_message);
        m_allowances->Spend(m_socket.Address(), m_uid,
                            1 + p_message.size() / 1024.0 + (WorkMilliseconds() - workBefore) * NETWORK_MILLISECOND);
    }

    void Relay(std::string_view p_message)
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
        m_uid = admission.uid;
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
    std::shared_ptr<RelayAllowances> m_allowances;
    std::shared_ptr<Match> m_match;
    /// Once admitted.
    std::string m_uid;
    int m_link = 0;
};

void MatchService::ServeRelay()
{
    const auto allowances = std::make_shared<RelayAllowances>(m_context.settings);
    m_context.gateway.Every(std::chrono::seconds(10), [allowances] {
        allowances->byAddress.Sweep();
        allowances->byAccount.Sweep();
    });
    const auto route = [this, allowances](bool p_isHost, double p_unitsPerSecond) {
        const auto accept = [=, this](Socket& p_socket) {
            auto connection = std::make_shared<Connection>(*this, p_socket, p_isHost, allowances);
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
