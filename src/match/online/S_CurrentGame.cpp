#include "match/online/S_CurrentGame.h"

namespace tg
{

void S_CurrentGame::JoinGame(std::string p_name, int p_domain, std::uint64_t p_networkId, GameMode p_mode,
                             bool p_isMaster, std::string p_password)
{
    MatchName = std::move(p_name);
    MatchDomain = p_domain;
    MatchID = p_networkId;
    MatchMode = p_mode;
    IsMaster = p_isMaster;
    MatchPassword = std::move(p_password);
}

void S_CurrentGame::LeaveGame()
{
    MatchName.clear();
    MatchDomain = 0;
    MatchID = 0;
    MatchMode = GameMode::Online;
    IsMaster = false;
    OnUnsubscribeGame.Raise();
}

} // namespace tg
