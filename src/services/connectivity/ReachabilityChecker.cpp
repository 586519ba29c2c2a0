/*
 * Turns the events of the cloud link, and the answer to a time request sent on demand, into one
 * status. Both routes end in SetStatus, which stores the value before it raises the event, so that
 * a listener reading status() sees the new one.
 */
#include "services/connectivity/ReachabilityChecker.h"

#include "framework/Framework.h"
#include "platform/cloud/App.h"
#include "services/cloud/Cloud.h"

namespace tg
{

void ReachabilityChecker::Awake()
{
    cloud::Link& link = Cloud::cloudApp().link;
    link.OnConnected.Add(this, [this] { SetStatus(Status::NetVerified); });
    link.OnClosed.Add(this, [this](const cloud::Error& p_error) {
        const bool untrusted = p_error.code() == cloud::Code::UntrustedServer;
        if (untrusted && !std::exchange(m_warned, true))
            Trace::TLogWarning(Cloud::TAG, "The server's certificate is refused: {0}", p_error.what());
        SetStatus(untrusted ? Status::Mismatch : Status::Error);
    });
}

bool ReachabilityChecker::IsReachable() const { return Cloud::cloudApp().link.server().has_value(); }

void ReachabilityChecker::ForceReverification()
{
    SetStatus(Status::PendingVerification);
    Cloud::cloudApp().link.Call(cloud::method::Time).Then(this, [this](const cloud::Task<>& p_probe) {
        // The link's events may have settled the status while the call was under way, and a late
        // answer must not replace Mismatch with the vaguer Error.
        if (m_status == Status::PendingVerification)
            SetStatus(p_probe.Succeeded() ? Status::NetVerified : Status::Error);
    });
}

void ReachabilityChecker::SetStatus(Status p_status)
{
    m_status = p_status;
    OnStatusChanged.Raise(p_status);
}

} // namespace tg
