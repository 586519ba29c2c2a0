/*
 * Wraps one SQLite connection, its prepared statements and its transactions. A `Rows` takes its
 * statement out of the cache when made, and resets it and puts it back when destroyed, so a
 * statement is running just as long as its `Rows` lives. `Transact` nests by counting depth, and
 * actions given to `AfterCommit` collect in one list until the outermost level commits.
 */
#include "server/store/Sqlite.h"

#include <sqlite3.h>

namespace tg::server
{

Sqlite::Sqlite(const std::filesystem::path& p_file)
{
    constexpr int BUSY_MILLISECONDS = 10'000;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(p_file.c_str(), &connection);
    // Owned before the status is checked, because SQLite usually hands out a connection even when
    // opening fails, and that must be closed too.
    m_connection.reset(connection, sqlite3_close_v2);
    if (status != SQLITE_OK)
        throw std::runtime_error("Cannot open " + p_file.string() + ": " + sqlite3_errstr(status));
    sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
}

int Sqlite::Check(int p_status) const
{
    if (p_status != SQLITE_OK && p_status != SQLITE_ROW && p_status != SQLITE_DONE)
        throw std::runtime_error(std::string("Storage: ") + sqlite3_errmsg(m_connection.get()));
    return p_status;
}

void Sqlite::ReleaseMemory() { sqlite3_db_release_memory(m_connection.get()); }

// SQLite counts only INSERT, UPDATE and DELETE here; after another statement, such as BEGIN, the
// number is still that of an earlier one.
int Sqlite::Changes() const { return sqlite3_changes(m_connection.get()); }

void Sqlite::ExecuteScript(const std::string& p_sql)
{
    Check(sqlite3_exec(m_connection.get(), p_sql.c_str(), nullptr, nullptr, nullptr));
}

void Sqlite::Transact(const std::function<void()>& p_work)
{
    // Inside another transaction, a savepoint: the work is undone alone when it throws, and committed with the rest.
    const int depth = m_depth;
    const bool outermost = depth == 0;
    const std::size_t laterBefore = m_afterCommit.size();
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not halfway through the work.
    Execute(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT inner");
    try
    {
        ++m_depth;
        p_work();
        --m_depth;
        Execute(outermost ? "COMMIT" : "RELEASE inner");
    }
    catch (...)
    {
        // Right whether the work threw, one level deeper, or the commit did, after the count had
        // gone back.
        m_depth = depth;
        // Forgets only the actions added at this level: with 2 queued before and 1 since, the 2
        // stay.
        m_afterCommit.resize(laterBefore);
        // ROLLBACK TO leaves the savepoint in place, so it is released as well. The status is not
        // checked, so that the first exception is the one passed on.
        sqlite3_exec(m_connection.get(), outermost ? "ROLLBACK" : "ROLLBACK TO inner; RELEASE inner", nullptr, nullptr,
                     nullptr);
        throw;
    }
    if (outermost)
        for (const auto& action : std::exchange(m_afterCommit, {}))
            action();
}

void Sqlite::AfterCommit(std::function<void()> p_action)
{
    if (m_depth == 0)
        p_action();
    else
        m_afterCommit.push_back(std::move(p_action));
}

// Moving the statement out leaves an empty entry, so the same SQL used again while this one runs
// is prepared a second time.
Sqlite::Rows::Rows(Sqlite& p_database, const char* p_sql)
    : m_database(p_database), m_sql(p_sql), m_statement(std::move(p_database.m_prepared[p_sql]))
{
    if (m_statement)
        return;
    sqlite3_stmt* statement = nullptr;
    m_database.Check(sqlite3_prepare_v2(m_database.m_connection.get(), p_sql, -1, &statement, nullptr));
    m_statement.reset(statement, sqlite3_finalize);
}

Sqlite::Rows::~Rows()
{
    if (!m_statement)
        return;
    // The last argument sets SQLite's counter back to zero, so that a reused statement adds only
    // its new steps.
    m_database.m_steps += sqlite3_stmt_status(m_statement.get(), SQLITE_STMTSTATUS_VM_STEP, 1);
    sqlite3_reset(m_statement.get());
    m_database.m_prepared[m_sql] = std::move(m_statement);
}

bool Sqlite::Rows::Next() { return m_database.Check(sqlite3_step(m_statement.get())) == SQLITE_ROW; }

std::string_view Sqlite::Rows::View(int p_column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), p_column));
    return bytes ? std::string_view(bytes, sqlite3_column_bytes(m_statement.get(), p_column)) : "";
}

std::int64_t Sqlite::Rows::Integer(int p_column) const { return sqlite3_column_int64(m_statement.get(), p_column); }

void Sqlite::Rows::Bind(std::int64_t p_value)
{
    m_database.Check(sqlite3_bind_int64(m_statement.get(), ++m_bound, p_value));
}

void Sqlite::Rows::Bind(std::string_view p_value)
{
    // A null pointer would bind NULL, so an empty view, whose data may be null, gets another
    // pointer. SQLite copies the bytes, as the caller's temporaries can be gone before the first
    // `Next`.
    m_database.Check(sqlite3_bind_text64(m_statement.get(), ++m_bound, p_value.empty() ? "" : p_value.data(),
                                         p_value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Sqlite::Rows::Bind(Blob p_value)
{
    m_database.Check(sqlite3_bind_blob64(m_statement.get(), ++m_bound,
                                         p_value.bytes.empty() ? "" : p_value.bytes.data(), p_value.bytes.size(),
                                         SQLITE_TRANSIENT));
}

} // namespace tg::server
