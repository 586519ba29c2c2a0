#pragma once

#include "rules/model/Power.h"

namespace tg
{

/// Something that happened to a player, which its waiting powers may answer.
class GameEvent
{
public:
    GameEvent() = default;
    explicit GameEvent(tg::PowerTime p_time) : m_powerTime(p_time) {}
    virtual ~GameEvent() = default;

    tg::PowerTime PowerTime() const { return m_powerTime; }

    /// `p_isChained` tells whether the power answers because a card was built through a chain.
    virtual bool AcceptPower(const Power& p_power, bool& p_isChained) const;

private:
    tg::PowerTime m_powerTime{};
};

/// A purchase from a neighbour.
class GameEventCommerce final : public GameEvent
{
public:
    explicit GameEventCommerce(TG_Range p_source) : GameEvent(tg::PowerTime::Commerce), m_source(p_source) {}

    bool AcceptPower(const Power& p_power, bool& p_isChained) const override;

private:
    TG_Range m_source;
};

class GameEventPlayCard final : public GameEvent
{
public:
    GameEventPlayCard(Element p_cardColor, bool p_isChained)
        : GameEvent(tg::PowerTime::CardPlayed), m_cardColor(p_cardColor), m_isChained(p_isChained)
    {
    }

    bool AcceptPower(const Power& p_power, bool& p_isChained) const override;

private:
    Element m_cardColor;
    bool m_isChained;
};

} // namespace tg
