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
};

PerEngine<Shared> s_shared;

} // namespace

Connectivity::ConnectivityState Connectivity::state() { return s_shared->state; }

void Connectivity::SetState(ConnectivityState p_state)
{
    if (std::exchange(s_shared->state, p_state) != p_state)
        s_shared->onChanged.Raise(p_state);
}

Event<Connectivity::ConnectivityState>& Connectivity::OnConnectivityChanged() { return s_shared->onChanged; }

} // namespace tg
