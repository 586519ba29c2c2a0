#pragma once

#include "platform/cloud/Task.h"
#include "platform/cloud/protocol/Tree.h"

namespace tg::cloud
{

class Database;
class DatabaseReference;
class DataSnapshot;

enum class ListenEvent
{
    ValueChanged,
    ChildAdded,
    ChildChanged,
    ChildMoved,
    ChildRemoved
};

/// Gets the node for `ValueChanged`, and the child for the other events.
using SnapshotHandler = Delegate<const DataSnapshot&>;

/// Keeps a listener attached for as long as it lives.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    Subscription(Database& p_database, int p_listener);
    Subscription(Subscription&& p_other) noexcept { *this = std::move(p_other); }
    Subscription& operator=(Subscription&& p_other) noexcept;
    ~Subscription();

    explicit operator bool() const { return m_listener != 0; }

private:
    Ref<Database> m_database;
    int m_listener = 0;
};

/// A node, or a selection of its children.
class DatabaseQuery
{
public:
    DatabaseQuery(Ref<Database> p_database, std::string p_path);

    /// From the root.
    const std::string& Path() const { return m_path; }
    const Query& query() const { return m_query; }

    DatabaseQuery OrderByChild(std::string p_key) const;
    DatabaseQuery StartAt(double p_value) const;
    DatabaseQuery EndAt(double p_value, std::optional<std::string> p_key = {}) const;
    DatabaseQuery LimitToFirst(std::size_t p_count) const;

    Task<DataSnapshot> GetValue() const;
    /// The current value, or each present child, is reported first. The listener outlasts a lost connection.
    Subscription Listen(ListenEvent p_event, SnapshotHandler p_handler) const;

protected:
    Ref<Database> m_database;
    std::string m_path;

private:
    Query m_query;
};

/// Names a node, present or not. Requests on a path with an illegal key fail.
class DatabaseReference : public DatabaseQuery
{
public:
    /// Changes the value it is given, null for an absent node, or answers false to abort. May run several times.
    using Transaction = std::function<bool(Json& p_value)>;

    using DatabaseQuery::DatabaseQuery;

    std::string Key() const { return m_path.substr(m_path.rfind('/') + 1); }
    /// Pass text that a player typed through `EscapeKey`.
    DatabaseReference Child(std::string_view p_path) const { return {m_database, JoinPath(m_path, p_path)}; }
    /// A child with a new key, which sorts after those made earlier.
    DatabaseReference Push() const;

    Task<> SetValue(const Json& p_value) const;
    Task<> RemoveValue() const;
    /// Writes each member of the object at the path it names below this node: all of them, or none.
    Task<> UpdateChildren(const Json& p_children) const;
    /// Gives the committed value. Fails with `Code::Aborted` when the function gave up.
    Task<DataSnapshot> RunTransaction(Transaction p_transaction) const;

    /// The server removes the node when this connection ends or goes offline.
    Task<> RemoveOnDisconnect() const;
    Task<> CancelOnDisconnect() const;
};

/// A node as it was when it was read.
class DataSnapshot
{
public:
    DataSnapshot(DatabaseReference p_reference, Json p_value, Query p_order = {});

    const DatabaseReference& Reference() const { return m_reference; }
    std::string Key() const { return m_reference.Key(); }
    bool Exists() const;

    const Json& Value() const { return *m_value; }
    std::string RawJson() const { return Serialize(*m_value); }
    /// These convert what they can, and give empty, 0 or false for the rest.
    std::string Text() const;
    double Real() const;
    std::int64_t Integer() const;
    bool Flag() const;

    DataSnapshot Child(std::string_view p_path) const;
    bool HasChild(std::string_view p_path) const { return Child(p_path).Exists(); }
    std::size_t ChildrenCount() const;
    /// In the order of the query that read them, else of their keys.
    std::vector<DataSnapshot> Children() const;

private:
    DatabaseReference m_reference;
    std::shared_ptr<const Json> m_value;
    Query m_order;
};

} // namespace tg::cloud
