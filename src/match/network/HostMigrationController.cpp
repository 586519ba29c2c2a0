/*
 * Decides what this peer does when the host is lost and, on a host, gives returning peers their
 * objects back. The first path looks for a successor and then joins it, becomes it or reports that
 * there is none; the second answers a reconnect request and tells listeners which seat is taken
 * again.
 */
#include "match/network/HostMigrationController.h"

#include "framework/trace/Trace.h"
#include "platform/engine/core/Format.h"
#include "rules/state/TG_Player.h"

namespace tg
{

void HostMigrationController::OnClientDisconnectedFromHost(NetworkConnection& p_connection)
{
    if (ReconnectOrBecomeHost(&p_connection) == Outcome::NoHost)
        OnNoHostFoundDelegate.Raise();
}

HostMigrationController::Outcome HostMigrationController::ReconnectOrBecomeHost(NetworkConnection* p_connection)
{
    const auto newHost = FindNewHost();
    if (!newHost)
    {
        Trace::TLogError(TAG, "Impossible de déterminer le nouvel host");
        return Outcome::NoHost;
    }
    if (!newHost->isThisPeer)
    {
        Trace::TLogInfo(TAG, "Reconnexion au nouvel host en cours");
        ReconnectAsClient(newHost->address);
        return Outcome::Reconnecting;
    }
    // Waiting raises no event here, and the caller does not treat it as a failure.
    if (!BecomeNewHost())
        return Outcome::Waiting;

    Trace::TLogInfo(TAG, "Vous êtes le nouvel host");
    OnBecomeNewHostDelegate.Raise(p_connection);
    return Outcome::BecameHost;
}

void HostMigrationController::OverrideOnServerReconnectPlayerMessage(NetworkConnection& p_sender,
                                                                     NetworkReader& p_message)
{
    // Takes only the leading part; what is left in the message is the extra data handed to
    // listeners with the player.
    const NetId id = p_message.Read<ReconnectMessage>().netId;
    NetworkBehaviour* object = m_manager->server()->Find(id);
    if (!object)
        throw ProtocolError(Format("Objet {0} introuvable pour la reconnexion", id), ProtocolError::Line::Error);
    if (!ReconnectObject(p_sender, *object))
        return p_sender.Close(NetworkError::NoResources);
    if (auto* player = dynamic_cast<TG_Player*>(object))
    {
        // The seat is marked human before listeners hear of the return.
        player->SetType(PlayerType::Human);
        OnPlayerReconnectedDelegate.Raise(*player, p_message);
    }
}

} // namespace tg
