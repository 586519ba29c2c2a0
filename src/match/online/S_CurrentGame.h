#pragma once

#include "framework/Singleton.h"
#include "rules/model/Enums.h"

namespace tg
{

/// The record of the online match that the user is in, by which one who drops out can come back.
class S_CurrentGame final : public Singleton<S_CurrentGame>
{
public:
    void JoinGame(std::string p_name, int p_domain, std::uint64_t p_networkId, GameMode p_mode, bool p_isMaster,
                  std::string p_password);
    void LeaveGame();

    std::string MatchName;
    /// 0 for none, like the domain.
    std::uint64_t MatchID = 0;
    int MatchDomain = 0;
    /// This device hosts the match.
    bool IsMaster = false;
    GameMode MatchMode = GameMode::Online;
    std::string MatchPassword;

    Event<> OnUnsubscribeGame;
};

} // namespace tg
