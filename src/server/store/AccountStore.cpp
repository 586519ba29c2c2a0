/*
 * Reads and writes accounts and their tokens through SQL. A token leaves here in clear once, from
 * Issue; the table holds its fingerprint, and every later lookup hashes the token again to find
 * the row. A token issued under a session also stores that session's fingerprint, by which Revoke
 * and KeepNewest find the dependants. Changes that must hold together, such as a new password and
 * the end of old sessions, share one transaction.
 */
#include "server/store/AccountStore.h"

#include "platform/cloud/protocol/Error.h"
#include "server/support/Secrets.h"
#include "server/support/Time.h"

namespace tg::server
{
namespace
{

// Reads columns by position, so their order must match the SELECT in Find.
std::optional<Account> ReadAccount(Sqlite::Rows p_row)
{
    if (!p_row.Next())
        return std::nullopt;
    return Account{p_row.Text(0), p_row.Text(1), p_row.Text(2), p_row.Integer(3) != 0, p_row.Integer(4) != 0};
}

// Takes the result of an OR IGNORE statement, with which SQLite skips a row that would break a
// uniqueness rule instead of failing.
void RequireFreeEmail(bool p_free)
{
    if (!p_free)
        throw cloud::Error(cloud::Code::EmailAlreadyInUse, "This address already has an account");
}

// Adds milliseconds, to which a life given in seconds converts by itself: 60 seconds add 60000.
std::int64_t Expiry(std::chrono::milliseconds p_life) { return Now() + p_life.count(); }

} // namespace

std::optional<Account> AccountStore::Find(const std::string& p_uid)
{
    return ReadAccount(m_database.Query(
        "SELECT uid, email, password_hash, verified, administrator FROM accounts WHERE uid = ?", p_uid));
}

std::optional<Account> AccountStore::FindByEmail(const std::string& p_email)
{
    // Addresses are stored through the same lower(), so both sides fold alike. An anonymous
    // account has NULL here, which equals nothing and is not found.
    auto row = m_database.Query("SELECT uid FROM accounts WHERE email = lower(?)", p_email);
    return row.Next() ? Find(row.Text(0)) : std::nullopt;
}

Account AccountStore::Create(const std::string& p_email, const std::string& p_passwordHash, const std::string& p_origin)
{
    const std::string uid = RandomHex(12);
    const std::int64_t now = Now();
    // An anonymous account's address is stored as NULL, because a unique column in SQLite accepts
    // many NULLs but only one empty text. UnseenAnonymous relies on that NULL.
    RequireFreeEmail(m_database.Execute("INSERT OR IGNORE INTO accounts (uid, email, password_hash, created, seen, "
                                        "origin) VALUES (?, nullif(lower(?), ''), ?, ?, ?, nullif(?, ''))",
                                        uid, p_email, p_passwordHash, now, now, p_origin));
    // Read back so that the caller gets the address as stored and the columns the INSERT left to
    // their defaults.
    return *Find(uid);
}

void AccountStore::SetEmail(const std::string& p_uid, const std::string& p_email)
{
    m_database.Transact([&] {
        // SQLite works out all the new values from the old row, so `email` in the first expression
        // is still the former address. Setting the same address again, even in other capitals,
        // keeps `verified`. IS rather than = gives 0, not NULL, when there was no address.
        RequireFreeEmail(m_database.Execute("UPDATE OR IGNORE accounts SET verified = verified AND email IS lower(?1), "
                                            "email = lower(?1) WHERE uid = ?2",
                                            p_email, p_uid));
        m_database.Execute("DELETE FROM tokens WHERE uid = ? AND kind IN (?, ?)", p_uid,
                           static_cast<int>(TokenKind::Verification), static_cast<int>(TokenKind::Reset));
    });
}

void AccountStore::SetPassword(const std::string& p_uid, const std::string& p_passwordHash,
                               const std::string& p_keptToken)
{
    m_database.Transact([&] {
        m_database.Execute("UPDATE accounts SET password_hash = ? WHERE uid = ?", p_passwordHash, p_uid);
        // Verification tokens stay, since they concern the address and not the password. Other
        // kinds go, devices included, and so do tokens issued under the kept session, because only
        // its own fingerprint is spared.
        m_database.Execute("DELETE FROM tokens WHERE uid = ? AND fingerprint != ? AND kind != ?", p_uid,
                           Fingerprint(p_keptToken), static_cast<int>(TokenKind::Verification));
    });
}

void AccountStore::MarkVerified(const std::string& p_uid)
{
    m_database.Execute("UPDATE accounts SET verified = 1 WHERE uid = ?", p_uid);
}

void AccountStore::SetAdministrator(const std::string& p_uid, bool p_administrator)
{
    m_database.Execute("UPDATE accounts SET administrator = ? WHERE uid = ?", p_administrator, p_uid);
}

void AccountStore::Delete(const std::string& p_uid)
{
    m_database.Transact([&] {
        m_database.Execute("DELETE FROM tokens WHERE uid = ?", p_uid);
        m_database.Execute("DELETE FROM accounts WHERE uid = ?", p_uid);
    });
}

void AccountStore::MarkSeen(const std::string& p_uid)
{
    m_database.Execute("UPDATE accounts SET seen = ? WHERE uid = ?", Now(), p_uid);
}

std::vector<std::string> AccountStore::UnseenAnonymous(std::int64_t p_since, int p_count)
{
    std::vector<std::string> uids;
    for (auto row = m_database.Query("SELECT uid FROM accounts WHERE email IS NULL AND seen < ? ORDER BY seen LIMIT ?",
                                     p_since, p_count);
         row.Next();)
        uids.push_back(row.Text(0));
    return uids;
}

int AccountStore::CountFrom(const std::string& p_origin, int p_most)
{
    // The inner LIMIT stops the search early: with p_most 3, an origin with 500 accounts answers
    // 3.
    auto row =
        m_database.Query("SELECT count(*) FROM (SELECT 1 FROM accounts WHERE origin = ? LIMIT ?)", p_origin, p_most);
    return row.Next() ? int(row.Integer(0)) : 0;
}

std::string AccountStore::Issue(TokenKind p_kind, const std::string& p_uid, std::chrono::seconds p_life,
                                const std::string& p_session)
{
    // The caller must pass this on, as it cannot be read back from the table.
    std::string token = NewToken();
    m_database.Execute(
        "INSERT INTO tokens (fingerprint, kind, uid, expires, session) VALUES (?, ?, ?, ?, nullif(?, ''))",
        Fingerprint(token), static_cast<int>(p_kind), p_uid, Expiry(p_life),
        p_session.empty() ? std::string() : Fingerprint(p_session));
    return token;
}

// Tokens issued within the same millisecond end at the same time, so the one just issued is named: it must stay.

int AccountStore::KeepNewest(const std::string& p_uid, TokenKind p_kind, int p_count, const std::string& p_token)
{
    std::vector<std::string> revoked;
    m_database.Transact([&] {
        // Keeps p_token and the p_count - 1 others that expire last: with p_count 3 and four
        // others, two of those go. Newest means latest expiry, so Prolong moves a token up.
        // p_count must be at least 1, because 0 makes the limit -1, which SQLite takes as no
        // limit, and nothing would be revoked.
        for (auto row = m_database.Query("DELETE FROM tokens WHERE uid = ?1 AND kind = ?2 AND fingerprint != ?4 AND "
                                         "fingerprint NOT IN (SELECT fingerprint FROM tokens WHERE uid = ?1 AND "
                                         "kind = ?2 AND fingerprint != ?4 ORDER BY expires DESC LIMIT ?3 - 1) "
                                         "RETURNING fingerprint",
                                         p_uid, static_cast<int>(p_kind), p_count, Fingerprint(p_token));
             row.Next();)
            revoked.push_back(row.Text(0));
        // Runs once the first statement has been read to its end. These dependants are not in the
        // returned count.
        for (const std::string& fingerprint : revoked)
            m_database.Execute("DELETE FROM tokens WHERE session = ?", fingerprint);
    });
    return int(revoked.size());
}

void AccountStore::KeepNewestOfSession(const std::string& p_session, TokenKind p_kind, int p_count,
                                       const std::string& p_token)
{
    // Works like KeepNewest, with the same lower bound on p_count, but does not look for tokens
    // issued under the ones it deletes.
    m_database.Execute("DELETE FROM tokens WHERE session = ?1 AND kind = ?2 AND fingerprint != ?4 AND fingerprint NOT "
                       "IN (SELECT fingerprint FROM tokens WHERE session = ?1 AND kind = ?2 AND fingerprint != ?4 "
                       "ORDER BY expires DESC LIMIT ?3 - 1)",
                       Fingerprint(p_session), static_cast<int>(p_kind), p_count, Fingerprint(p_token));
}

std::optional<Account> AccountStore::Holder(TokenKind p_kind, const std::string& p_token)
{
    // The exact opposite of the test in DeleteExpiredTokens: a token that expires at 1000 is
    // refused at 1000, whether or not it has been deleted yet.
    auto row = m_database.Query("SELECT uid FROM tokens WHERE fingerprint = ? AND kind = ? AND expires > ?",
                                Fingerprint(p_token), static_cast<int>(p_kind), Now());
    return row.Next() ? Find(row.Text(0)) : std::nullopt;
}

void AccountStore::Prolong(const std::string& p_token, std::chrono::seconds p_life)
{
    // The life counts from now and is not added to what was left, so a short one can bring the end
    // forward.
    m_database.Execute("UPDATE tokens SET expires = ? WHERE fingerprint = ?", Expiry(p_life), Fingerprint(p_token));
}

void AccountStore::Revoke(const std::string& p_token)
{
    m_database.Execute("DELETE FROM tokens WHERE fingerprint = ?1 OR session = ?1", Fingerprint(p_token));
}

std::vector<std::string> AccountStore::DeleteExpiredTokens()
{
    std::vector<std::string> uids;
    // An account appears once for each session it lost, so the list may hold duplicates.
    for (auto row = m_database.Query("DELETE FROM tokens WHERE expires <= ? RETURNING uid, kind", Now()); row.Next();)
        if (row.Integer(1) == static_cast<int>(TokenKind::Session))
            uids.push_back(row.Text(0));
    return uids;
}

} // namespace tg::server
