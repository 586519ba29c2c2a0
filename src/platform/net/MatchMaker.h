#pragma once

#include "platform/cloud/protocol/Error.h"
#include "platform/cloud/protocol/Matches.h"
#include "platform/net/transport/Transport.h"

#include <functional>
#include <memory>

namespace tg
{

/// The relay match that this device created or joined.
struct MatchInfo
{
    std::uint64_t networkId = 0;
    int domain = 0;
    /// Stands in for the password when the same account joins again, so that the password itself is kept nowhere.
    std::string rejoinTicket{};
};

/// One line of a list of relay matches.
struct MatchInfoSnapshot
{
    std::uint64_t networkId = 0;
    std::string name;
    int maxSize = 0;
    int currentSize = 0;
    bool isPrivate = false;
};

/// The client of the match maker and its relay. Every request is answered once, on the main thread, in a later frame;
/// destroying the client drops the answers still due. An answer may destroy it.
class MatchMaker
{
public:
    /// What the text of a refusal contains.
    static constexpr std::string_view MATCH_FULL = cloud::refusal::MATCH_FULL;
    static constexpr std::string_view MATCH_UNAVAILABLE = cloud::refusal::MATCH_UNAVAILABLE;
    static constexpr std::string_view WRONG_PASSWORD = cloud::refusal::WRONG_PASSWORD;
    static constexpr std::string_view TRY_LATER = cloud::refusal::TRY_LATER;

    template <class... Results>
    using Answer = std::function<void(bool p_success, const std::string& p_extendedInfo, const Results&...)>;

    virtual ~MatchMaker() = default;

    virtual void CreateMatch(const std::string& p_name, unsigned p_size, const std::string& p_password, int p_domain,
                             Answer<MatchInfo> p_answer) = 0;
    virtual void JoinMatch(const MatchInfo& p_match, const std::string& p_password, Answer<MatchInfo> p_answer) = 0;
    virtual void ListMatches(int p_page, int p_pageSize, const std::string& p_nameFilter, bool p_ignorePrivate,
                             int p_domain, Answer<std::vector<MatchInfoSnapshot>> p_answer) = 0;
    /// Listed or not. The request succeeds with false only when the match is gone.
    virtual void MatchExists(const MatchInfo& p_match, Answer<bool> p_answer) = 0;
    virtual void SetMatchListed(const MatchInfo& p_match, bool p_listed, Answer<> p_answer) = 0;
    virtual void DestroyMatch(const MatchInfo& p_match, Answer<> p_answer) = 0;

    /// The way to the other peers of the match just created (a host's transport) or joined (a client's). It may outlive
    /// this client.
    virtual std::unique_ptr<Transport> OpenRelay(const MatchInfo& p_match) = 0;
};

} // namespace tg
