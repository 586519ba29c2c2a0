/*
 * Decides from the record in S_CurrentGame whether a signed-in player should be taken back to a
 * match, and hands its details to GameManager.
 */
#include "match/online/LeaveGameChecker.h"

#include "match/online/S_CurrentGame.h"
#include "match/setup/GameManager.h"
#include "services/account/S_User.h"

namespace tg
{

bool LeaveGameChecker::NeedToReconnect()
{
    const S_CurrentGame& record = *S_CurrentGame::Instance();
    return GameManager::Instance()->ForceLeavedGameReconnection && S_User::Instance()->IsConnected() &&
           record.MatchID != 0 && record.MatchDomain != 0 && !record.IsMaster;
}

void LeaveGameChecker::RejoinMatch()
{
    const S_CurrentGame& record = *S_CurrentGame::Instance();
    // Asked again here, since the record may have changed after the player was offered the way
    // back.
    if (NeedToReconnect())
        GameManager::Instance()->JoinOnlineGame(record.MatchDomain, record.MatchID, record.MatchName, record.MatchMode,
                                                record.MatchPassword);
}

} // namespace tg
