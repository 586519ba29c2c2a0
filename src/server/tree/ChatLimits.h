#pragma once

#include "server/Settings.h"
#include "server/support/RateLimiter.h"
#include "server/tree/AccessRules.h"

namespace tg::server
{

class Peer;

/// What the chat may hold: short lines, few of them from one account or address, and in each room only its newest
/// lines within the room's lifetime. So a room's whole text, which each joining player reads, stays small.
class ChatLimits
{
public:
    ChatLimits(Store& p_store, const Settings& p_settings);

    /// Takes from the account's and the address's allowances a line for each new line among the edits, which the
    /// rules allow, and answers how many. Takes all or nothing: a refusal, which it throws, has cost nothing.
    int Take(const Peer& p_peer, const Edits& p_edits);
    /// For a write that was refused after all.
    void GiveBack(const Peer& p_peer, int p_lines);
    /// After the edits: the deletions that bring the rooms they posted to back to their size.
    Edits Trimmed(const Edits& p_edits);
    /// The leaves of the chat that one pass of the sweep looks at, so that no pass takes long however much is kept.
    static constexpr std::size_t LEAVES_PER_PASS = 1000;

    struct Pass
    {
        /// The lines beyond their room's lifetime.
        Edits expired;
        /// Whether the sweep has more to look at; the next pass goes on from where this one stopped.
        bool more = false;
    };
    /// Looks for the lines beyond their room's lifetime among the next leaves of the chat.
    Pass Expired();

private:
    Store& m_store;
    std::size_t m_maxLineBytes;
    std::size_t m_maxLinesKept;
    RateLimiter m_linesByAccount;
    RateLimiter m_linesByAddress;
    /// The last leaf that the sweep has looked at.
    std::string m_sweptTo;
};

} // namespace tg::server
