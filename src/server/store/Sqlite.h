#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tg::server
{

/// One connection to an SQLite file, for one thread. Every failure throws.
class Sqlite
{
public:
    struct Blob
    {
        std::string_view bytes;
    };

    /// A running statement; `Next` moves to its first row, and then on.
    class Rows
    {
    public:
        Rows(Sqlite& p_database, const char* p_sql);
        Rows(Rows&&) = default;
        ~Rows();

        bool Next();
        /// A text or a blob, valid until `Next`; empty for NULL.
        std::string_view View(int p_column) const;
        std::string Text(int p_column) const { return std::string(View(p_column)); }
        std::int64_t Integer(int p_column) const;

    private:
        friend class Sqlite;

        void Bind(std::int64_t p_value);
        void Bind(std::string_view p_value);
        void Bind(Blob p_value);

        Sqlite& m_database;
        const char* m_sql;
        std::shared_ptr<sqlite3_stmt> m_statement;
        int m_bound = 0;
    };

    explicit Sqlite(const std::filesystem::path& p_file);

    /// `p_sql` must be a literal: its prepared form is kept under its address.
    template <class... Values> Rows Query(const char* p_sql, const Values&... p_values)
    {
        Rows rows(*this, p_sql);
        (rows.Bind(p_values), ...);
        return rows;
    }

    /// Answers how many rows were changed.
    template <class... Values> int Execute(const char* p_sql, const Values&... p_values)
    {
        for (Rows rows = Query(p_sql, p_values...); rows.Next();)
            continue;
        return Changes();
    }

    void ExecuteScript(const std::string& p_sql);
    /// Commits what the function does, or nothing when it throws. Within another, it commits with the outermost.
    void Transact(const std::function<void()>& p_work);
    /// Runs the action once the outermost transaction has committed; never, if it rolls back. Outside one, at once.
    void AfterCommit(std::function<void()> p_action);
    /// Lets go of the pages that the connection keeps in memory. Any thread may call it.
    void ReleaseMemory();
    /// The steps of SQLite's machine that this connection's statements have taken, which measure what they read
    /// whatever the machine's speed.
    std::int64_t Steps() const { return m_steps; }

private:
    int Changes() const;
    int Check(int p_status) const;

    std::shared_ptr<sqlite3> m_connection;
    /// The statements that are not running.
    std::map<const char*, std::shared_ptr<sqlite3_stmt>> m_prepared;
    int m_depth = 0;
    std::int64_t m_steps = 0;
    std::vector<std::function<void()>> m_afterCommit;
};

} // namespace tg::server
