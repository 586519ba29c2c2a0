#pragma once

#include "server/Context.h"
#include "server/matches/Relay.h"
#include "server/support/RateLimiter.h"

namespace tg::server
{

/// The match maker, and the door to each match's relay. Matches are kept in memory only: one lasts as long as its
/// host's connection. Anybody may list them; all else takes an account.
class MatchService
{
public:
    explicit MatchService(const Context& p_context);

private:
    class Connection;

    using Key = std::pair<int /*domain*/, std::uint64_t /*id*/>;
    using Clock = std::chrono::steady_clock;

    /// A guest's place that its admissions keep until it connects.
    struct Waiting
    {
        /// That of the first admission: those that follow it lapse with it.
        Clock::time_point deadline;
        int admissions = 0;
        /// Whether the join that a guest may make without connecting is still owed back: it is taken once for all the
        /// admissions of one wait, and given back once, by whichever of them connects.
        std::shared_ptr<bool> owed;
    };

    struct Match
    {
        bool IsPrivate() const { return !passwordHash.empty(); }
        bool IsFull() const { return relay.Occupancy() >= size; }

        Key key;
        /// Counts up, so that the oldest match fills first.
        std::int64_t serial = 0;
        std::string name;
        int size = 0;
        std::string hostUid;
        std::string passwordHash;
        bool listed = true;
        /// By user id. A ticket is good for no other account.
        std::map<std::string, std::string> tickets;
        /// By user id.
        std::map<std::string, Waiting> waiting;
        Relay relay;
    };

    struct Admission
    {
        std::shared_ptr<Match> match;
        std::string uid;
        /// Of the connection that asked for it.
        std::string address;
        /// Shared with the guest's other admissions to the match while it waits.
        std::shared_ptr<bool> owed;

        bool IsForHost() const { return uid == match->hostUid; }
    };

    Json List(Peer&, const Json& p_args) const;
    void Create(const Reply& p_reply, const Json& p_args);
    void Join(const Reply& p_reply, const Json& p_args);
    Json SetListed(Peer& p_peer, const Json& p_args);
    Json Destroy(Peer& p_peer, const Json& p_args);
    Json IssuePass(Peer& p_peer, const Json&);

    static Key KeyOf(const Json& p_args);
    std::string UserOf(const Peer& p_peer, const Json& p_args);
    /// These two throw the refusal.
    std::shared_ptr<Match> Joinable(const Key& p_key, const std::string& p_uid) const;
    std::shared_ptr<Match> Hosted(const Peer& p_peer, const Json& p_args);

    Json Admit(const std::shared_ptr<Match>& p_match, const std::string& p_uid, const std::string& p_address);
    /// None when the token is unknown, used or too old.
    std::optional<Admission> TakeAdmission(const std::string& p_token);
    /// The admission's guest has come, so its join no longer counts against it.
    void Arrived(const Admission& p_admission);
    void End(Match& p_match);
    /// When a peer has had ample time for its next step.
    void AfterAdmissionTime(std::function<void()> p_action) const;
    void ServeRelay();

    Context m_context;
    std::map<Key, std::shared_ptr<Match>> m_matches;
    std::int64_t m_lastSerial = 0;
    /// Both by token.
    std::map<std::string, Admission> m_admissions;
    std::map<std::string, std::string> m_passes;
    RateLimiter m_newMatches;
    RateLimiter m_wrongPasswords;
    /// Each guest's join counts until it connects.
    RateLimiter m_unconnectedJoinsByAccount;
    RateLimiter m_unconnectedJoinsByAddress;
};

} // namespace tg::server
