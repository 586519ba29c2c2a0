#pragma once

#include "platform/cloud/DatabaseReference.h"
#include "platform/cloud/Link.h"
#include "platform/engine/core/Clock.h"

#include <chrono>
#include <deque>

namespace tg::cloud
{

/// The client of the JSON tree. Its operations take effect in the order they were begun, transactions included, so a
/// read sees every earlier write.
class Database final : public Object
{
public:
    /// Two nodes that the client keeps itself; they can only be listened to.
    static constexpr const char* CONNECTED_PATH = ".info/connected";
    static constexpr const char* TIME_OFFSET_PATH = ".info/serverTimeOffset";

    Database(Link& p_link, const Clock& p_clock);
    ~Database() override;

    /// Throws `Error` for an illegal path. A slash in front is allowed; an empty key is not.
    DatabaseReference GetReference(std::string_view p_path);

    /// To the server, going offline is a lost connection. Operations begun offline fail, unless it is brought online
    /// before the next frame.
    void GoOffline();
    void GoOnline();
    bool IsOnline() const { return m_online; }

    /// Once a frame, after the link's.
    void Pump();

private:
    friend class DatabaseQuery;
    friend class DatabaseReference;
    friend class Subscription;

    struct Listener;

    /// What waits to be done at a time, by either clock: the engine's may stand still, or run ahead of the machine's.
    struct Later
    {
        double due;
        std::chrono::steady_clock::time_point dueByMachine;
        std::function<void()> action;
    };

    struct Operation
    {
        std::function<void()> start;
        std::function<void(const Error&)> fail;
    };

    template <class T> Task<T> Enqueue(std::function<void(Task<T>)> p_start);
    void StartWaiting();
    Task<> Send(const char* p_method, Json p_args);
    Task<DataSnapshot> Get(const DatabaseQuery& p_query);
    /// A node's value, asked for again a little later while the server answers that it reads too much at once.
    Task<Json> Read(const Json& p_args);
    void TryRead(Task<Json> p_task, const Json& p_args, int p_try);
    Task<DataSnapshot> Transact(DatabaseReference p_node, DatabaseReference::Transaction p_transaction);
    void TrySwap(Task<DataSnapshot> p_task, DatabaseReference::Transaction p_transaction, const DataSnapshot& p_current,
                 int p_triesLeft);
    std::string NewKey();

    int Listen(const DatabaseQuery& p_query, ListenEvent p_event, SnapshotHandler p_handler);
    void Unlisten(int p_listener);
    void Subscribe(int p_listener);
    void Resubscribe();
    void HandleClosed();
    void HandleChange(const Json& p_change);
    void Report(int p_listener, const Json& p_change);
    void ReportOwnNodes();

    Link& m_link;
    const Clock& m_clock;
    bool m_online = true;
    bool m_inTransaction = false;
    std::deque<Operation> m_waiting;
    std::vector<Later> m_later;
    int m_lastListener = 0;
    std::map<int, std::shared_ptr<Listener>> m_listeners;
    std::int64_t m_lastKeyTime = 0;
};

} // namespace tg::cloud
