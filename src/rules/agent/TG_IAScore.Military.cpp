/*
 * Scores shields and diplomacy tokens by comparing the player with the opponents it would fight.
 * Each opponent is judged separately and the results are added, so a shield that turns both sides
 * counts twice. The shield score weighs the present lead, the lead after the gain, and what either
 * side may still collect.
 */
#include "rules/agent/TG_IAScore.h"
#include "rules/agent/TG_IA.h"
#include "rules/state/TG_Player.h"

namespace tg::TG_IAScore
{

namespace
{

/// None, one when both sides face the same player, or two.
std::vector<const TG_Player*> Opponents(const TG_IA& p_ia)
{
    const TG_Player* left = p_ia.LeftOpponent();
    const TG_Player* right = p_ia.RightOpponent();
    if (!left)
        return {};
    // When both sides face the same player, it is listed once so that the conflict is not scored
    // twice.
    if (!right || right == left)
        return {left};
    return {left, right};
}

int BySign(int p_margin, int p_ahead, int p_level, int p_behind)
{
    return p_margin > 0 ? p_ahead : p_margin == 0 ? p_level : p_behind;
}

int ComputeMilitaryScore(const TG_IA& p_ia, const TG_Player& p_opponent, int p_shields)
{
    const TG_Player& player = p_ia.player();
    const int lead = player.Shields() - p_opponent.Shields();
    // A player already ahead gains nothing from more shields against this opponent.
    if (p_shields == 0 || lead > 0)
        return 0;

    const AddedElement token{Element::VictoryToken, 1};
    const int tokenBonus = TriggedPowersScoreWithElement(player.PowerOnEndGame(), p_ia, token, false) +
                           TriggedPowersScoreWithElement(player.PowerOnVictoryTokenReceived(), p_ia, token, false);
    const int victory = p_ia.CurrentAgeVictoryPoints() * ScoreForMilitaryPoint;
    // A player who reflects defeat tokens loses nothing in a defeat, so avoiding one has no value.
    const int defeat = player.ReflectDefeatToken() ? 0 : ScoreForMilitaryPoint;

    // Taking the lead is worth less when the opponent can still catch up.
    const int newLead = lead + p_shields;
    if (newLead > 0)
    {
        // The risk is nothing if the opponent cannot catch up, a quarter of the victory if it can
        // draw level, and half if it can overtake. Going from -1 to +1 against an opponent who may
        // gain 1 more gives the victory less a quarter, plus the bonus and the avoided defeat.
        const int risk = BySign(newLead - p_opponent.IA().PotentialShieldsToGet(), 0, victory / 4, victory / 2);
        return victory + tokenBonus + (lead < 0 ? defeat : 0) - risk;
    }

    const int bestCase = lead + p_ia.PotentialShieldsToGet();
    // Still behind after the gain: the shields are worth something only if the player may yet
    // catch up.
    if (newLead < 0)
        return BySign(bestCase, (victory + defeat) / 2, defeat / 2, 0);
    // Level after the gain means the player was behind before, so the avoided defeat counts in
    // each case, in full or by half.
    return BySign(bestCase, defeat + (victory + tokenBonus) / 2, defeat, defeat / 2);
}

} // namespace

int ComputeGetShieldScore(const TG_IA& p_ia, int p_shields)
{
    const bool isAtPeace = p_ia.player().DiplomacyTokens() > 0;
    int score = isAtPeace ? MilitaryHasDiplomatic : 0;
    // In the third age a diplomacy token leaves only the flat score, and the opponents are not
    // looked at.
    if (isAtPeace && p_ia.CurrentAge() == AgeType::AGE_3)
        return score;

    const auto opponents = Opponents(p_ia);
    if (opponents.empty())
        return score + MilitaryNoOpponent;
    for (const TG_Player* opponent : opponents)
        score += ComputeMilitaryScore(p_ia, *opponent, p_shields);
    return score;
}

int ComputeGetDiplomacyScore(const TG_IA& p_ia)
{
    // A second token adds nothing while one is still held.
    if (p_ia.player().DiplomacyTokens() > 0)
        return 0;
    int score = 0;
    // Staying out of a conflict costs the victory against a weaker opponent and spares a defeat
    // against a stronger one. Ahead of one and behind the other, with 3 points for the age, the
    // score is -3 + 1 = -2 military points.
    for (const TG_Player* opponent : Opponents(p_ia))
        score += BySign(p_ia.player().Shields() - opponent->Shields(),
                        -ScoreForMilitaryPoint * p_ia.CurrentAgeVictoryPoints(), 0, ScoreForMilitaryPoint);
    return score;
}

} // namespace tg::TG_IAScore
