/*
 * Queues reads, writes, transactions and listeners, starts them in the order they were made, and
 * turns the server's answers and notices into tasks and handler calls. `StartWaiting` empties the
 * queue while the database is online and no transaction is running, without waiting for answers.
 * Listeners move between waiting, subscribed and dormant as the connection comes and goes, and
 * each holds its last value, from which child events are worked out. `Pump` drives the rest:
 * failing the queue while offline, the two nodes answered locally, and delayed retries.
 */
#include "platform/cloud/Database.h"

#include "platform/engine/core/Diagnostics.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace tg::cloud
{
namespace
{

constexpr int TRANSACTION_TRIES = 50;
/// A read that the server refuses as one too many at once, or past what this address and account may ask, is asked
/// again on the same connection: a new one would not change the verdict, and the reads ahead of it end within
/// milliseconds. The waits, in seconds, double from the first, each spread at random over its second half.
constexpr int READ_TRIES = 6;
constexpr double FIRST_READ_WAIT = 0.1;
/// How far, in milliseconds, the local clock may drift from the server's before the offset is reported again.
constexpr double OFFSET_TOLERANCE = 2;

// `ReportOwnNodes` gives these two their values from local knowledge, so they are not subscribed
// to on the server and are let past the path check.
bool IsOwnNode(std::string_view p_path)
{
    return p_path == Database::CONNECTED_PATH || p_path == Database::TIME_OFFSET_PATH;
}

Json Arguments(const DatabaseQuery& p_query) { return {{"path", p_query.Path()}, {"query", p_query.query().ToJson()}}; }

/// The children that an event concerns when a node goes from one value to another.
std::vector<std::string> ConcernedKeys(ListenEvent p_event, const Query& p_order, const Json& p_old, const Json& p_new)
{
    const auto select = [&](const Json& p_node, const auto& p_keep) {
        std::vector<std::string> keys = p_order.OrderedKeys(p_node);
        std::erase_if(keys, std::not_fn(p_keep));
        return keys;
    };
    // `contains` is false on a null value, so a node's first value counts all its children as
    // added.
    const auto stays = [&](const std::string& p_key) { return p_old.contains(p_key) && p_new.contains(p_key); };
    const auto changes = [&](const std::string& p_key) { return stays(p_key) && p_old[p_key] != p_new[p_key]; };

    switch (p_event)
    {
    case ListenEvent::ChildAdded: return select(p_new, std::not_fn(stays));
    case ListenEvent::ChildRemoved: return select(p_old, std::not_fn(stays));
    case ListenEvent::ChildChanged: return select(p_new, changes);
    default: break;
    }
    // Moves are judged by place among the children that stay. With a=1, b=2, c=3 ordered by value,
    // a=4 turns a, b, c into b, c, a: each place differs, but only a has changed, so only a has
    // moved.
    const auto before = select(p_old, stays);
    const auto after = select(p_new, stays);
    std::vector<std::string> moved;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i] && changes(after[i]))
            moved.push_back(after[i]);
    return moved;
}

} // namespace

struct Database::Listener
{
    enum class State
    {
        /// Behind earlier operations, whose writes it must see.
        Waiting,
        Subscribed,
        /// Until the next connection, or the next return online.
        Dormant
    };

    DatabaseQuery query;
    ListenEvent event;
    SnapshotHandler handler;
    State state = State::Waiting;
    Json value;
    /// The next value is reported even if it is the same: writes may have been lost since the last.
    bool mustReport = true;
};

Database::Database(Link& p_link, const Clock& p_clock) : m_link(p_link), m_clock(p_clock)
{
    m_link.OnOpening.Add(this, &Database::Resubscribe);
    m_link.OnClosed.Add(this, &Database::HandleClosed);
    m_link.OnNotice(notice::Changed).Add(this, &Database::HandleChange);
}

// A handler that is destroyed with it may hold a subscription.
Database::~Database() { Expire(); }

DatabaseReference Database::GetReference(std::string_view p_path)
{
    if (p_path.starts_with('/'))
        p_path.remove_prefix(1);
    if (!IsValidPath(p_path) && !IsOwnNode(p_path))
        throw Error(Code::InvalidPath, "Illegal path '" + std::string(p_path) + "'");
    return {this, std::string(p_path)};
}

