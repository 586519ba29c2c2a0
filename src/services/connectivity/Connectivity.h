#pragma once

#include "services/connectivity/ReachabilityChecker.h"

namespace tg
{

/// The one answer to whether the device can really reach the back end.
class Connectivity final : public Component
{
public:
    static constexpr const char* TAG = "BF_Connectivity";

    TG_NESTED_ENUM(ConnectivityState, NoConnectivity, UnknownConnectivity, ManagedConnectivity, FullConnectivity);

    /// Unknown until something has verified it.
    static ConnectivityState state();
    /// Raises `OnConnectivityChanged` when the state differs.
    static void SetState(ConnectivityState p_state);
    static Event<ConnectivityState>& OnConnectivityChanged();

    /// That of the same node when left empty.
    Ref<ReachabilityChecker> m_checker;
    /// The least time between two verifications.
    float m_testIntervalInSec = 1;
    /// The age at which a verified state is verified again; 0 for never.
    float m_refreshIntervalInSec = 15;

private:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool p_paused) override;

    Routine AutoCheck();
    void OnNetStatusChanged(ReachabilityChecker::Status p_status);
};

} // namespace tg
