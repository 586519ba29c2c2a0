#pragma once

#include "platform/engine/core/Enum.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"

namespace tg
{

/// The one answer to whether the device can really reach the back end.
class Connectivity final : public Component
{
public:
    TG_NESTED_ENUM(ConnectivityState, NoConnectivity, UnknownConnectivity, ManagedConnectivity, FullConnectivity);

    /// Unknown until something has verified it.
    static ConnectivityState state();
    /// Raises `OnConnectivityChanged` when the state differs.
    static void SetState(ConnectivityState p_state);
    static Event<ConnectivityState>& OnConnectivityChanged();
};

} // namespace tg
