#pragma once

#include "platform/engine/core/Enum.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

/// Finds out whether our own server answers. It probes nobody else's.
class ReachabilityChecker : public Component
{
public:
    /// `Mismatch`: something else answers in its place, as a captive portal does.
    TG_NESTED_ENUM(Status, Offline, PendingVerification, Error, Mismatch, NetVerified);

    /// False when there is nothing to probe, because no server is configured.
    virtual bool IsReachable() const;
    virtual void ForceReverification();
    Status status() const { return m_status; }

    /// At the start and the end of each verification, and when the connection comes or goes by itself.
    Event<Status> OnStatusChanged;

protected:
    void SetStatus(Status p_status);

private:
    void Awake() override;

    Status m_status = Status::PendingVerification;
    bool m_warned = false;
};

} // namespace tg
