/*
 * Keeps the one pointer to the running match and answers with an empty match when there is none,
 * so callers of `Current` need no null test.
 */
#include "rules/state/MatchContext.h"

#include "rules/state/TG_Player.h"

namespace tg
{
namespace
{

class NoMatch final : public MatchContext
{
    const std::vector<Ref<TG_Player>>& Seats() const override { return m_seats; }
    int SequencerStepIndex() const override { return -1; }
    bool IsOnlineMatch() const override { return false; }
    std::string GameID() const override { return {}; }
    void SwapMonument(int, char, TG_Player&) override {}

    std::vector<Ref<TG_Player>> m_seats;
};

MatchContext* s_current = nullptr;

} // namespace

MatchContext& MatchContext::Current()
{
    static NoMatch none;
    return s_current ? *s_current : none;
}

void MatchContext::SetCurrent(MatchContext* p_context) { s_current = p_context; }

MatchContext::~MatchContext()
{
    // A newer match may already have taken the place, and the end of an older one must not clear
    // it.
    if (s_current == this)
        s_current = nullptr;
}

// Null seats are skipped; the result is null when no seat has this order.
TG_Player* MatchContext::SeatByOrder(int p_order) const
{
    for (TG_Player* seat : Seats())
        if (seat && seat->Order() == p_order)
            return seat;
    return nullptr;
}

} // namespace tg
