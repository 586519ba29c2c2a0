#pragma once

#include "rules/model/Power.h"

namespace tg
{

struct DBCard;

struct Card
{
    Card() = default;
    /// Throws `FormatError` when a player threshold is not a number.
    explicit Card(const DBCard& p_row);

    static bool GiveVictoryPoints(std::span<const Power* const> p_powers);
    static bool GiveScientistSymbol(std::span<const Power* const> p_powers);
    static bool IsResourceCard(std::span<const Power* const> p_powers);

    int CardID() const { return m_cardID; }
    const std::vector<int>& Age() const { return m_ages; }
    GameExtension Expansion() const { return m_expansion; }
    Element Color() const { return m_cardColor; }
    const std::vector<TG_Resource>& Cost() const { return m_cost; }
    const std::vector<const Power*>& Powers() const { return m_powers; }
    const std::vector<int>& ChainFrom() const { return m_chainFrom; }
    const std::vector<int>& ChainTo() const { return m_chainTo; }
    bool GiveVictoryPoint() const { return m_giveVP; }
    tg::ScoreTheme ScoreTheme() const { return m_scoreTheme; }
    void SetScoreTheme(tg::ScoreTheme p_theme) { m_scoreTheme = p_theme; }
    /// In the current language.
    std::string Name() const;

    /// The copies in that age's deck. A card without thresholds has one in any age.
    int GetCountForAgeAndPlayers(int p_age, int p_players) const;

    bool operator==(const Card&) const = default;
    std::string ToString() const;

    int m_cardID = 0;
    std::vector<int> m_ages;
    GameExtension m_expansion{};
    Element m_cardColor{};
    std::vector<TG_Resource> m_cost;
    std::vector<const Power*> m_powers;
    /// The cards that make this one free.
    std::vector<int> m_chainFrom;
    /// The cards that this one makes free.
    std::vector<int> m_chainTo;
    /// For each entry of `m_ages`, the player counts from which one more copy is dealt.
    std::vector<std::vector<int>> m_players;
    bool m_giveVP = false;
    tg::ScoreTheme m_scoreTheme{};
};

} // namespace tg
