#pragma once

#include "rules/model/PowerCondition.h"
#include "rules/model/TG_Resource.h"

namespace tg
{

struct DBPower;

TG_ENUM(PowerEffect, Get = 1, FreeCost, PlayCard, ClonePower, CutCost, SetCommerceCost);

TG_ENUM(PowerTime, Instant = 1, StartTurn, EndTurn, EndAge, StartGame, EndGame, EndPayement, CardPlayed,
        ElementReceived, ConflictResolution, Commerce, CommerceLeft, CommerceRight, StartAge);

TG_ENUM(PowerFrequency, Once = 1, OncePerTurn, OncePerTurnPerNeighbour, OncePerAge, OncePerGame, Permanent);

/// How a power's conditions, or the items of its cost, combine.
TG_ENUM(ListMode, And = 1, AndRepeat, Or, OrRepeat, MatchTarget);

/// One thing that a card, a Monument face or a Monument step does.
struct Power
{
    Power() = default;
    explicit Power(const DBPower& p_row);

    int ID() const { return m_id; }
    PowerEffect Effect() const { return m_effect; }
    TG_Range Source() const { return m_source; }
    Element SrcElement() const { return m_srcElement; }
    TG_Range Destination() const { return m_destination; }
    const std::vector<Element>& DestElements() const { return m_destElements; }
    int Value() const { return m_value; }
    PowerTime Timing() const { return m_timing; }
    PowerFrequency Frequency() const { return m_frequency; }
    const std::vector<PowerCondition>& Conditions() const { return m_conditions; }
    ListMode CondMode() const { return m_condMode; }
    const std::vector<TG_Resource>& Cost() const { return m_cost; }
    ListMode CostMode() const { return m_costMode; }

    int DestElementsCount() const { return static_cast<int>(m_destElements.size()); }
    bool HasConditions() const { return !m_conditions.empty(); }
    int ConditionsCOunt() const { return static_cast<int>(m_conditions.size()); }
    /// Whether this is the one and only destination element.
    bool HasOnlyDestElement(Element p_element) const
    {
        return m_destElements.size() == 1 && m_destElements.front() == p_element;
    }

    bool IsVictoryPointPower() const;
    /// Gives science symbols or masks, and nothing else.
    bool IsScientistPower() const;
    bool IsResourcePower() const;
    /// Gives clay, ore, stone or wood, and nothing else.
    bool IsPrimaryResourcePower() const;

    bool operator==(const Power&) const = default;

    int m_id = 0;
    PowerEffect m_effect{};
    TG_Range m_source{};
    Element m_srcElement{};
    TG_Range m_destination{};
    std::vector<Element> m_destElements;
    int m_value = 0;
    PowerTime m_timing{};
    PowerFrequency m_frequency{};
    std::vector<PowerCondition> m_conditions;
    ListMode m_condMode{};
    std::vector<TG_Resource> m_cost;
    ListMode m_costMode{};
};

} // namespace tg
