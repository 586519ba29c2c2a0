#include "match/online/OnlineMatchFinder.h"

#include "match/network/TG_NetworkManager.h"

namespace tg
{

void OnlineMatchFinder::Awake() { Scenes().OnSceneUnloaded.Add(this, &OnlineMatchFinder::StopResearch); }

void OnlineMatchFinder::StopResearch()
{
    TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.RemoveAll(this);
}

void OnlineMatchFinder::LaunchFlexibleMatchesResearch(const MatchConfig& p_filter)
{
    constexpr int PAGE_SIZE = 10;
    TG_NetworkManager& network = *TG_NetworkManager::Instance();
    StopResearch();
    network.OnListOnlineMatchsInDomainDelegate.Add(this, &OnlineMatchFinder::HandleList);
    network.FindOnlineGames(PAGE_SIZE, p_filter.MatchDomain(), true);
}

void OnlineMatchFinder::HandleList(bool, const std::string&, const std::vector<MatchInfoSnapshot>& p_matches,
                                   int p_domain)
{
    StopResearch();
    for (const MatchInfoSnapshot& match : p_matches)
        if (match.currentSize < match.maxSize)
            return OnMatchFound.Raise(match, p_domain);
    OnEndResearch.Raise();
}

} // namespace tg
