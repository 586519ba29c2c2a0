#pragma once

#include "platform/net/NetworkMigrationManager.h"

namespace tg
{

class TG_Player;

/// Lets a local match outlive its host: one of the remaining peers becomes the host and the others join it.
class HostMigrationController final : public NetworkMigrationManager
{
public:
    static constexpr const char* TAG = "TG-HostMigrationController";

    enum class Outcome
    {
        NoHost = -1,
        /// This peer is the successor, but the port is not free yet.
        Waiting,
        BecameHost,
        Reconnecting
    };

    Event<NetworkConnection* /*to the lost host*/> OnBecomeNewHostDelegate;
    /// On any host: a returning peer has its seat again. The extra data are those of its request.
    Event<TG_Player&, NetworkReader& /*extra data*/> OnPlayerReconnectedDelegate;
    /// The new host has given back this peer's objects, and the old ones are of no more use; `FollowNewHost` lets in
    /// the new host's.
    Event<> OnNewHostReachedDelegate;
    Event<> OnNoHostFoundDelegate;

private:
    void OnClientDisconnectedFromHost(NetworkConnection& p_connection) override;
    void OnNewHostReached() override { OnNewHostReachedDelegate.Raise(); }

    Outcome ReconnectOrBecomeHost(NetworkConnection* p_connection);
    void ReconnectAsClient(const std::string& p_address) { ReconnectToNewHost(p_address); }
    void OnServerReconnectPlayer(NetworkConnection& p_sender, NetworkReader& p_message) override
    {
        OverrideOnServerReconnectPlayerMessage(p_sender, p_message);
    }
    void OverrideOnServerReconnectPlayerMessage(NetworkConnection& p_sender, NetworkReader& p_message);
};

} // namespace tg
