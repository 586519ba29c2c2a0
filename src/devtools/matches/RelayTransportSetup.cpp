/*
 * Creates, lists and joins matches directly through a match maker client and exchanges text over
 * the relay. Requests answer through callbacks; a successful create or join goes to Enter, which
 * replaces any former match and opens the transport. Update then polls that transport and passes
 * its events to Handle, which maintains the link list and the last message. Leave is the common
 * way out and resets the transport together with the match state. A guest that loses a link goes
 * through TakeOver and becomes the host of a new room.
 */
#include "devtools/matches/RelayTransportSetup.h"

#include "match/network/TG_NetworkManager.h"
#include "platform/cloud/App.h"
#include "platform/engine/core/Diagnostics.h"
#include "platform/net/wire/NetworkReader.h"
#include "platform/net/wire/NetworkWriter.h"
#include "services/cloud/Cloud.h"

namespace tg
{
namespace
{

using Matches = std::vector<MatchInfoSnapshot>;

constexpr int DOMAIN_NUMBER = 0;
constexpr int MAX_LISTED = 20;
/// The relay has one channel, which is reliable.
constexpr int CHANNEL = 0;

std::string RelayAddress()
{
    const TG_NetworkManager& network = *TG_NetworkManager::Instance();
    // A host that already contains a colon is used as it stands: "a:1" stays "a:1", while "a" with
    // port 2 becomes "a:2".
    const bool namesPort = network.m_matchHost.find(':') != std::string::npos;
    return namesPort ? network.m_matchHost : Format("{0}:{1}", network.m_matchHost, network.m_matchPort);
}

} // namespace

MatchMaker& RelayTransportSetup::matchMaker()
{
    const TG_NetworkManager& network = *TG_NetworkManager::Instance();
    // The address comes with the remote configuration, which may arrive after the first press; a client made before
    // it would ask nowhere for as long as the bench lives.
    std::pair address{network.m_matchHost, network.m_matchPort};
    // An open transport keeps the present client even if the address changes. The new address is
    // taken up by the first call made after the transport is gone.
    if (!m_matchMakerClient || (address != m_matchMakerAddress && !m_transport))
    {
        m_matchMakerClient = network.m_makeMatchMaker(address.first, address.second);
        m_matchMakerAddress = std::move(address);
    }
    return *m_matchMakerClient;
}

void RelayTransportSetup::CreateRoom()
{
    const auto created = [this](bool p_success, const std::string& p_info, const MatchInfo& p_match) {
        if (!p_success)
            return Trace::TLogError(TAG, "Create match failed: {0}", p_info);
        Trace::TLogInfo(TAG, "Create match succeeded");
        Enter(p_match, true);
    };
    matchMaker().CreateMatch(m_MatchName, MATCH_SIZE, "", DOMAIN_NUMBER, created);
}

void RelayTransportSetup::JoinFirstFoundMatch()
{
    // One match at most is requested, so the front entry is the one found. The test for an empty
    // list has to come first, as front() needs an element.
    const auto listed = [this](bool p_success, const std::string&, const Matches& p_matches) {
        if (p_success && !p_matches.empty())
            Join(p_matches.front().networkId);
    };
    matchMaker().ListMatches(0, 1, "", true, DOMAIN_NUMBER, listed);
}

void RelayTransportSetup::ListRooms()
{
    // The rooms are only handed to the listeners of OnRoomsListed; nothing is stored here and no
    // room is joined.
    const auto listed = [this](bool p_success, const std::string& p_info, const Matches& p_matches) {
        if (p_success)
            OnRoomsListed.Raise(p_matches);
        else
            Trace::TLogError(TAG, "List match failed: {0}", p_info);
    };
    matchMaker().ListMatches(0, MAX_LISTED, "", true, DOMAIN_NUMBER, listed);
}

void RelayTransportSetup::Join(std::uint64_t p_networkId)
{
    const auto joined = [this](bool p_success, const std::string& p_info, const MatchInfo& p_match) {
        if (!p_success)
            return Trace::TLogError(TAG, "Join match failed: {0}", p_info);
        Trace::TLogInfo(TAG, "Join match succeeded");
        Trace::TLogInfo(TAG, "Connecting to Address:{0} NetworKID: {1}", RelayAddress(), p_match.networkId);
        Enter(p_match, false);
    };
    matchMaker().JoinMatch({p_networkId, DOMAIN_NUMBER}, "", joined);
}

void RelayTransportSetup::Enter(const MatchInfo& p_match, bool p_isHost)
{
    // Must come first: Leave clears the match and the host flag, and would wipe the values set
    // below.
    Leave();
    Trace::TLogInfo(TAG, "Initializing network transport");
    m_MatchInfo = p_match;
    m_MatchCreated = p_isHost;
    m_transport = matchMaker().OpenRelay(p_match);
}

void RelayTransportSetup::SendMessage()
{
    try
    {
        // The text is encoded once and the same packet goes to each known link; with no links
        // nothing is sent. A std::length_error is logged here and does not reach the caller.
        const Packet packet = Encode(m_NetworkMessage);
        for (const LinkId link : m_ConnectionIds)
            m_transport->Send(link, packet);
    }
    catch (const std::length_error& error)
    {
        Trace::TLogError(TAG, "Failed to send message: {0}", error.what());
    }
}

void RelayTransportSetup::Shutdown()
{
    // The match maker frees a peer's place as its socket closes.
    Leave();
    Trace::TLogInfo(TAG, "Connection has been dropped on matchmaker server");
}

void RelayTransportSetup::Leave()
{
    m_transport.reset();
    m_MatchInfo.reset();
    m_ConnectionIds.clear();
    m_MatchCreated = m_ConnectionEstablished = false;
}

void RelayTransportSetup::Update()
{
    if (m_transport)
        for (const TransportEvent& event : m_transport->Poll())
            Handle(event);
}

void RelayTransportSetup::Handle(const TransportEvent& p_event)
{
    switch (p_event.kind)
    {
    case TransportEvent::Kind::Connected:
        // The exchange returns the old value, so the relay line is logged for the first link only.
        // The flag then stays up until Leave, even if links drop.
        if (!std::exchange(m_ConnectionEstablished, true))
            Trace::TLogInfo(TAG, "Relay server connected");
        Trace::TLogInfo(TAG, "Connected through relay, ConnectionID:{0} ChannelID:{1}", p_event.link, CHANNEL);
        m_ConnectionIds.push_back(p_event.link);
        break;
    case TransportEvent::Kind::Received:
        Trace::TLogInfo(TAG, "Data event, ConnectionID:{0} ChannelID: {1} Received Size: {2}", p_event.link, CHANNEL,
                        p_event.packet.size());
        // The member is assigned only after ReadString has returned, so a read that throws leaves
        // the former message in place.
        Diagnostics::Guard([&] { m_LastReceivedMessage = NetworkReader(p_event.packet).ReadString(); });
        break;
    case TransportEvent::Kind::Disconnected:
        Trace::TLogInfo(TAG, "Connection disconnected, ConnectionID:{0}", p_event.link);
        std::erase(m_ConnectionIds, p_event.link);
        // A host that loses link 2 of 1 and 2 simply goes on with 1, whereas a guest opens a room
        // of its own. TakeOver leaves the match at once, so a second loss in the same batch of
        // events does not start another takeover.
        if (IsInMatch() && !m_MatchCreated)
            TakeOver(p_event.error);
        break;
    // Here the relay itself is gone, so the match is given up without a takeover.
    case TransportEvent::Kind::Failed:
        Trace::TLogError(TAG, "Relay server disconnected");
        Leave();
        break;
    }
}

void RelayTransportSetup::TakeOver(NetworkError p_error)
{
    Trace::TLogWarning(TAG, "Error while receiveing network message: {0} - Try to become new host", p_error);
    // The old match is left before the request is made. If the creation fails, the bench therefore
    // stays outside any match.
    Leave();
    // A relay match ends with its host, so the new host opens the room afresh.
    const auto created = [this](bool p_success, const std::string& p_info, const MatchInfo& p_match) {
        if (!p_success)
            return Trace::TLogError(TAG, "Erreur host migration --> {0}", p_info);
        Trace::TLogInfo(TAG, "Migration d'host réussie");
        Enter(p_match, true);
    };
    matchMaker().CreateMatch(m_MatchName, MATCH_SIZE, "", DOMAIN_NUMBER, created);
}

std::string RelayTransportSetup::Status() const
{
    const std::string backEnd = Cloud::cloudApp().StorageBucket();
    std::string text = backEnd.empty() ? "No server is set: start with --server." : "Back end: " + backEnd;
    const TG_NetworkManager& network = *TG_NetworkManager::Instance();
    text += network.m_matchHost.empty() ? "\nThe match maker's address has not come yet."
                                        : Format("\nMatch maker: {0}:{1}", network.m_matchHost, network.m_matchPort);
    // Relay details and the match line appear only while a match is held; the lines on back end,
    // match maker and connection are always written.
    if (m_MatchInfo)
        text += '\n' + Format(m_MatchCreated ? "Match '{0}' created on Matchmaker server"
                                             : "Match joined '{0}' on Matchmaker server",
                              m_MatchName);
    text += Format("\nConnection Established: {0}", m_ConnectionEstablished);
    // The node number is 0 for the host and for a guest without links; a guest whose first link is
    // 3 shows 3.
    if (m_MatchInfo)
        text += Format("\nRelay Server: {0}\nNetworkID: {1} NodeID: {2}\nLast incoming message: {3}", RelayAddress(),
                       m_MatchInfo->networkId, m_MatchCreated || m_ConnectionIds.empty() ? 0 : m_ConnectionIds.front(),
                       m_LastReceivedMessage);
    return text;
}

} // namespace tg
