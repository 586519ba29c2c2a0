#pragma once

#include "platform/cloud/Link.h"
#include "platform/net/MatchMaker.h"
#include "platform/net/relay/RelayTransport.h"

namespace tg
{

/// The client of tollgard-server's match maker.
class RelayMatchMaker final : public MatchMaker, public Object
{
public:
    /// `p_accounts` is the connection on which the user is signed in; it serves for the match maker too when the
    /// address is the same. `p_host` may carry a port, which then wins over `p_port`.
    RelayMatchMaker(cloud::Link& p_accounts, const std::string& p_host, int p_port);

    void CreateMatch(const std::string& p_name, unsigned p_size, const std::string& p_password, int p_domain,
                     Answer<MatchInfo> p_answer) override;
    void JoinMatch(const MatchInfo& p_match, const std::string& p_password, Answer<MatchInfo> p_answer) override;
    void ListMatches(int p_page, int p_pageSize, const std::string& p_nameFilter, bool p_ignorePrivate, int p_domain,
                     Answer<std::vector<MatchInfoSnapshot>> p_answer) override;
    void MatchExists(const MatchInfo& p_match, Answer<bool> p_answer) override;
    void SetMatchListed(const MatchInfo& p_match, bool p_listed, Answer<> p_answer) override;
    void DestroyMatch(const MatchInfo& p_match, Answer<> p_answer) override;
    std::unique_ptr<Transport> OpenRelay(const MatchInfo& p_match) override;

    /// A request fails when it has had no answer for this long, by the machine's own clock.
    std::chrono::milliseconds m_patience = std::chrono::seconds(20);

private:
    using Clock = std::chrono::steady_clock;

    enum class Caller
    {
        Anybody,
        User
    };

    struct Pending
    {
        Clock::time_point deadline;
        std::function<void(const std::string& p_reason)> fail;
    };

    /// `p_read` makes the answer's result of the server's.
    template <class Result, class Read>
    void Request(Caller p_caller, const char* p_method, const cloud::Json& p_args, Read p_read,
                 Answer<Result> p_answer);
    void RequestAsHost(const char* p_method, const cloud::Json& p_args, Answer<> p_answer);
    void RequestAdmission(RelayTransport::Role p_role, const char* p_method, const cloud::Json& p_args,
                          Answer<MatchInfo> p_answer);
    /// Does nothing when the request has been answered.
    void Fail(int p_request, const std::string& p_reason);
    void Pump();

    cloud::Link& link() const { return m_ownLink ? *m_ownLink : m_accounts; }

    cloud::Link& m_accounts;
    std::shared_ptr<cloud::Link> m_ownLink;
    std::map<int, Pending> m_pending;
    int m_lastRequest = 0;
    /// The latest admission.
    RelayTransport::Role m_role = RelayTransport::Role::Guest;
    std::string m_token;
};

} // namespace tg
