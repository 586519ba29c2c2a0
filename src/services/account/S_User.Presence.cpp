/*
 * Keeps one presence node per device and uses it to hold an account to one device at a time. After
 * sign-in the nodes already listed are set to Offline, which makes the devices listening to them
 * sign out, and a new node is pushed for this one. A listener on that node restores it after a
 * dropped connection, and pausing the application switches it between Away and Online.
 */
#include "services/account/S_User.h"

#include <nlohmann/json.hpp>

namespace tg
{

void S_User::SetupUserConnectionAsynch()
{
    if (m_db && !std::exchange(m_settingUpPresence, true))
        m_db->GetValue(UserConnectionsRef(), {m_session.get(), [this](const Snapshot& p_connections) {
                                                  HandleUserConnectionsLoaded(p_connections);
                                              }});
}

void S_User::HandleUserConnectionsLoaded(const Snapshot& p_connections)
{
    m_settingUpPresence = false;
    const auto connections = UserConnectionsRef();
    if (!connections)
        return;
    // A failed read skips this step only; the device still gets its own node.
    if (p_connections)
        for (const DataSnapshot& older : p_connections->Children())
            older.Reference().SetValue(UserConnectionStatus::Offline);
    m_currentConnection = connections->Push();
    SetConnectionStatus(UserConnectionStatus::Online);
    m_db->AddValueChangedListener(m_currentConnection, {this, &S_User::HandleConnectionKeyChange});
}

void S_User::SetConnectionStatus(const char* p_status)
{
    if (!m_currentConnection)
        return;
    // The removal is registered before the value is written, so that a drop between the two leaves
    // no stale node. It is registered again with each status, as a node restored after a drop
    // needs a new one.
    m_currentConnection->RemoveOnDisconnect();
    m_db->SetValue(m_currentConnection, p_status);
    m_db->SetValue(UserLastConnectionRef(), cloud::ServerTimestamp());
}

void S_User::HandleConnectionKeyChange(const DataSnapshot& p_node)
{
    if (!p_node.Exists()) // The server removed it when the connection dropped.
        SetConnectionStatus(UserConnectionStatus::Online);
    else if (!m_currentConnection)
        p_node.Reference().RemoveValue();
    else if (p_node.Text() == UserConnectionStatus::Offline) // The account has signed in on another device.
        Signout();
}

void S_User::OnApplicationPause(bool p_paused)
{
    if (!m_auth || !m_db || !m_auth->IsInitialized() || !m_db->IsInitialized())
        return;
    if (p_paused)
        m_db->UnregisterAllListeners();
    else if (IsConnected())
        m_db->RegisterAllListeners();
    SetupUserAway(p_paused);
}

void S_User::SetupUserAway(bool p_away)
{
    if (!m_currentConnection)
        return;
    m_userAway = p_away;
    m_db->GetValue(m_currentConnection,
                   {m_session.get(), [this](const Snapshot& p_node) { HandleSetAwayConnectionState(p_node); }});
}

void S_User::HandleSetAwayConnectionState(const Snapshot& p_node)
{
    // An Offline set by another device must survive a pause or resume, or this device would miss
    // its sign-out. `m_userAway` is read when the answer arrives, so the latest request counts.
    if (p_node && p_node->Exists() && p_node->Text() != UserConnectionStatus::Offline)
        SetConnectionStatus(m_userAway ? UserConnectionStatus::Away : UserConnectionStatus::Online);
}

void S_User::UnlinkUserFromDatabase()
{
    // Listeners go first, as the removal below would otherwise reach `HandleConnectionKeyChange`,
    // which writes a missing node back as Online.
    if (m_db)
        m_db->ClearAllListeners();
    if (const auto connection = std::exchange(m_currentConnection, std::nullopt))
    {
        connection->RemoveValue();
        connection->CancelOnDisconnect();
    }
}

} // namespace tg
