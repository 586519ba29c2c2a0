#pragma once

#include "platform/engine/core/Object.h"

#include <string>
#include <vector>

namespace tg
{

class TG_Player;

/// What the rules need of the match that runs them. Its controller plugs in here for as long as it lives.
class MatchContext
{
public:
    /// Without a match, one that has no seats and no step.
    static MatchContext& Current();
    static void SetCurrent(MatchContext* p_context);

    /// In order of arrival on this peer, which need not be seat order.
    virtual const std::vector<Ref<TG_Player>>& Seats() const = 0;
    /// The step this peer's sequencer is on, which may trail the game's; -1 when there is none.
    virtual int SequencerStepIndex() const = 0;
    /// The match was configured as Online or Custom.
    virtual bool IsOnlineMatch() const = 0;
    /// The relay's id for the match, in decimal; empty without one.
    virtual std::string GameID() const = 0;
    /// On the host: a player asks for another Monument or face.
    virtual void SwapMonument(int p_monumentID, char p_face, TG_Player& p_player) = 0;
    /// Logs the whole match.
    virtual void PrintStatus() const {}

    TG_Player* SeatByOrder(int p_order) const;

protected:
    ~MatchContext();
};

} // namespace tg
