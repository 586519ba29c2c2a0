/*
 * Turns the verdicts of a `ReachabilityChecker` into one connectivity state, shared by the
 * components of an engine. `AutoCheck` decides when to verify again, `OnNetStatusChanged`
 * translates the answers, and the two meet in `needToValidate`.
 */
#include "services/connectivity/Connectivity.h"

#include "platform/engine/Engine.h"

namespace tg
{

namespace
{

struct Shared
{
    Connectivity::ConnectivityState state = Connectivity::ConnectivityState::UnknownConnectivity;
    Event<Connectivity::ConnectivityState> onChanged;
    RoutineHandle autoCheckCor;
    bool needToValidate = false;
    ReachabilityChecker::Status lastStatus = ReachabilityChecker::Status::PendingVerification;
};

PerEngine<Shared> s_shared;

} // namespace

Connectivity::ConnectivityState Connectivity::state() { return s_shared->state; }

void Connectivity::SetState(ConnectivityState p_state)
{
    // The new state is stored before the event, so listeners that read `state()` see it. An
    // unchanged state raises nothing.
    if (std::exchange(s_shared->state, p_state) != p_state)
        s_shared->onChanged.Raise(p_state);
}

Event<Connectivity::ConnectivityState>& Connectivity::OnConnectivityChanged() { return s_shared->onChanged; }

void Connectivity::Awake()
{
    if (!m_checker)
        m_checker = node().GetOrAdd<ReachabilityChecker>();
    // Not at the start: the first answer can come before it.
    m_checker->OnStatusChanged.Add(this, &Connectivity::OnNetStatusChanged);
}

void Connectivity::OnEnable()
{
    // The handle is shared, so a second component does not start a second loop.
    if (!s_shared->autoCheckCor)
        s_shared->autoCheckCor = StartRoutine(AutoCheck());
}

void Connectivity::OnApplicationPause(bool p_paused)
{
    if (p_paused)
        return;
    SetState(ConnectivityState::UnknownConnectivity);
    s_shared->needToValidate = true;
}

Routine Connectivity::AutoCheck()
{
    bool& needToValidate = s_shared->needToValidate;
    needToValidate = true;
    std::optional<double> lastCheckTime;
    // With no check made yet, any interval has passed. After a check at 100 with an interval of
    // 10, the next is due at 110.
    const auto hasPassed = [&](float p_interval) {
        return !lastCheckTime || Time::HasReached(Time::GameTime(), *lastCheckTime + p_interval);
    };

    for (;;)
    {
        if (!m_checker->IsReachable())
        {
            SetState(ConnectivityState::NoConnectivity);
            needToValidate = true;
        }
        else if (needToValidate && hasPassed(m_testIntervalInSec))
        {
            m_checker->ForceReverification();
            while (m_checker->status() == ReachabilityChecker::Status::PendingVerification)
                co_await NextFrame();
            // Taken after the answer, so a slow verification does not shorten the pause that
            // follows it.
            lastCheckTime = Time::GameTime();
        }
        else if (m_refreshIntervalInSec != 0 && hasPassed(m_refreshIntervalInSec))
            needToValidate = true;
        co_await NextFrame();
    }
}

void Connectivity::OnNetStatusChanged(ReachabilityChecker::Status p_status)
{
    using enum ReachabilityChecker::Status;
    // A pending status that follows a verdict keeps the old state, so a routine check does not
    // flicker through unknown. Only two pending ones in a row give that.
    const auto lastStatus = std::exchange(s_shared->lastStatus, p_status);
    if (p_status != PendingVerification)
    {
        // A failed verdict asks for another check after the test interval; a verified one waits
        // for the refresh interval, if that is not 0.
        s_shared->needToValidate = p_status == Error || p_status == Mismatch;
        SetState(p_status == NetVerified ? ConnectivityState::FullConnectivity : ConnectivityState::NoConnectivity);
    }
    else if (lastStatus == PendingVerification)
        SetState(ConnectivityState::UnknownConnectivity);
}

} // namespace tg
