#pragma once

#include "framework/Singleton.h"
#include "rules/model/Enums.h"

namespace tg
{

namespace cloud
{
class DataSnapshot;
}

/// The record of the online match that the user is in, by which one who drops out can come back. It is stored under the
/// user's node and read back at each sign-in; while signed out it lives in memory only.
class S_CurrentGame final : public Singleton<S_CurrentGame>
{
public:
    void JoinGame(std::string p_name, int p_domain, std::uint64_t p_networkId, GameMode p_mode, bool p_isMaster,
                  std::string p_rejoinTicket);
    void LeaveGame();
    void LeaveMatch() { LeaveGame(); }
    void UpdateCurrentGame();
    /// For developers: a record of a match that does not exist.
    void JoinFakeMatch() { JoinGame("FakeGame", 1234567890, 123, GameMode::Online, true, {}); }

    std::string MatchName;
    /// 0 for none, like the domain.
    std::uint64_t MatchID = 0;
    int MatchDomain = 0;
    /// This device hosts the match.
    bool IsMaster = false;
    GameMode MatchMode = GameMode::Online;
    /// Never the password itself, but the ticket that the relay takes in its place from this account.
    std::string MatchPassword;

    Event<> OnUnsubscribeGame;
    /// The stored record has come, which may be well after the sign-in.
    Event<> OnRecordRead;

private:
    void Awake() override;
    void Forget();
    void Apply(const std::optional<cloud::DataSnapshot>& p_record);
};

} // namespace tg
