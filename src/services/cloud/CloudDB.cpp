/*
 * Gives access to the database tree through one-shot reads and writes and through lasting
 * listeners. The sign-in state drives the connection: `Awake` hooks it to `CloudAuth`. Writes and
 * reads end in a handler, after `CheckTaskState` has judged the task. Listeners sit in one table
 * for each kind of event, where an entry keeps its handler and node apart from its subscription;
 * that is what lets a listener be detached and attached again without its owner's help.
 */
#include "services/cloud/CloudDB.h"

#include "framework/Framework.h"
#include "platform/cloud/App.h"
#include "services/cloud/CloudAuth.h"

#include <nlohmann/json.hpp>

namespace tg
{

void CloudDB::Awake()
{
    // The other states leave the connection alone. It therefore stays up during
    // `SignoutInProgress`, while listeners may still write as the user.
    node().GetOrAdd<CloudAuth>().OnAuthStateChange.Add(this, [](CloudAuth::AuthState p_state) {
        if (p_state == CloudAuth::AuthState::SignedOut)
            cloudApp().database.GoOffline();
        else if (p_state == CloudAuth::AuthState::SignedIn)
            cloudApp().database.GoOnline();
    });
}

void CloudDB::Initialize()
{
    m_connectedListener = GetReference(cloud::Database::CONNECTED_PATH)
                              ->Listen(ListenEvent::ValueChanged,
                                       {this, [this](const DataSnapshot& p_node) { m_connected = p_node.Flag(); }});
    ListenToTimeOffset();
}

void CloudDB::ListenToTimeOffset()
{
    m_offsetListener = TimeOffsetRef()->Listen(
        ListenEvent::ValueChanged, {this, [this](const DataSnapshot& p_node) { m_offset = p_node.Real(); }});
}

void CloudDB::OnApplicationPause(bool p_paused)
{
    // A pause can come before `Initialize`, which will attach the listener itself.
    if (!IsInitialized())
        return;
    Trace::TLogInfo(TAG, "OnApplicationPause {0}", p_paused);
    // The last offset stays in use during the pause. Listening again on return brings a fresh one,
    // and the test below avoids a second subscription when no pause came before.
    if (p_paused)
        m_offsetListener = {};
    else if (!m_offsetListener)
        ListenToTimeOffset();
}

// The offset is in milliseconds and is 0 until the server reports it: a clock at 1,000,000 with an
// offset of -250 gives 999,750.
double CloudDB::CurrentServerTime() const { return Engine::Current().clock().UtcMilliseconds() + m_offset; }

CloudDB::Reference CloudDB::GetReference(const std::string& p_path) const
{
    try
    {
        return cloudApp().database.GetReference(p_path);
    }
    catch (const cloud::Error& error)
    {
        Trace::TLogWarning(TAG, "Unable to Get reference. {0}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> CloudDB::GetPath(const Reference& p_ref)
{
    return p_ref ? std::optional(p_ref->Path()) : std::nullopt;
}

// Writes and reads

void CloudDB::SetValue(const std::string& p_ref, const cloud::Json& p_value, OnSetValueDelegate p_handler,
                       bool p_isRawJson, int p_maxAttempt)
{
    // An empty path would mean the root, and the write would replace the whole tree.
    if (!p_ref.empty())
        SetValue(GetReference(p_ref), p_value, std::move(p_handler), p_isRawJson, p_maxAttempt);
}

void CloudDB::SetValue(const Reference& p_ref, const cloud::Json& p_value, OnSetValueDelegate p_handler,
                       bool p_isRawJson, int p_maxAttempt)
{
    // With exceptions turned off, text that does not parse gives a discarded value, which is
    // answered with false below. Raw JSON must come as a string: anything else is parsed as "" and
    // discarded too.
    const cloud::Json value =
        p_isRawJson ? cloud::Json::parse(p_value.is_string() ? p_value.get<std::string>() : "", nullptr, false)
                    : p_value;
    if (!p_ref || value.is_discarded())
        return Post([p_handler] { p_handler(false); });

    // The captures are copies, because the answer comes after this call has returned and a retry
    // needs them all again.
    p_ref->SetValue(value).Then(this, [=, this](const cloud::Task<>& p_task) {
        const bool success =
            CheckTaskState(TAG, CloudServices::Database, p_task, Format("Set value '{0}'", p_ref->Key()));
        // A new connection cannot change the rules' verdict, and cycling it would drop the nodes that go with it, such
        // as the player's places in other chat rooms, whose rewriting could then be refused in turn, without end.
        if (success || p_maxAttempt <= 1 || p_task.FailedWith(cloud::Code::PermissionDenied))
            return p_handler(success);
        // Cycled only when online: going online from here after a sign-out would undo the rule
        // that nobody signed in means offline.
        if (cloud::Database& database = cloudApp().database; database.IsOnline())
        {
            database.GoOffline();
            database.GoOnline();
        }
        // The value is already parsed, so the raw flag must be false now. Starting from 3, the
        // calls run with 3, 2 and 1 attempts, and the failure of the last one is reported.
        SetValue(p_ref, value, p_handler, false, p_maxAttempt - 1);
    });
}

void CloudDB::RemoveValue(const std::string& p_ref, OnSetValueDelegate p_handler)
{
    if (!p_ref.empty())
        RemoveValue(GetReference(p_ref), std::move(p_handler));
}

void CloudDB::RemoveValue(const Reference& p_ref, OnSetValueDelegate p_handler)
{
    // Without a reference the handler is not called, whereas `SetValue` answers false.
    if (!p_ref)
        return;
    p_ref->RemoveValue().Then(this, [=, this](const cloud::Task<>& p_task) {
        p_handler(CheckTaskState(TAG, CloudServices::Database, p_task, Format("Remove value '{0}'", p_ref->Key())));
    });
}

void CloudDB::GetValue(const std::string& p_ref, OnGetValueDelegate p_handler)
{
    GetValue(GetReference(p_ref), std::move(p_handler));
}

void CloudDB::GetValue(const Reference& p_ref, OnGetValueDelegate p_handler)
{
    if (!p_ref)
        return Post([p_handler] { p_handler(std::nullopt); });
    p_ref->GetValue().Then(
        this, [=, this](const cloud::Task<DataSnapshot>& p_read) { p_handler(Judge(p_read, p_ref->Key())); });
}

// The reference and the handler are taken by value, since the routine goes on over many frames
// after the caller's own variables may be gone.
Routine CloudDB::GetValueAsynch(DatabaseReference p_ref, OnGetValueDelegate p_handler, float p_timeout)
{
    const auto read = p_ref.GetValue();
    // The time of each frame is added after waiting for it. With a time-out of 2 and frames of 0.5
    // seconds, the loop ends after four frames; with 0 or less it ends only when the read does.
    for (float waited = 0; !read.IsCompleted() && (p_timeout <= 0 || waited < p_timeout);
         waited += Time::RealDeltaTime())
        co_await NextFrame();
    p_handler(Judge(read, p_ref.Key()));
}

std::optional<DataSnapshot> CloudDB::Judge(const cloud::Task<DataSnapshot>& p_read, const std::string& p_key)
{
    if (!CheckTaskState(TAG, CloudServices::Database, p_read, Format("Get value '{0}'", p_key)))
        return std::nullopt;
    return p_read.Result();
}

// Listeners

bool CloudDB::AddValueChangedListener(const std::string& p_ref, Listener p_handler)
{
    return !p_ref.empty() && AddValueChangedListener(GetReference(p_ref), std::move(p_handler));
}

bool CloudDB::AddValueChangedListener(const Reference& p_ref, Listener p_handler)
{
    return AddListener(p_ref, std::move(p_handler), ListenEvent::ValueChanged);
}

bool CloudDB::RemoveValueChangedListener(const Reference& p_ref, const Listener& p_handler)
{
    return RemoveListener(p_ref, p_handler, ListenEvent::ValueChanged);
}

// `ValueChanged` is refused, so this pair of methods cannot touch the table of the value
// listeners.
bool CloudDB::AddChildListener(const Reference& p_ref, Listener p_handler, ListenEvent p_event)
{
    return p_event != ListenEvent::ValueChanged && AddListener(p_ref, std::move(p_handler), p_event);
}

bool CloudDB::RemoveChildListener(const Reference& p_ref, const Listener& p_handler, ListenEvent p_event)
{
    return p_event != ListenEvent::ValueChanged && RemoveListener(p_ref, p_handler, p_event);
}

bool CloudDB::AddListener(const Reference& p_ref, Listener p_handler, ListenEvent p_event)
{
    auto& table = Table(p_event);
    // Entries whose handler has become empty are dropped first, so they do not pile up in the
    // table.
    std::erase_if(table, [](const Entry& p_entry) { return !p_entry.handler; });
    // Only the handler is compared, not the node: one that listens to `ValueChanged` at "a" is
    // refused for "b", but may still be added for `ChildRemoved`.
    if (!p_ref || !p_handler || std::ranges::find(table, p_handler, &Entry::handler) != table.end())
        return false;
    table.push_back({p_handler, *p_ref, p_ref->Listen(p_event, p_handler)});
    return true;
}

bool CloudDB::RemoveListener(const Reference& p_ref, const Listener& p_handler, ListenEvent p_event)
{
    // The reference must exist but is not matched, as a handler has at most one entry in a table.
    // Erasing the entry ends its subscription with it.
    return p_ref && std::erase_if(Table(p_event), [&](const Entry& p_entry) { return p_entry.handler == p_handler; });
}

void CloudDB::RegisterListeners(ListenEvent p_event)
{
    // Entries still attached are skipped, or their handlers would hear each event twice.
    for (Entry& entry : Table(p_event))
        if (!entry.subscription)
            entry.subscription = entry.reference.Listen(p_event, entry.handler);
}

void CloudDB::UnregisterListerners(ListenEvent p_event)
{
    for (Entry& entry : Table(p_event))
        entry.subscription = {};
}

void CloudDB::ForEachKind(void (CloudDB::*p_operation)(ListenEvent))
{
    // Relies on the kinds being numbered from 0 without gaps, as each index is cast back to its
    // kind.
    for (std::size_t kind = 0; kind < m_listeners.size(); ++kind)
        (this->*p_operation)(static_cast<ListenEvent>(kind));
}

} // namespace tg
