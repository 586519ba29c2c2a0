/*
 * Builds a card from its table row and derives from its powers whether it gives victory points and
 * which score theme it counts for. The powers have to be loaded before the cards, and the name is
 * looked up afresh on each call.
 */
#include "rules/model/Card.h"

#include "rules/database/DBHelper.h"
#include "rules/database/DBRows.h"
#include "rules/database/S_DataBase.h"

#include <algorithm>

namespace tg
{

namespace
{

// For purple, white and black cards a scientific power outranks the colour: a purple card with one
// counts as `Scientist`, without one as `Guilds`. Brown, grey and red cards have no theme.
ScoreTheme ThemeOf(Element p_color, bool p_givesScience)
{
    switch (p_color)
    {
    case Element::Blue: return ScoreTheme::Civil;
    case Element::Green: return ScoreTheme::Scientist;
    case Element::Yellow: return ScoreTheme::Commerce;
    case Element::Purple: return p_givesScience ? ScoreTheme::Scientist : ScoreTheme::Guilds;
    case Element::White: return p_givesScience ? ScoreTheme::Scientist : ScoreTheme::Chieftains;
    case Element::Black: return p_givesScience ? ScoreTheme::Scientist : ScoreTheme::Harbors;
    default: return ScoreTheme::None;
    }
}

} // namespace

// Members are initialised in the order of their declaration, so `m_ages`, `m_cardColor` and
// `m_powers` must stay declared ahead of `m_players`, `m_giveVP` and `m_scoreTheme`, which are
// computed from them.
Card::Card(const DBCard& p_row)
    : m_cardID(DBHelper::idFromStringId(p_row.CardID)), m_ages(p_row.Age), m_expansion(GameExtension(p_row.Expansion)),
      m_cardColor(ElementHelper::IntToElementType(p_row.Color, Element::Card)),
      m_cost(DBHelper::ExtractCost(p_row.Payement)), m_powers(DBHelper::ExtractPowers(p_row.Powers)),
      m_chainFrom(p_row.ChainFrom), m_chainTo(p_row.ChainTo),
      m_players(DBHelper::ExtractPlayabilityForAges(p_row.Players, m_ages)), m_giveVP(GiveVictoryPoints(m_powers)),
      m_scoreTheme(ThemeOf(m_cardColor, GiveScientistSymbol(m_powers)))
{
}

bool Card::GiveVictoryPoints(std::span<const Power* const> p_powers)
{
    // One matching power is enough, and an empty list gives false.
    return std::ranges::any_of(p_powers, &Power::IsVictoryPointPower);
}

bool Card::GiveScientistSymbol(std::span<const Power* const> p_powers)
{
    return std::ranges::any_of(p_powers, &Power::IsScientistPower);
}

bool Card::IsResourceCard(std::span<const Power* const> p_powers)
{
    return std::ranges::any_of(p_powers, &Power::IsResourcePower);
}

std::string Card::Name() const
{
    const S_DataBase* database = S_DataBase::Instance();
    return database ? database->CardName(DBHelper::stringIdFromId(m_cardID)) : std::string();
}

int Card::GetCountForAgeAndPlayers(int p_age, int p_players) const
{
    if (m_ages.empty())
        return 0;
    if (m_players.empty())
        return 1;
    // Thresholds belong to ages by position, so lists of different lengths cannot be paired and
    // give no copies.
    if (m_players.size() != m_ages.size())
        return 0;

    // With ages {1, 2} and thresholds {{3, 5}, {4}}, age 1 has one copy for 4 players and two for
    // 5.
    int copies = 0;
    for (std::size_t entry = 0; entry < m_ages.size(); ++entry)
        for (const int threshold : m_players[entry])
            if (m_ages[entry] == p_age && threshold <= p_players)
                ++copies;
    return copies;
}

std::string Card::ToString() const { return Format("{0} ({1})", Name(), m_cardID); }

} // namespace tg