void Database::GoOffline()
{
    if (!std::exchange(m_online, false))
        return;
    bool known = m_link.IsConnected();
    for (const auto& [id, listener] : m_listeners)
    {
        if (listener->state != Listener::State::Subscribed)
            continue;
        // `mustReport` is left as it is, unlike in `HandleClosed`, so going offline does not by
        // itself cause an unchanged value to be reported again on return.
        listener->state = Listener::State::Dormant;
        known = true;
    }
    if (known)
        m_link.Call(method::Disconnect);
}

void Database::GoOnline()
{
    // Set first, because both calls do nothing while offline.
    m_online = true;
    Resubscribe();
    StartWaiting();
}

// `App::Pump` calls this on both sides of the link's own pump. Operations queued while offline
// fail here and not in the call that made them, so a caller holds its task first. The queue is
// emptied beforehand: what a handler enqueues meanwhile waits for a later pump.
void Database::Pump()
{
    // One of the posted actions may be about to bring it online.
    if (!m_online && !m_link.HasPostedActions())
        for (const Operation& operation : std::exchange(m_waiting, {}))
            Diagnostics::Guard([&] { operation.fail({Code::Offline, "The database is offline"}); });
    ReportOwnNodes();
    const double now = m_clock.Seconds();
    const auto nowByMachine = std::chrono::steady_clock::now();
    // Either clock will do, so a retry still comes if `m_clock` stands still.
    const auto due = [&](const Later& p_later) { return now >= p_later.due || nowByMachine >= p_later.dueByMachine; };
    if (std::ranges::none_of(m_later, due))
        return;
    std::vector<Later> ready;
    // Due actions leave the list before any runs, since an action may add to it.
    std::erase_if(m_later, [&](Later& p_later) { return due(p_later) && (ready.push_back(std::move(p_later)), true); });
    for (const Later& later : ready)
        Diagnostics::Guard(later.action);
}

// Operations

template <class T> Task<T> Database::Enqueue(std::function<void(Task<T>)> p_start)
{
    Task<T> task;
    m_waiting.push_back({[=] { p_start(task); }, [=](const Error& p_error) { task.Fail(p_error); }});
    StartWaiting();
    return task;
}

void Database::StartWaiting()
{
    // The conditions are checked before each start, since the operation just started may be a
    // transaction, which holds back the rest. It is off the queue by then, so a nested call cannot
    // start it twice.
    while (m_online && !m_inTransaction && !m_waiting.empty())
    {
        const Operation next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next.start();
    }
}

Task<> Database::Send(const char* p_method, Json p_args)
{
    return Enqueue<std::monostate>([this, p_method, args = std::move(p_args)](Task<> p_task) {
        m_link.Call(p_task, p_method, args, [](const Json&) { return std::monostate(); });
    });
}

Task<DataSnapshot> Database::Get(const DatabaseQuery& p_query)
{
    return Enqueue<DataSnapshot>([this, p_query](Task<DataSnapshot> p_task) {
        Read(Arguments(p_query)).Then(this, [this, p_query, p_task](const Task<Json>& p_read) {
            if (p_read.error())
                return p_task.Fail(*p_read.error());
            p_task.Complete(DataSnapshot({this, p_query.Path()}, p_read.Result(), p_query.query()));
        });
    });
}

Task<Json> Database::Read(const Json& p_args)
{
    const Task<Json> task;
    TryRead(task, p_args, 1);
    return task;
}

void Database::TryRead(Task<Json> p_task, const Json& p_args, int p_try)
{
    const auto read = m_link.Call(method::Get, p_args, [](const Json& p_value) { return p_value; });
    read.Then(this, [=, this](const Task<Json>& p_read) {
        if (p_read.Succeeded())
            return p_task.Complete(p_read.Result());
        if (!p_read.FailedWith(Code::TooManyRequests) || p_try == READ_TRIES)
            return p_task.Fail(*p_read.error());
        // For try 3 this is 0.1 × 4 = 0.4 seconds, times 50 to 100 hundredths: 0.2 to 0.4. The
        // five waits before the sixth try add up to 3.1 seconds at most.
        const double wait = FIRST_READ_WAIT * (1 << (p_try - 1)) * (50 + randombytes_uniform(51)) / 100;
        const auto byMachine =
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(wait));
        m_later.push_back({m_clock.Seconds() + wait, std::chrono::steady_clock::now() + byMachine, [=, this] {
                               if (!m_online)
                                   return p_task.Fail({Code::Offline, "The database is offline"});
                               TryRead(p_task, p_args, p_try + 1);
                           }});
    });
}

