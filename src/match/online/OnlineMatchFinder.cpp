#include "match/online/OnlineMatchFinder.h"

#include "match/network/TG_NetworkManager.h"

namespace tg
{

void OnlineMatchFinder::LaunchFlexibleMatchesResearch(const MatchConfig& p_filter)
{
    constexpr int PAGE_SIZE = 10;
    TG_NetworkManager& network = *TG_NetworkManager::Instance();
    network.OnListOnlineMatchsInDomainDelegate.RemoveAll(this);
    network.OnListOnlineMatchsInDomainDelegate.Add(this, &OnlineMatchFinder::HandleList);
    network.FindOnlineGames(PAGE_SIZE, p_filter.MatchDomain(), true);
}

void OnlineMatchFinder::HandleList(bool, const std::string&, const std::vector<MatchInfoSnapshot>& p_matches,
                                   int p_domain)
{
    TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.RemoveAll(this);
    for (const MatchInfoSnapshot& match : p_matches)
        if (match.currentSize < match.maxSize)
            return OnMatchFound.Raise(match, p_domain);
    OnEndResearch.Raise();
}

} // namespace tg
