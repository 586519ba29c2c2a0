#pragma once

#include "match/setup/MatchConfig.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/net/MatchMaker.h"

#include <map>

namespace tg
{

/// How wide a search is: the set-up as it stands, then any number of players, then the base game too.
TG_ENUM(FlexConfigResearch, NONE, STRICT_RESEARCH, FLEX_NBPLAYER, FLEX_EXTENSIONS_AND_NBPLAYER);

/// The quick-match search: lists public matches again and again, ever more widely, until it finds one or time is up.
class OnlineMatchFinder final : public Component
{
public:
    void LaunchFlexibleMatchesResearch(const MatchConfig& p_filter);
    /// Stops a running search.
    void AvoidResearch(bool p_timeOutReach);
    void FindOnlineMatches(int p_domain);

    bool LookingForMatch() const { return m_lookingForMatch; }
    FlexConfigResearch CurrentFlexFilterLevel() const { return m_currentFlexFilterLevel; }
    FlexConfigResearch GetNextFlexibility() const;
    const MatchConfig& MatchFilterRequest() const { return m_matchFilterRequest; }
    /// Seconds since the search began.
    double ResearchTime() const;

    Event<> OnStartResearch;
    Event<FlexConfigResearch> OnFlexibilityUpdate;
    /// False when a match was found or the search was given up.
    Event<bool /*timeOutReach*/> OnEndResearch;
    /// After `OnEndResearch`.
    Event<int /*domain*/, std::uint64_t /*networkId*/, const std::string& /*name*/> OnMatchFound;

    /// Two players whose searches end in the same moment both time out and each hosts a table that the other never
    /// saw. So for `m_secondsToMeetAfterTimeOut` after the time-out has made this device host `p_ownTable`, its own
    /// domain is listed again while nobody has joined it. A table that somebody waits at, or else a fresh one with a
    /// smaller id, wins; the table that loses raises `OnGiveWay`, and so exactly one of two fresh tables stays.
    void MeetTablesOfTheSameMoment(std::uint64_t p_ownTable);
    /// The table this device should leave its own for.
    Event<int /*domain*/, std::uint64_t /*networkId*/, const std::string& /*name*/> OnGiveWay;

    float m_timeOutLFM = 20;
    bool m_timeOutLFMactive = true;
    int m_maxMatchToFound = 10;
    float m_secondsDelayBetweenRequestOnSameDomain = 2;
    float m_secondsBetweenFlexibilityUpdate = 5;
    /// Long enough for a listing after another searcher's table appears: the pause between listings, and a little more.
    float m_secondsToMeetAfterTimeOut = 6;

private:
    void OnEnable() override;
    void OnDisable() override;

    void StopSearching();
    void ApplyLevel(FlexConfigResearch p_level);
    std::vector<int> DomainsOf(FlexConfigResearch p_level) const;
    void Widen();
    void TimeOut() { AvoidResearch(true); }
    void HandleList(bool p_success, const std::string& p_extendedInfo, const std::vector<MatchInfoSnapshot>& p_matches,
                    int p_domain);
    Routine ListAgain(int p_domain);
    void HandleMeetingList(const std::vector<MatchInfoSnapshot>& p_matches);
    Routine MeetAgain();
    bool HostsItsFreshTableAlone() const;

    /// The domains being listed, each with the level that added it.
    std::map<int, FlexConfigResearch> m_domainByPriority;
    FlexConfigResearch m_currentFlexFilterLevel = FlexConfigResearch::STRICT_RESEARCH;
    MatchConfig m_matchFilterRequest;
    bool m_lookingForMatch = false;
    double m_lastLaunchResearchTime = 0;
    /// The fresh table that this device hosts since the time-out, while it may still give way; 0 otherwise.
    std::uint64_t m_meetingTable = 0;
    double m_meetingEnd = 0;
};

} // namespace tg
