#include "platform/cloud/Link.h"

#include "platform/engine/core/Diagnostics.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace tg::cloud
{
namespace
{

using namespace std::chrono_literals;

/// In seconds. The first attempt after a lost connection is made at once.
constexpr double FIRST_BACK_OFF = 0.5;
constexpr double LONGEST_BACK_OFF = 30;
/// A link that lasted this long was a good one: when it drops, the next attempt is made at once. A server that
/// answers and then hangs up is redialled less and less often, like one that never answers.
constexpr double LASTING_LINK = 10;

} // namespace

Link::Link(std::optional<Endpoint> p_server, const tg::Clock& p_clock) : m_server(std::move(p_server)), m_clock(p_clock)
{
}

void Link::TryNow()
{
    m_nextAttempt = 0;
    m_nextAttemptByMachine = {};
}

bool Link::IsWaiting() const
{
    return m_clock.Seconds() < m_nextAttempt && MachineClock::now() < m_nextAttemptByMachine;
}

std::optional<double> Link::ServerTime() const
{
    if (!m_timeSample)
        return std::nullopt;
    return m_timeSample->second +
           std::chrono::duration<double, std::milli>(MachineClock::now() - m_timeSample->first).count();
}

Task<> Link::Call(const char* p_method) { return Call(p_method, Json::object()); }

Task<> Link::Call(const char* p_method, const Json& p_args)
{
    return Call(p_method, p_args, [](const Json&) { return std::monostate(); });
}

std::optional<Error> Link::Attempt(const std::function<void()>& p_work)
{
    try
    {
        p_work();
        return std::nullopt;
    }
    catch (const Error& error)
    {
        return error;
    }
    catch (const std::exception& exception)
    {
        return Error(Code::Unexpected, exception.what());
    }
}

void Link::Request(const char* p_method, const Json& p_args, Pending p_pending)
{
    const auto refuse = [&](Error p_error) { Post([failed = p_pending.failed, p_error] { failed(p_error); }); };
    if (!m_server)
        return refuse({Code::NetworkFailure, "No server is configured"});
    if (!m_channel && IsWaiting())
        return refuse({Code::NetworkFailure, "The server could not be reached; the next attempt is on its way"});
    if (!m_channel)
        Open();

    std::string text = Serialize({{"id", ++m_lastId}, {"method", p_method}, {"args", p_args}});
    // The server would hang up on it, and so fail the requests around it too.
    if (text.size() > MAX_REQUEST_BYTES || !ParseMessage(text))
        return refuse({Code::TooLarge, "The request is too large"});
    m_pending.emplace(m_lastId, std::move(p_pending));
    m_channel->Send(std::move(text));
}

void Link::Open()
{
    m_channel.emplace(*m_server, API_TARGET, Channel::Kind::Text);
    Call(method::Time, Json::object(), [](const Json& p_time) {
        return p_time.get<double>();
    }).Then([this](const Task<double>& p_time) {
        if (!p_time.Succeeded())
            return;
        m_timeSample = {m_lastArrival, p_time.Result()};
        m_connected = true;
        m_connectedAt = m_clock.Seconds();
        m_connectedAtByMachine = MachineClock::now();
        OnConnected.Raise();
    });
    OnOpening.Raise();
}

void Link::Close(const Error& p_error)
{
    m_channel.reset();
    const bool lasted = m_clock.Seconds() - m_connectedAt >= LASTING_LINK ||
                        MachineClock::now() - m_connectedAtByMachine >= std::chrono::duration<double>(LASTING_LINK);
    if (std::exchange(m_connected, false) && lasted)
        m_backOff = 0;
    // Spread out, so that a restarted server does not meet all its players in the same instant.
    const double wait = m_backOff * (50 + randombytes_uniform(51)) / 100;
    m_nextAttempt = m_clock.Seconds() + wait;
    m_nextAttemptByMachine =
        MachineClock::now() + std::chrono::duration_cast<MachineClock::duration>(std::chrono::duration<double>(wait));
    m_backOff = std::clamp(2 * m_backOff, FIRST_BACK_OFF, LONGEST_BACK_OFF);

    const auto unanswered = std::exchange(m_pending, {});
    Diagnostics::Guard([&] { OnClosed.Raise(p_error); });
    for (const auto& request : unanswered)
        Diagnostics::Guard([&] { request.second.failed(p_error); });
}

void Link::Pump()
{
    RunPosted();
    if (m_server && !m_channel && !IsWaiting())
        Open();
    if (!m_channel)
        return;

    while (const auto message = m_channel->Receive())
    {
        m_lastArrival = message->arrival;
        Diagnostics::Guard([&] { Handle(message->data); });
        RunPosted();
    }
    if (m_channel->state() == Channel::State::Closed)
        Close({m_channel->IsUntrusted() ? Code::UntrustedServer : Code::NetworkFailure, m_channel->CloseReason()});
}

void Link::Handle(const std::string& p_message)
{
    // An answer can hold the deepest value that was ever written, below the deepest path.
    auto parsed = ParseMessage(p_message, 2 * MAX_NESTING);
    if (!parsed)
        return Diagnostics::Warning("Cloud", "The server sent a malformed message");
    Json& message = *parsed;

    if (message.contains("notice"))
        return OnNotice(message["notice"]).Raise(message["args"]);
    const auto request = m_pending.extract(message.value("id", std::int64_t()));
    if (request && message.contains("error"))
        request.mapped().failed({message["error"].get<Code>(), message.value("message", "")});
    else if (request)
        request.mapped().answered(message["result"]);
}

void Link::RunPosted()
{
    for (const Delegate<>& action : std::exchange(m_posted, {}))
        Diagnostics::Guard(action);
}

} // namespace tg::cloud
