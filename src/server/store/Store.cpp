#include "server/store/Store.h"

namespace tg::server
{
namespace
{

/// A file's `user_version` is how many of these it has been through. Add to the list; never edit what is in it.
constexpr std::array MIGRATIONS = {
    R"(
    CREATE TABLE accounts (
        uid TEXT PRIMARY KEY, email TEXT UNIQUE, password_hash TEXT NOT NULL, created INTEGER NOT NULL,
        verified INTEGER NOT NULL DEFAULT 0, administrator INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
    CREATE TABLE tokens (
        fingerprint TEXT PRIMARY KEY, kind INTEGER NOT NULL, uid TEXT NOT NULL, expires INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX tokens_by_uid ON tokens (uid);
    CREATE INDEX tokens_by_expiry ON tokens (expires);

    CREATE TABLE leaves (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE removals (
        peer INTEGER NOT NULL, path TEXT NOT NULL, uid TEXT NOT NULL, PRIMARY KEY (peer, path)) WITHOUT ROWID;

    CREATE TABLE files (path TEXT PRIMARY KEY, md5 TEXT NOT NULL, data BLOB NOT NULL);
    CREATE TABLE config (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE events (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL);
    CREATE TABLE pushes (id INTEGER PRIMARY KEY, topic TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL);
    )",
    // The fingerprint of the session that a token was issued under, if any.
    R"(
    ALTER TABLE tokens ADD COLUMN session TEXT;
    CREATE INDEX tokens_by_session ON tokens (session) WHERE session IS NOT NULL;
    )",
    // When each account last signed in, and the fingerprint of the address that an anonymous one was made from. The
    // accounts made before count as signed in at the upgrade, so that none is taken for idle by it.
    R"(
    ALTER TABLE accounts ADD COLUMN seen INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN origin TEXT;
    UPDATE accounts SET seen = CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER);
    CREATE INDEX anonymous_by_seen ON accounts (seen) WHERE email IS NULL;
    CREATE INDEX accounts_by_origin ON accounts (origin) WHERE origin IS NOT NULL;
    )",
};

std::size_t Version(Sqlite& p_database)
{
    auto row = p_database.Query("PRAGMA user_version");
    return row.Next() ? row.Integer(0) : 0;
}

} // namespace

Store::Store(const std::filesystem::path& p_dataFolder) : file(p_dataFolder / "tollgard.db")
{
    // A commit outlives the process however it ends. A power cut can lose the latest ones, but damages nothing.
    database.ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    database.Transact([&] {
        const std::size_t version = Version(database);
        if (version > MIGRATIONS.size())
            throw std::runtime_error("The data folder belongs to a newer server");
        for (std::size_t next = version; next < MIGRATIONS.size(); ++next)
            database.ExecuteScript(MIGRATIONS[next] + ("PRAGMA user_version = " + std::to_string(next + 1)));
        tree.AddIndexes();
    });
}

} // namespace tg::server
