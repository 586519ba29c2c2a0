#pragma once

#include "server/store/Sqlite.h"

#include <chrono>

namespace tg::server
{

struct Account
{
    std::string uid;
    /// In lower case. This and the hash are empty for an anonymous account.
    std::string email;
    std::string passwordHash;
    bool verified = false;
    bool administrator = false;
};

/// The numbers are stored.
enum class TokenKind
{
    Session = 1,
    Identity = 2,
    Verification = 3,
    Reset = 4,
    /// Proves that a device has signed in to the account before.
    Device = 5
};

/// Accounts, and the tokens issued for them, of which only fingerprints are kept.
class AccountStore
{
public:
    explicit AccountStore(Sqlite& p_database) : m_database(p_database) {}

    std::optional<Account> Find(const std::string& p_uid);
    std::optional<Account> FindByEmail(const std::string& p_email);

    /// These two throw `cloud::Code::EmailAlreadyInUse`. `p_origin` stands for the address that an anonymous account
    /// was made from.
    Account Create(const std::string& p_email, const std::string& p_passwordHash, const std::string& p_origin = {});
    /// The new address is unverified, and links mailed to the old one stop working.
    void SetEmail(const std::string& p_uid, const std::string& p_email);
    /// Ends the sessions, but for that one, and the links to reset it.
    void SetPassword(const std::string& p_uid, const std::string& p_passwordHash, const std::string& p_keptToken = {});
    void MarkVerified(const std::string& p_uid);
    void SetAdministrator(const std::string& p_uid, bool p_administrator);
    void Delete(const std::string& p_uid);

    /// The account is in use now.
    void MarkSeen(const std::string& p_uid);
    /// The anonymous accounts not seen since then, the longest unseen first, at most so many.
    std::vector<std::string> UnseenAnonymous(std::int64_t p_since, int p_count);
    /// The accounts that exist of those made from that origin, counted up to `p_most`.
    int CountFrom(const std::string& p_origin, int p_most);

    /// A token issued under a session ends with it.
    std::string Issue(TokenKind p_kind, const std::string& p_uid, std::chrono::seconds p_life,
                      const std::string& p_session = {});
    /// Keeps so many of the account's tokens of that kind, `p_token`, just issued, and the newest others, and revokes
    /// the rest with the tokens issued under them. Answers how many it revoked.
    int KeepNewest(const std::string& p_uid, TokenKind p_kind, int p_count, const std::string& p_token);
    /// The same for the tokens of that kind issued under one session.
    void KeepNewestOfSession(const std::string& p_session, TokenKind p_kind, int p_count, const std::string& p_token);
    /// None for a token that is unknown, expired, revoked or of another kind.
    std::optional<Account> Holder(TokenKind p_kind, const std::string& p_token);
    void Prolong(const std::string& p_token, std::chrono::seconds p_life);
    /// With the tokens issued under it.
    void Revoke(const std::string& p_token);
    /// Answers the accounts that lost a session.
    std::vector<std::string> DeleteExpiredTokens();

private:
    Sqlite& m_database;
};

} // namespace tg::server
