/*
 * Keeps the war counters and settles the conflicts at the end of an age. `SnapWarTokens` freezes a
 * player's shields, diplomacy and reflection, and `ResolveWar` compares these snapshots with those
 * of the two opponents. Each call changes the tokens of its own player alone, so it has to run for
 * every player, after all the snapshots are taken.
 */
#include "rules/agent/TG_IA.h"
#include "rules/state/HostOnly.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

bool HasWars(AgeType p_age) { return p_age >= AgeType::AGE_1 && p_age <= AgeType::AGE_3; }

} // namespace

void TG_Player::SetDefeatToken(int p_count) { SetBlock(m_warToken, WAR_DEFEAT_TOKEN_BLOCK, p_count); }
void TG_Player::SetDiplomacyTokens(int p_count) { SetBlock(m_warToken, DIPLOMATIC_TOKEN_BLOCK, p_count); }

void TG_Player::SetReflectDefeatToken(bool p_reflect)
{
    const bool previous = ReflectDefeatToken();
    SetBlock(m_warToken, REFLECT_DEFEAT_TOKEN_BLOCK, p_reflect);
    // Compared after the write, so nothing is raised where the write was not allowed.
    if (ReflectDefeatToken() != previous)
        OnPlayerReflectToken.Raise(previous);
}

void TG_Player::AddShields(int p_count)
{
    if (RequireHost(*this))
        m_shields += p_count;
}

void TG_Player::AddVictoryToken(AgeType p_age, int p_count)
{
    if (!RequireHost(*this) || !HasWars(p_age))
        return;
    // The three victory blocks must stay consecutive and in age order: age II gives 1 + 1 = block
    // 2.
    const int block = WAR_VICTORY_TOKEN_AGE_I_BLOCK + ToInt(p_age) - ToInt(AgeType::AGE_1);
    SetBlock(m_warToken, block, GetBitsBlock(m_warToken, block) + p_count);
}

void TG_Player::SnapWarTokens(AgeType p_age)
{
    if (RequireHost(*this))
        m_snapsWarTokens.Add({p_age, Shields(), DiplomacyTokens(), ReflectDefeatToken()});
}

std::optional<SnapWarTokens> TG_Player::GetWarTokensForAge(AgeType p_age) const
{
    // Snapshots are found by position, age II at index 1, so they have to be added once per age
    // and in order.
    const int index = ToInt(p_age) - 1;
    if (!HasWars(p_age) || index >= m_snapsWarTokens.Count() || m_snapsWarTokens[index].Age == AgeType::CHIEFTAINS)
        return std::nullopt;
    return m_snapsWarTokens[index];
}

std::optional<SnapWarTokens> TG_Player::GetLastWarTokens() const
{
    if (m_snapsWarTokens.empty())
        return std::nullopt;
    return m_snapsWarTokens.Items().back();
}

void TG_Player::ResolveWar(AgeType p_age)
{
    const auto own = GetWarTokensForAge(p_age);
    // A player with diplomacy stays out of the war and neither gains nor loses tokens.
    if (!RequireHost(*this) || !own || own->Diplomacy > 0)
        return;
    const TG_Player* left = m_IA->LeftOpponent();
    const TG_Player* right = m_IA->RightOpponent();
    // Two players left alone at war fight once.
    for (const TG_Player* opponent : {left, right == left ? nullptr : right})
    {
        const auto theirs = opponent ? opponent->GetWarTokensForAge(p_age) : std::nullopt;
        if (!theirs)
            return;
        ResolveConflict(*own, *theirs);
    }
}

void TG_Player::ResolveConflict(const tg::SnapWarTokens& p_own, const tg::SnapWarTokens& p_opponent)
{
    // Beating an opponent who reflects gives the winner a victory token and a defeat token, while
    // that loser, on its own call, takes none. A draw changes nothing.
    const WarResultType result = GetWarResult(p_own, p_opponent);
    if (result == WarResultType::WIN)
        AddVictoryToken(p_own.Age, 1);
    if ((result == WarResultType::WIN && p_opponent.ReflectDefeatToken) ||
        (result == WarResultType::LOOSE && !ReflectDefeatToken()))
        SetDefeatToken(DefeatToken() + 1);
}

} // namespace tg
