#pragma once

#include "server/Context.h"
#include "server/support/RateLimiter.h"

namespace tg::server
{

/// Accounts and sessions, the mails about them, and the pages that those link to.
class AccountService
{
public:
    static constexpr std::size_t MIN_PASSWORD_LENGTH = 6;

    /// `p_site` is what the links in mails begin with.
    AccountService(const Context& p_context, std::string p_site);

private:
    struct Session
    {
        Peer* peer = nullptr;
        std::string token;
        /// The password has just been checked again, which allows one change of it.
        bool confirmed = false;
    };

    using Respond = std::function<void(HttpResponse)>;

    void Create(const Reply& p_reply, const Json& p_args);
    Json CreateAnonymous(Peer& p_peer, const Json&);
    void SignIn(const Reply& p_reply, const Json& p_args);
    Json Resume(Peer& p_peer, const Json& p_args);
    Json SignOut(Peer&, const Json& p_args);
    Json GetUser(Peer& p_peer, const Json&);
    Json GetIdToken(Peer& p_peer, const Json&);
    void Reauthenticate(const Reply& p_reply, const Json& p_args);
    void SetPassword(const Reply& p_reply, const Json& p_args);
    Json SetEmail(Peer& p_peer, const Json& p_args);
    Json Delete(Peer& p_peer, const Json&);
    void SendVerification(const Reply& p_reply, const Json&);
    void SendReset(const Reply& p_reply, const Json& p_args);

    void ServePages();
    HttpResponse VerificationPage(const HttpRequest& p_request);
    void ResetPage(const HttpRequest& p_request, const Respond& p_respond);
    HttpResponse IdentityPage(const HttpRequest& p_request);

    static bool IsStrongEnough(const std::string& p_password);
    Account AccountOf(const Peer& p_peer);
    Session& SessionOf(const Peer& p_peer);
    Json OpenSession(const Account& p_account);
    /// Signs out the account's connections whose token is no longer good.
    void EnforceRevocations(const std::string& p_uid);
    void Hash(std::string p_password, std::function<void(std::shared_future<std::string>)> p_then);
    void CheckPassword(const Reply& p_reply, const Json& p_args, std::function<Json(const Account&)> p_then);
    void MailLink(const Reply& p_reply, const Account& p_account, TokenKind p_kind);

    const Context& m_context;
    AccountStore& m_accounts;
    std::string m_site;
    std::map<std::int64_t, Session> m_sessions;
    RateLimiter m_failuresPerAccount;
    RateLimiter m_failuresPerAddress;
    RateLimiter m_newAccounts;
    RateLimiter m_mails;
    Workers m_postmen;
};

} // namespace tg::server
