/*
 * Searches for an open public match by listing domains over and over, and adds domains while
 * nothing turns up. With the default times the search starts strict, widens after 5 and 10 seconds
 * and gives up after 20. Answers arrive in HandleList, which ends the search, lists the domain
 * again after a pause, or passes the list to the meeting that follows a time-out. StopSearching
 * ends either phase, and each phase begins with it, so the two never run together.
 */
#include "match/online/OnlineMatchFinder.h"

#include "match/network/TG_NetworkManager.h"

namespace tg
{

using enum FlexConfigResearch;

void OnlineMatchFinder::OnEnable()
{
    TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.Add(this, &OnlineMatchFinder::HandleList);
}

void OnlineMatchFinder::OnDisable()
{
    if (TG_NetworkManager::Instancied())
        TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.RemoveAll(this);
}

void OnlineMatchFinder::LaunchFlexibleMatchesResearch(const MatchConfig& p_filter)
{
    StopSearching();
    m_matchFilterRequest = p_filter;
    m_lookingForMatch = true;
    // Before the announcement, whose listeners would otherwise show how far the last search had widened.
    m_currentFlexFilterLevel = STRICT_RESEARCH;
    m_lastLaunchResearchTime = Time::GameTime();
    OnStartResearch.Raise();

    if (m_timeOutLFMactive)
        Invoke(&OnlineMatchFinder::TimeOut, m_timeOutLFM);
    ApplyLevel(STRICT_RESEARCH);
}

void OnlineMatchFinder::AvoidResearch(bool p_timeOutReach)
{
    // Keeps OnEndResearch to once per search. StopSearching alone is silent, so a new launch
    // replaces a running search without announcing an end.
    if (!m_lookingForMatch)
        return;
    StopSearching();
    OnEndResearch.Raise(p_timeOutReach);
}

void OnlineMatchFinder::StopSearching()
{
    m_lookingForMatch = false;
    m_meetingTable = 0;
    CancelInvoke();
    StopAllRoutines();
    m_domainByPriority.clear();
}

double OnlineMatchFinder::ResearchTime() const { return Time::GameTime() - m_lastLaunchResearchTime; }

FlexConfigResearch OnlineMatchFinder::GetNextFlexibility() const
{
    switch (m_currentFlexFilterLevel)
    {
    case STRICT_RESEARCH: return FLEX_NBPLAYER;
    case FLEX_NBPLAYER: return FLEX_EXTENSIONS_AND_NBPLAYER;
    default: return NONE;
    }
}

std::vector<int> OnlineMatchFinder::DomainsOf(FlexConfigResearch p_level) const
{
    const int own = m_matchFilterRequest.MatchDomain();
    switch (p_level)
    {
    case STRICT_RESEARCH: return {own};
    case FLEX_NBPLAYER: return MatchDomainBuilder::FlexNumberPlayerFromMatchDomain(own);
    case FLEX_EXTENSIONS_AND_NBPLAYER:
        return MatchDomainBuilder::FlexNumberPlayerAndExtensionFromMatchDomain(own, false, false);
    default: return {};
    }
}

void OnlineMatchFinder::ApplyLevel(FlexConfigResearch p_level)
{
    m_currentFlexFilterLevel = p_level;
    // The next step is scheduled before the listings because a listing can be answered at once. If
    // that answer ended the search, a timer set afterwards would outlive it.
    if (GetNextFlexibility() != NONE)
        Invoke(&OnlineMatchFinder::Widen, m_secondsBetweenFlexibilityUpdate);
    // A domain already listed at a narrower level is not requested twice: emplace refuses it and
    // keeps the first level. The flag is tested on each round since an answer may end the search
    // midway.
    for (const int domain : DomainsOf(p_level))
        if (m_lookingForMatch && m_domainByPriority.emplace(domain, p_level).second)
            FindOnlineMatches(domain);
}

void OnlineMatchFinder::Widen()
{
    ApplyLevel(GetNextFlexibility());
    if (m_lookingForMatch)
        OnFlexibilityUpdate.Raise(m_currentFlexFilterLevel);
}

void OnlineMatchFinder::FindOnlineMatches(int p_domain)
{
    TG_NetworkManager::Instance()->FindOnlineGames(m_maxMatchToFound, p_domain, true);
}

void OnlineMatchFinder::HandleList(bool p_success, const std::string&, const std::vector<MatchInfoSnapshot>& p_matches,
                                   int p_domain)
{
    // A failed listing counts as an empty one here, so the meeting carries on until its time is
    // up.
    if (m_meetingTable != 0 && p_domain == m_matchFilterRequest.MatchDomain())
        return HandleMeetingList(p_success ? p_matches : std::vector<MatchInfoSnapshot>{});
    // Skips answers to listings that others asked for, and late answers to a search that has
    // ended, which emptied the map.
    if (!m_domainByPriority.contains(p_domain))
        return;
    // Joining a full table would only end the search in an error.
    const auto open =
        std::ranges::find_if(p_matches, [](const auto& p_match) { return p_match.currentSize < p_match.maxSize; });
    if (!p_success || open == p_matches.end())
    {
        StartRoutine(ListAgain(p_domain));
        return;
    }
    AvoidResearch(false);
    OnMatchFound.Raise(p_domain, open->networkId, open->name);
}

Routine OnlineMatchFinder::ListAgain(int p_domain)
{
    co_await Seconds{m_secondsDelayBetweenRequestOnSameDomain};
    FindOnlineMatches(p_domain);
}

void OnlineMatchFinder::MeetTablesOfTheSameMoment(std::uint64_t p_ownTable)
{
    // StopSearching sets m_meetingTable to 0, so it has to come before the new id is stored.
    StopSearching();
    m_meetingTable = p_ownTable;
    m_meetingEnd = Time::GameTime() + m_secondsToMeetAfterTimeOut;
    FindOnlineMatches(m_matchFilterRequest.MatchDomain());
}

bool OnlineMatchFinder::HostsItsFreshTableAlone() const
{
    const TG_NetworkManager& network = *TG_NetworkManager::Instance();
    return network.server() && network.CurrentMatch() && network.CurrentMatch()->networkId == m_meetingTable &&
           std::ranges::all_of(network.server()->Connections(), &NetworkConnection::IsLocal);
}

void OnlineMatchFinder::HandleMeetingList(const std::vector<MatchInfoSnapshot>& p_matches)
{
    // The table may be missing from the list, after a failed listing for instance; then the
    // connections alone tell whether somebody has joined.
    const auto own = std::ranges::find(p_matches, m_meetingTable, &MatchInfoSnapshot::networkId);
    // Whoever sits at this table already stays there, and a player who left it is no longer looking.
    if (!HostsItsFreshTableAlone() || (own != p_matches.end() && own->currentSize > 1))
        return StopSearching();

    // Every host ranks the tables alike, so two fresh ones never give way to each other: one that somebody waits at
    // first, since its host no longer gives way, then the smallest id.
    const auto rank = [](const MatchInfoSnapshot& p_match) {
        // False sorts before true, so an occupied table beats a fresh one. A host with fresh table
        // 50 gives way to table 90 with two players and to fresh table 30, but not to fresh table
        // 70.
        return std::pair(p_match.currentSize <= 1, p_match.networkId);
    };
    const MatchInfoSnapshot* best = nullptr;
    for (const MatchInfoSnapshot& match : p_matches)
        if (match.networkId != m_meetingTable && !match.isPrivate && match.currentSize < match.maxSize &&
            (!best || rank(match) < rank(*best)))
            best = &match;
    if (best && rank(*best) < std::pair(true, m_meetingTable))
    {
        // Copied so that id and name last through the event, whatever its listeners do to the list
        // they come from.
        const MatchInfoSnapshot winner = *best;
        StopSearching();
        return OnGiveWay.Raise(m_matchFilterRequest.MatchDomain(), winner.networkId, winner.name);
    }
    // Another pause must fit in the time left. With a pause of 2 seconds and an end at 106, an
    // answer at 103.5 leads to one more listing, while one at 104.5 ends the meeting.
    if (Time::GameTime() + m_secondsDelayBetweenRequestOnSameDomain > m_meetingEnd)
        return StopSearching();
    StartRoutine(MeetAgain());
}

Routine OnlineMatchFinder::MeetAgain()
{
    co_await Seconds{m_secondsDelayBetweenRequestOnSameDomain};
    // A host who left its table meanwhile is back in the menus, where nothing may pull it into a match.
    if (HostsItsFreshTableAlone())
        FindOnlineMatches(m_matchFilterRequest.MatchDomain());
    else
        m_meetingTable = 0;
}

} // namespace tg
