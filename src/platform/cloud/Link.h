#pragma once

#include "platform/cloud/Channel.h"
#include "platform/cloud/Task.h"
#include "platform/cloud/protocol/Protocol.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Event.h"

#include <map>

namespace tg::cloud
{

/// Requests and notices over one connection to the server, which it makes again whenever it is lost. Requests are
/// served in the order they were made. Each ends: with its answer, or when the connection, or the attempt at one, does.
/// After a failed attempt the next one waits, twice as long each time; meanwhile requests fail at once.
class Link final : public Object
{
public:
    /// Without a server every request fails. The waits between attempts go by `p_clock`, which must outlive the link.
    Link(std::optional<Endpoint> p_server, const tg::Clock& p_clock);

    const std::optional<Endpoint>& server() const { return m_server; }
    const tg::Clock& clock() const { return m_clock; }
    bool IsConnected() const { return m_connected; }
    /// For the player's own request: the next attempt is made at once, not after the wait.
    void TryNow();
    /// In milliseconds since 1970, never ahead of the server's clock; none until it has been reached.
    std::optional<double> ServerTime() const;

    Task<> Call(const char* p_method);
    Task<> Call(const char* p_method, const Json& p_args);

    /// `p_read` makes the task's result of the answer; what it throws fails the task.
    template <class Read> auto Call(const char* p_method, const Json& p_args, Read p_read)
    {
        Task<std::invoke_result_t<Read, const Json&>> task;
        Call(task, p_method, p_args, std::move(p_read));
        return task;
    }

    template <class T, class Read> void Call(Task<T> p_task, const char* p_method, const Json& p_args, Read p_read)
    {
        const auto answered = [=](const Json& p_result) {
            std::optional<T> result;
            if (const auto error = Attempt([&] { result.emplace(p_read(p_result)); }))
                return p_task.Fail(*error);
            p_task.Complete(std::move(*result));
        };
        Request(p_method, p_args, {answered, [=](const Error& p_error) { p_task.Fail(p_error); }});
    }

    /// Runs the action later, in order. Unlike the dispatcher's actions these outlive a scene change.
    void Post(Delegate<> p_action) { m_posted.push_back(std::move(p_action)); }
    bool HasPostedActions() const { return !m_posted.empty(); }

    /// Once a frame: every task ends and every event is raised inside this call, `OnOpening` excepted.
    void Pump();

    /// A connection is being made. What the handlers request is the first thing the server hears.
    Event<> OnOpening;
    Event<> OnConnected;
    /// The connection was lost, or could not be made.
    Event<const Error&> OnClosed;
    Event<const Json&>& OnNotice(const std::string& p_notice) { return m_notices[p_notice]; }

private:
    using MachineClock = std::chrono::steady_clock;

    struct Pending
    {
        std::function<void(const Json&)> answered;
        std::function<void(const Error&)> failed;
    };

    static std::optional<Error> Attempt(const std::function<void()>& p_work);
    void Request(const char* p_method, const Json& p_args, Pending p_pending);
    void Open();
    /// Still within the wait after a failed attempt.
    bool IsWaiting() const;
    void Close(const Error& p_error);
    void Handle(const std::string& p_message);
    void RunPosted();

    std::optional<Endpoint> m_server;
    const tg::Clock& m_clock;
    std::optional<Channel> m_channel;
    bool m_connected = false;
    /// A wait ends by either clock: the engine's may stand still (a paused game, a test) or run ahead of the machine's.
    double m_nextAttempt = 0;
    MachineClock::time_point m_nextAttemptByMachine;
    /// In seconds: the wait after the next failure. None after a connection that lasted.
    double m_backOff = 0;
    /// By either clock, as the waits.
    double m_connectedAt = 0;
    MachineClock::time_point m_connectedAtByMachine;
    /// The server's time keeps to the machine's own clock: the server does not follow the engine's.
    MachineClock::time_point m_lastArrival;
    std::optional<std::pair<MachineClock::time_point, double>> m_timeSample;
    std::int64_t m_lastId = 0;
    std::map<std::int64_t, Pending> m_pending;
    std::vector<Delegate<>> m_posted;
    std::map<std::string, Event<const Json&>> m_notices;
};

} // namespace tg::cloud
