#pragma once

#include "match/setup/GameManager.h"

namespace tg
{

/// The match manager's requests, as targets for buttons.
class GameManagerCaller final : public Component
{
public:
    void StartLocalGame() { GameManager::Instance()->StartLocalGame(); }
    void StartOnlineGame() { GameManager::Instance()->FindQuickMatchGame(); }
    void JoinLocalGame() { GameManager::Instance()->JoinLocalGame(); }
    void LeaveGame() { GameManager::Instance()->LeaveGame(); }
};

} // namespace tg
