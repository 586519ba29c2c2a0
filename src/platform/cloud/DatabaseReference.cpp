/*
 * Turns calls on queries, references and snapshots into work for `Database`, which they reach
 * through the handle they carry. Queries are plain values: each refining method answers a changed
 * copy, and reading or listening passes the whole query on. Writes go out through `Send` as a
 * method name, with the node's path among its arguments. A `Subscription` holds the number of a
 * listener and detaches it when it is destroyed or overwritten.
 */
#include "platform/cloud/DatabaseReference.h"

#include "platform/cloud/Database.h"
#include "platform/cloud/protocol/Convert.h"

#include <nlohmann/json.hpp>

namespace tg::cloud
{

Subscription::Subscription(Database& p_database, int p_listener) : m_database(p_database), m_listener(p_listener) {}

// Detaches the listener held so far, then takes over the other's number and leaves 0 behind, so
// that the other's destructor detaches nothing. The move constructor runs through here too, on
// fresh members with listener 0.
Subscription& Subscription::operator=(Subscription&& p_other) noexcept
{
    if (m_database && m_listener)
        m_database->Unlisten(m_listener);
    m_database = p_other.m_database;
    m_listener = std::exchange(p_other.m_listener, 0);
    return *this;
}

Subscription::~Subscription()
{
    if (m_database && m_listener)
        m_database->Unlisten(m_listener);
}

DatabaseQuery::DatabaseQuery(Ref<Database> p_database, std::string p_path)
    : m_database(std::move(p_database)), m_path(std::move(p_path))
{
}

DatabaseQuery DatabaseQuery::OrderByChild(std::string p_key) const
{
    DatabaseQuery ordered = *this;
    ordered.m_query.orderBy = std::move(p_key);
    return ordered;
}

DatabaseQuery DatabaseQuery::StartAt(double p_value) const
{
    DatabaseQuery bounded = *this;
    bounded.m_query.startAt = p_value;
    return bounded;
}

DatabaseQuery DatabaseQuery::EndAt(double p_value, std::optional<std::string> p_key) const
{
    DatabaseQuery bounded = *this;
    bounded.m_query.endAt = p_value;
    // Set even when no key is given, so a second `EndAt` also drops the key of the first.
    bounded.m_query.endKey = std::move(p_key);
    return bounded;
}

DatabaseQuery DatabaseQuery::LimitToFirst(std::size_t p_count) const
{
    DatabaseQuery limited = *this;
    limited.m_query.limit = p_count;
    return limited;
}

Task<DataSnapshot> DatabaseQuery::GetValue() const { return m_database->Get(*this); }

Subscription DatabaseQuery::Listen(ListenEvent p_event, SnapshotHandler p_handler) const
{
    return {*m_database, m_database->Listen(*this, p_event, std::move(p_handler))};
}

DatabaseReference DatabaseReference::Push() const { return Child(m_database->NewKey()); }

Task<> DatabaseReference::SetValue(const Json& p_value) const
{
    return m_database->Send(method::Set, {{"path", m_path}, {"value", p_value}});
}

// Removal is a write of null, the value that `Exists` takes for an absent node.
Task<> DatabaseReference::RemoveValue() const { return SetValue(nullptr); }

Task<> DatabaseReference::UpdateChildren(const Json& p_children) const
{
    return m_database->Send(method::Update, {{"path", m_path}, {"children", p_children}});
}

Task<DataSnapshot> DatabaseReference::RunTransaction(Transaction p_transaction) const
{
    return m_database->Transact(*this, std::move(p_transaction));
}

Task<> DatabaseReference::RemoveOnDisconnect() const
{
    return m_database->Send(method::OnDisconnect, {{"path", m_path}, {"remove", true}});
}

Task<> DatabaseReference::CancelOnDisconnect() const
{
    return m_database->Send(method::OnDisconnect, {{"path", m_path}, {"remove", false}});
}

// Copies of a snapshot share this one immutable value.
DataSnapshot::DataSnapshot(DatabaseReference p_reference, Json p_value, Query p_order)
    : m_reference(std::move(p_reference)), m_value(std::make_shared<Json>(std::move(p_value))),
      m_order(std::move(p_order))
{
}

bool DataSnapshot::Exists() const { return !m_value->is_null(); }
std::string DataSnapshot::Text() const { return AsText(*m_value); }
double DataSnapshot::Real() const { return AsReal(*m_value).value_or(0); }
std::int64_t DataSnapshot::Integer() const { return AsInteger(*m_value).value_or(0); }
bool DataSnapshot::Flag() const { return AsFlag(*m_value); }

// The order is not handed down, so the child's own children come in the default order.
DataSnapshot DataSnapshot::Child(std::string_view p_path) const
{
    return {m_reference.Child(p_path), ValueAt(*m_value, p_path)};
}

// Counts the members of an object only: a text, a number or an array gives 0.
std::size_t DataSnapshot::ChildrenCount() const { return m_value->is_object() ? m_value->size() : 0; }

std::vector<DataSnapshot> DataSnapshot::Children() const
{
    std::vector<DataSnapshot> children;
    for (const std::string& key : m_order.OrderedKeys(*m_value))
        children.push_back(Child(key));
    return children;
}

} // namespace tg::cloud