Task<DataSnapshot> Database::Transact(DatabaseReference p_node, DatabaseReference::Transaction p_transaction)
{
    return Enqueue<DataSnapshot>([=, this](Task<DataSnapshot> p_task) {
        // Holds back later operations until `outcome` is settled, so each path below must complete
        // or fail it; one that did neither would block the queue.
        m_inTransaction = true;
        const Task<DataSnapshot> outcome;
        outcome.Then([this, p_task](const Task<DataSnapshot>& p_outcome) {
            // The queue moves on before the caller hears, so operations already waiting come ahead
            // of those that its handlers add.
            m_inTransaction = false;
            StartWaiting();
            p_outcome.Succeeded() ? p_task.Complete(p_outcome.Result()) : p_task.Fail(*p_outcome.error());
        });
        Read(Arguments(p_node)).Then(this, [=, this](const Task<Json>& p_read) {
            if (p_read.error())
                return outcome.Fail(*p_read.error());
            // `TrySwap` gives up by throwing, and the caller's function may throw as well.
            try
            {
                TrySwap(outcome, p_transaction, {p_node, p_read.Result()}, TRANSACTION_TRIES);
            }
            catch (const Error& error)
            {
                outcome.Fail(error);
            }
            catch (const std::exception& exception)
            {
                outcome.Fail({Code::Unexpected, exception.what()});
            }
        });
    });
}

/// Offers a new value on condition that the node still holds the one it was made from.
void Database::TrySwap(Task<DataSnapshot> p_task, DatabaseReference::Transaction p_transaction,
                       const DataSnapshot& p_current, int p_triesLeft)
{
    // Counting down from 50, the fiftieth refused swap ends here.
    if (p_triesLeft == 0)
        throw Error(Code::TooManyRequests, "The node keeps changing");
    Json value = p_current.Value();
    if (!p_transaction(value))
        throw Error(Code::Aborted, "The transaction was aborted");

    const DatabaseReference& node = p_current.Reference();
    const Json args = {{"path", node.Path()}, {"expected", p_current.Value()}, {"value", value}};
    const auto swap = m_link.Call(method::Swap, args, [=, this](const Json& p_result) {
        // The answer holds the node's value either way; after a refusal it is the basis of the
        // next try, which saves another read.
        const DataSnapshot stored(node, p_result.at("value"));
        if (p_result.at("swapped"))
            return std::optional(stored);
        TrySwap(p_task, p_transaction, stored, p_triesLeft - 1);
        // The empty result tells the handler below to leave the task alone, as the next try will
        // settle it.
        return std::optional<DataSnapshot>();
    });
    swap.Then([p_task](const decltype(swap)& p_swap) {
        if (p_swap.error())
            p_task.Fail(*p_swap.error());
        else if (p_swap.Result())
            p_task.Complete(*p_swap.Result());
    });
}

std::string Database::NewKey()
{
    constexpr std::string_view DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int TIME_DIGITS = 10;
    constexpr int RANDOM_DIGITS = 10;

    const double now = m_link.ServerTime().value_or(m_clock.UtcMilliseconds());
    // Microseconds, pushed on by at least one from the last key: keys rise even within one
    // microsecond or after the clock is set back. With 5000 last and 4200 now, the key takes 5001.
    m_lastKeyTime = std::max(m_lastKeyTime + 1, static_cast<std::int64_t>(now * 1000));
    std::string key;
    // Ten digits from the lowest up, padded with '0': 125 = 2 × 62 + 1 gives "0000000021". The
    // digits stand in ASCII order and the width is fixed, so keys sort as text by their time.
    for (std::int64_t time = m_lastKeyTime; key.size() < TIME_DIGITS; time /= DIGITS.size())
        key.insert(0, 1, DIGITS[time % DIGITS.size()]);
    // These tell apart keys that two devices make in the same microsecond.
    for (int i = 0; i < RANDOM_DIGITS; ++i)
        key += DIGITS[randombytes_uniform(DIGITS.size())];
    return key;
}

// Listeners

