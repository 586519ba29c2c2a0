#pragma once

#include "match/setup/MatchConfig.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/net/MatchMaker.h"

namespace tg
{

/// The quick-match search: looks for an open public match of the configured kind.
class OnlineMatchFinder final : public Component
{
public:
    void LaunchFlexibleMatchesResearch(const MatchConfig& p_filter);

    Event<const MatchInfoSnapshot&, int /*domain*/> OnMatchFound;
    /// Nothing was found.
    Event<> OnEndResearch;

private:
    void Awake() override;
    void StopResearch();
    void HandleList(bool p_success, const std::string& p_extendedInfo, const std::vector<MatchInfoSnapshot>& p_matches,
                    int p_domain);
};

} // namespace tg
