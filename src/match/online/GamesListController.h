#pragma once

#include "match/network/TG_NetworkManager.h"

namespace tg
{

/// Asks for lists of matches on a view's behalf. The answers come by the network manager's event.
class GamesListController final : public Component
{
public:
    void FindOnlineMatches(int p_domain, bool p_ignorePrivate)
    {
        FindOnlineMatches(p_domain, m_maxMatchToFound, p_ignorePrivate);
    }

    void FindOnlineMatches(int p_domain, int p_maxMatches, bool p_ignorePrivate)
    {
        if (!m_researchInProgress)
            TG_NetworkManager::Instance()->FindOnlineGames(p_maxMatches, p_domain, p_ignorePrivate);
    }

    int m_maxMatchToFound = 10;
    /// While set, requests are dropped.
    bool m_researchInProgress = false;
};

} // namespace tg