int Database::Listen(const DatabaseQuery& p_query, ListenEvent p_event, SnapshotHandler p_handler)
{
    const int id = ++m_lastListener;
    const auto listener = std::make_shared<Listener>(Listener{p_query, p_event, std::move(p_handler)});
    m_listeners.emplace(id, listener);
    // The subscription goes behind the earlier operations. If it fails there for being offline,
    // the listener only becomes dormant, and `GoOnline` subscribes it.
    if (!IsOwnNode(p_query.Path()))
    {
        m_waiting.push_back(
            {[=, this] { Subscribe(id); }, [=](const Error&) { listener->state = Listener::State::Dormant; }});
        StartWaiting();
    }
    return id;
}

void Database::Unlisten(int p_listener)
{
    // A listener that still waits needs no call: its queued `Subscribe` will not find the id and
    // does nothing.
    const auto removed = m_listeners.extract(p_listener);
    if (removed && removed.mapped()->state == Listener::State::Subscribed)
        m_link.Call(method::Unlisten, {{"listener", p_listener}});
}

void Database::Subscribe(int p_listener)
{
    if (!m_listeners.contains(p_listener))
        return;
    const auto listener = m_listeners.at(p_listener);
    // Set before the call, because `HandleChange` drops changes for a listener that is not
    // subscribed.
    listener->state = Listener::State::Subscribed;
    Json args = Arguments(listener->query);
    args["listener"] = p_listener;
    m_link.Call(method::Listen, args).Then([path = listener->query.Path()](const Task<>& p_task) {
        if (p_task.error() && p_task.error()->code() >= Code::InvalidRequest)
            Diagnostics::Warning("Cloud", "Cannot listen to '" + path + "': " + p_task.error()->what());
    });
}

void Database::Resubscribe()
{
    for (const auto& [id, listener] : m_listeners)
        if (m_online && listener->state == Listener::State::Dormant)
            Subscribe(id);
}

void Database::HandleClosed()
{
    for (const auto& [id, listener] : m_listeners)
    {
        if (listener->state != Listener::State::Subscribed)
            continue;
        listener->state = Listener::State::Dormant;
        listener->mustReport = true;
    }
}

void Database::HandleChange(const Json& p_change)
{
    const auto found = m_listeners.find(p_change.at("listener").get<int>());
    // A change may still be on its way when the listener is removed or goes dormant.
    if (found != m_listeners.end() && found->second->state == Listener::State::Subscribed)
        Report(found->first, p_change);
}

void Database::Report(int p_listener, const Json& p_change)
{
    // The shared pointer keeps the listener alive if its handler removes it.
    const auto listener = m_listeners.at(p_listener);
    const Json old = listener->value;
    if (p_change.contains("value"))
        listener->value = p_change["value"];
    else
        for (const auto& [key, child] : p_change.at("children").items())
            SetValueAt(listener->value, key, child);

    const DatabaseReference node(this, listener->query.Path());
    const Query& order = listener->query.query();
    if (listener->event == ListenEvent::ValueChanged)
    {
        // The flag is tested first so that it is cleared in either case; after that, a value equal
        // to the last is not reported.
        if (std::exchange(listener->mustReport, false) || old != listener->value)
            listener->handler({node, listener->value, order});
        return;
    }
    const Json& source = listener->event == ListenEvent::ChildRemoved ? old : listener->value;
    // The handler may remove the listener at one key, so its presence is checked again before the
    // next.
    for (const std::string& key : ConcernedKeys(listener->event, order, old, listener->value))
        if (m_listeners.contains(p_listener))
            listener->handler({node.Child(key), source[key]});
}

void Database::ReportOwnNodes()
{
    // A copy, since handlers may add or remove listeners; the check below skips those removed.
    for (const auto& [id, listener] : std::map(m_listeners))
    {
        if (!m_listeners.contains(id))
            continue;
        if (listener->query.Path() == CONNECTED_PATH)
            Report(id, {{"value", m_online && m_link.IsConnected()}});
        else if (const auto time = m_link.ServerTime(); time && listener->query.Path() == TIME_OFFSET_PATH)
        {
            const double offset = *time - m_clock.UtcMilliseconds();
            // The difference is taken from the last offset reported, so slow drift adds up: after
            // 40, an offset of 41.5 is held back and 42.5 is reported.
            if (listener->value.is_null() || std::abs(offset - listener->value.get<double>()) > OFFSET_TOLERANCE)
                Report(id, {{"value", offset}});
        }
    }
}

} // namespace tg::cloud
