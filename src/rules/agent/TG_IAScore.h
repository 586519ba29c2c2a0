#pragma once

#include "rules/agent/TG_IAPower.h"
#include "rules/model/Enums.h"

namespace tg
{

struct Card;

/// What the computer thinks a card or a power is worth to a player, in hundredths of a victory point.
namespace TG_IAScore
{

constexpr int ScoreForVictoryPoint = 100;
/// In age III; a point of science counts twice in age II and three times before.
constexpr int ScoreForScientificPoint = 105;
constexpr int ScoreForResourceProduction = 150;
constexpr int ScoreForGoldCoin = 38;
constexpr int ScoreForMilitaryPoint = 150;
constexpr int ScoreForPeakChieftain = 100;
constexpr int ScoreForFreeCost = 100;
constexpr int ScoreForCutCost = 100;
constexpr int ScoreForChainedCard = 100;
constexpr int MilitaryNoOpponent = -500;
constexpr int MilitaryHasDiplomatic = -1000;
/// The coins that the computer tries to keep.
constexpr int CriticalGoldCount = 2;
/// A card's score lies strictly between these.
constexpr int ScoreMax = 9999;
constexpr int ScoreMin = -9999;

// Cards and powers (TG_IAScore.cpp)

/// `p_gold` is what the card costs to play.
int CardScoreForPlayer(const Card& p_card, const TG_IA& p_ia, bool p_chained, int p_gold);
int PowerScoreForPlayer(const Power& p_power, const TG_IA& p_ia, bool p_chained, bool p_ignoreTiming);

/// What gaining the element would bring through these waiting powers. A negative id is a power used up.
int TriggedPowersScoreWithElement(std::span<const int> p_powerIDs, const TG_IA& p_ia, AddedElement p_added,
                                  bool p_chained);
int TriggedPowerScoreWithElement(const Power& p_power, const TG_IA& p_ia, AddedElement p_added, bool p_chained);

// Powers that give something (TG_IAScore.Gains.cpp)

/// `p_potentialFactor` is the weight of what the power's conditions may yet count, beside what they count now.
int ComputeGetScore(const Power& p_power, const TG_IA& p_ia, bool p_chained, float p_potentialFactor,
                    bool p_ignoreTiming, AddedElement p_added = {});
int ComputeGetResourceScore(const TG_IA& p_ia, Element p_element, int p_count, int p_goldCost);
int ComputeGetScientificScore(const TG_IA& p_ia, Element p_symbol);

// War (TG_IAScore.Military.cpp)

int ComputeGetShieldScore(const TG_IA& p_ia, int p_shields);
int ComputeGetDiplomacyScore(const TG_IA& p_ia);

} // namespace TG_IAScore

} // namespace tg
