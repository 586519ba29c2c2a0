#pragma once

#include "platform/cloud/DatabaseReference.h"
#include "services/cloud/Cloud.h"

#include <array>

namespace tg
{

using cloud::DatabaseReference;
using cloud::DataSnapshot;

/// Access to the JSON tree, offline while nobody is signed in. It belongs on the node of the `CloudAuth`.
class CloudDB final : public Cloud
{
public:
    static constexpr const char* TAG = "BF-CloudDB";
    static constexpr const char* timeOffsetPath = ".info/serverTimeOffset";

    using ListenEvent = cloud::ListenEvent;
    using Reference = std::optional<DatabaseReference>;
    /// Gets none when the read failed. An absent node is a snapshot that does not exist.
    using OnGetValueDelegate = Delegate<const std::optional<DataSnapshot>&>;
    using OnSetValueDelegate = Delegate<bool>;
    /// Make it of an owner and a method, so that it can be recognised and removed.
    using Listener = cloud::SnapshotHandler;

    /// None, and a warning, for a path with an empty or illegal key.
    Reference GetReference(const std::string& p_path) const;
    static std::optional<std::string> GetPath(const Reference& p_ref);
    Reference TimeOffsetRef() const { return GetReference(timeOffsetPath); }

    bool IsConnected() const { return m_connected; }
    /// In milliseconds since 1970.
    double CurrentServerTime() const;

    /// With an empty path these do nothing and call nothing back, except that `GetValue` reads the root. A failed write
    /// is tried again on a new connection, up to `p_maxAttempt` in all, unless the access rules refused it.
    void SetValue(const std::string& p_ref, const cloud::Json& p_value, OnSetValueDelegate p_handler = {},
                  bool p_isRawJson = false, int p_maxAttempt = 3);
    void SetValue(const Reference& p_ref, const cloud::Json& p_value, OnSetValueDelegate p_handler = {},
                  bool p_isRawJson = false, int p_maxAttempt = 3);
    void RemoveValue(const std::string& p_ref, OnSetValueDelegate p_handler = {});
    void RemoveValue(const Reference& p_ref, OnSetValueDelegate p_handler = {});
    void GetValue(const std::string& p_ref, OnGetValueDelegate p_handler);
    void GetValue(const Reference& p_ref, OnGetValueDelegate p_handler);
    /// Gives up after that many real seconds, if they are more than 0.
    Routine GetValueAsynch(DatabaseReference p_ref, OnGetValueDelegate p_handler, float p_timeout);

    /// A handler listens to one node for each kind of event: adding it again answers false.
    bool AddValueChangedListener(const std::string& p_ref, Listener p_handler);
    bool AddValueChangedListener(const Reference& p_ref, Listener p_handler);
    bool RemoveValueChangedListener(const Reference& p_ref, const Listener& p_handler);
    bool AddChildListener(const Reference& p_ref, Listener p_handler, ListenEvent p_event);
    bool RemoveChildListener(const Reference& p_ref, const Listener& p_handler, ListenEvent p_event);

    /// Attaches again the listeners that were detached; each hears the current value.
    void RegisterListeners(ListenEvent p_event);
    void UnregisterListerners(ListenEvent p_event);
    void ClearListeners(ListenEvent p_event) { Table(p_event).clear(); }
    void RegisterAllListeners() { ForEachKind(&CloudDB::RegisterListeners); }
    void UnregisterAllListeners() { ForEachKind(&CloudDB::UnregisterListerners); }
    void ClearAllListeners() { ForEachKind(&CloudDB::ClearListeners); }

private:
    struct Entry
    {
        Listener handler;
        DatabaseReference reference;
        cloud::Subscription subscription;
    };

    void Awake() override;
    void Initialize() override;
    void OnApplicationPause(bool p_paused) override;

    void ListenToTimeOffset();
    std::optional<DataSnapshot> Judge(const cloud::Task<DataSnapshot>& p_read, const std::string& p_key);
    std::vector<Entry>& Table(ListenEvent p_event) { return m_listeners.at(ToInt(p_event)); }
    bool AddListener(const Reference& p_ref, Listener p_handler, ListenEvent p_event);
    bool RemoveListener(const Reference& p_ref, const Listener& p_handler, ListenEvent p_event);
    void ForEachKind(void (CloudDB::*p_operation)(ListenEvent));

    bool m_connected = false;
    double m_offset = 0;
    cloud::Subscription m_connectedListener;
    cloud::Subscription m_offsetListener;
    std::array<std::vector<Entry>, ToInt(ListenEvent::ChildRemoved) + 1> m_listeners;
};

} // namespace tg
