#pragma once

#include "server/Context.h"
#include "server/accounts/Mailer.h"
#include "server/support/Backoff.h"
#include "server/support/RateLimiter.h"

#include <span>

namespace tg::server
{

/// Accounts and sessions, the mails about them, and the pages that those link to.
class AccountService
{
public:
    static constexpr std::size_t MIN_PASSWORD_LENGTH = 6;

    /// `p_site` is what the links in mails begin with.
    AccountService(const Context& p_context, std::string p_site);

    /// As an account goes, with its uid, in the transaction that deletes it.
    void WhenDeleted(std::function<void(const std::string&)> p_action) { m_deleted.push_back(std::move(p_action)); }

private:
    struct Session
    {
        Peer* peer = nullptr;
        std::string token;
        /// Until then the password has just been checked again, which allows one change of it or of the address.
        Backoff::Clock::time_point confirmedUntil;
        /// The identity token last given to the connection, and when it ends, in milliseconds since 1970.
        std::string identity;
        std::int64_t identityExpires = 0;
    };

    using Respond = std::function<void(HttpResponse)>;
    /// The counters that slow one try down, each with its key.
    using Tries = std::vector<std::pair<Backoff*, std::string>>;

    void Create(const Reply& p_reply, const Json& p_args);
    Json CreateAnonymous(Peer& p_peer, const Json&);
    void SignIn(const Reply& p_reply, const Json& p_args);
    Json Resume(Peer& p_peer, const Json& p_args);
    Json SignOut(Peer&, const Json& p_args);
    Json GetUser(Peer& p_peer, const Json&);
    Json GetIdToken(Peer& p_peer, const Json&);
    void Reauthenticate(const Reply& p_reply, const Json& p_args);
    void SetPassword(const Reply& p_reply, const Json& p_args);
    void SetEmail(const Reply& p_reply, const Json& p_args);
    Json Delete(Peer& p_peer, const Json&);
    /// The account and everything it owns, in one transaction; its connections are signed out.
    void Erase(const std::string& p_uid);
    /// The anonymous accounts that have been idle too long, each as `auth.delete` would, a slice at a time.
    void EraseIdleAnonymous();
    void SendVerification(const Reply& p_reply, const Json&);
    void SendReset(const Reply& p_reply, const Json& p_args);

    void ServePages();
    HttpResponse VerificationPage(const HttpRequest& p_request);
    void ResetPage(const HttpRequest& p_request, const Respond& p_respond);
    HttpResponse IdentityPage(const HttpRequest& p_request);

    static bool IsStrongEnough(const std::string& p_password);
    Account AccountOf(const Peer& p_peer);
    Session& SessionOf(const Peer& p_peer);
    /// With a device ticket for an account that has a password: `p_ticket` again if the device gave a good one.
    Json OpenSession(const Account& p_account, const std::string& p_ticket = {});
    bool TakeConfirmation(Session& p_session);
    /// Signs out the account's connections whose token is no longer good.
    void EnforceRevocations(const std::string& p_uid);
    void Hash(Hashers::Place p_place, std::optional<Reply> p_payer, std::string p_password,
              std::function<void(std::shared_future<std::string>)> p_then);
    /// `p_then` is also given the device ticket that came with the password, if it is the account's.
    void CheckPassword(const Reply& p_reply, const Json& p_args,
                       std::function<Json(const Account&, const std::string&)> p_then);
    /// A try with a password for the account, or with an address that may be another's, from that address. Tries from
    /// familiar addresses do not count for the account as a whole, unless `p_fromAnywhere`.
    Tries TriesOf(const std::string& p_address, const std::optional<Account>& p_account, bool p_fromAnywhere = false);
    /// Throws `Code::TooManyRequests` while any counter must wait, else counts the try as failed until it succeeds.
    void Begin(const Tries& p_tries);
    void Succeed(const Tries& p_tries);
    void NoteHome(const std::string& p_uid, const std::string& p_address);
    void MailLink(const Reply& p_reply, const Account& p_account, TokenKind p_kind);
    /// Off the network thread; `p_then` runs back on it.
    void Deliver(const Mail& p_mail, std::function<void(const std::shared_future<Json>&)> p_then);

    const Context& m_context;
    AccountStore& m_accounts;
    std::string m_site;
    std::map<std::int64_t, Session> m_sessions;
    Backoff m_failuresPerAccount;
    Backoff m_failuresPerAddress;
    Backoff m_failuresFromAnywhere;
    /// By device ticket: a device that has signed in before is slowed by its own failures only.
    Backoff m_failuresPerDevice;
    /// An address that an account has lately signed in from, by their hashes.
    struct Home
    {
        std::size_t account = 0;
        std::size_t address = 0;
    };
    /// An account keeps this many homes at most.
    static constexpr std::size_t HOMES_KEPT = 8;
    /// The account's homes, the latest last.
    std::span<Home> HomesOf(std::size_t p_account);
    /// By the account, in its order, one pair for each home, as most accounts have one or two. Tries from an account's
    /// homes are not slowed by what other addresses do, so that the owner is not shut out by someone else's guesses.
    /// They are made while players crowd the server and outlive them: in one block, rather than strewn among what the
    /// players held, they let the allocator give that back once the players have gone.
    std::vector<Home> m_homes;
    std::vector<std::function<void(const std::string&)>> m_deleted;
    /// The next slice of idle accounts to delete is on its way.
    bool m_moreToErase = false;
    RateLimiter m_newAccounts;
    RateLimiter m_mails;
    Workers m_postmen;
};

} // namespace tg::server
