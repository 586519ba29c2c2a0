#pragma once

#include "server/tree/AccountLimits.h"
#include "server/tree/ChatLimits.h"
#include "server/tree/Listeners.h"
#include "server/tree/RoomLimits.h"

namespace tg::server
{

/// The JSON tree's requests. A write is checked, committed, told to the listeners and only then acknowledged.
class TreeService
{
public:
    static constexpr int MAX_NODES_PER_WRITE = 1000;
    static constexpr std::size_t MAX_REMOVALS_PER_PEER = 64;
    /// A swap reads its node on the network thread, so that nothing is written between its compare and its write.
    /// The game swaps only counters and names, and a node larger than a request can never match what one expects.
    static constexpr std::size_t MAX_SWAP_BYTES = 64 << 10;

    /// Removes what the connections of an earlier run had asked to have removed.
    explicit TreeService(const Context& p_context);

    /// Removes what belonged to a deleted account, and frees its names. Call it in the transaction that deletes the
    /// account, so that both happen or neither.
    void Forget(const std::string& p_uid);

private:
    void Get(const Reply& p_reply, const Json& p_args);
    void Listen(const Reply& p_reply, const Json& p_args);
    Json Set(Peer& p_peer, const Json& p_args);
    Json Update(Peer& p_peer, const Json& p_args);
    Json Swap(Peer& p_peer, const Json& p_args);
    Json Unlisten(Peer& p_peer, const Json& p_args);
    Json OnDisconnect(Peer& p_peer, const Json& p_args);
    void Disconnect(Peer& p_peer);
    /// One pass of the sweep of expired chat lines; whether there is more to sweep.
    bool SweepChat();
    void SweepOn();

    std::string ReadablePath(const Peer& p_peer, const Json& p_args);
    void Write(const Peer& p_peer, Edits p_edits);
    /// `p_check` runs once the edits are written, and undoes them by throwing.
    void Commit(Edits p_edits, const std::function<void()>& p_check = {});
    /// Throws when the edits leave an account's own node larger than it may be.
    void CheckOwnNodes(const Edits& p_edits);
    /// The rooms whose member nodes the edits, not yet written, remove.
    std::vector<std::string> RoomsLeft(const Edits& p_edits);
    void NoteLeavers(const std::string& p_uid, const Edits& p_edits, const std::vector<std::string>& p_left);
    void RunRemovals(std::int64_t p_peer, const std::string& p_address = {});
    /// Removals waiting, by address and by account. Empty keys are not counted.
    void CountRemoval(const std::string& p_address, const std::string& p_uid, int p_step);

    Store& m_store;
    Gateway& m_gateway;
    Api& m_api;
    Readers& m_readers;
    std::size_t m_maxReadBytes;
    std::chrono::duration<double, std::milli> m_readPause;
    std::int64_t m_maxOwnNodeBytes;
    Listeners m_listeners;
    Leavers m_leavers;
    RateLimiter m_writesByAccount;
    RateLimiter m_writesByAddress;
    std::size_t m_removalsPerAccount;
    std::size_t m_removalsPerAddress;
    std::map<std::string, std::size_t> m_removalsByAccount;
    std::map<std::string, std::size_t> m_removalsByAddress;
    ChatLimits m_chat;
    AccountLimits m_holdings;
    RoomLimits m_lineRooms;
    bool m_sweeping = false;
    /// What waits for a read holds only this, which ends with the service.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace tg::server
