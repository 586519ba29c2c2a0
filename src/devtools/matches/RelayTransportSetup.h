#pragma once

#include "framework/Framework.h"
#include "platform/net/MatchMaker.h"

namespace tg
{

/// A test bench for the match maker and its relay, beneath the network manager: the peers exchange one line of text.
class RelayTransportSetup final : public Component
{
public:
    static constexpr const char* TAG = "RelayTransportSetup";
    static constexpr unsigned MATCH_SIZE = 4;

    void CreateRoom();
    void JoinFirstFoundMatch();
    void ListRooms();
    void Join(std::uint64_t p_networkId);
    void SendMessage();
    void Shutdown();

    /// What the panel says, a fact a line.
    std::string Status() const;
    bool IsInMatch() const { return m_MatchInfo.has_value(); }
    bool IsConnectionEstablished() const { return m_ConnectionEstablished; }

    Event<const std::vector<MatchInfoSnapshot>&> OnRoomsListed;

    std::string m_MatchName = "NewRoom";
    std::string m_NetworkMessage = "Hello world";

private:
    void Update() override;

    /// Made on first use, and made again outside a match when the remote configuration moves the match maker.
    MatchMaker& matchMaker();
    void Enter(const MatchInfo& p_match, bool p_isHost);
    void Handle(const TransportEvent& p_event);
    void TakeOver(NetworkError p_error);
    void Leave();

    std::unique_ptr<MatchMaker> m_matchMakerClient;
    std::pair<std::string, int> m_matchMakerAddress;
    std::unique_ptr<Transport> m_transport;
    std::optional<MatchInfo> m_MatchInfo;
    std::vector<LinkId> m_ConnectionIds;
    std::string m_LastReceivedMessage;
    bool m_MatchCreated = false;
    bool m_ConnectionEstablished = false;
};

} // namespace tg
