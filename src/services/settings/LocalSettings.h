#pragma once

#include "services/settings/GameMode.h"

namespace tg
{

/// The player's last choices. The expansions are `GameExtension` bits.
struct LocalSettings
{
    /// Corrects the record, and tells whether it was valid already.
    bool ValidateDatas();
    std::string ToString() const;

    bool InGameShowValidationPanel = false;
    GameMode LastGameMode = GameMode::Local;
    int LastLocalPlayersCount = 3;
    int LastLocalExtensions = 1;
    int LastOnlinePlayersCount = 3;
    int LastOnlineExtensions = 1;
};

} // namespace tg
