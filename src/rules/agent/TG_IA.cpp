/*
 * Answers questions about the table, the board and the monument, and applies what has been played
 * to this player's state. Lookups round the table follow neighbour links and return null or leave
 * a player out where a link is missing. The member m_playerBoard repeats the player's board as
 * scored cards and is brought up to date by UpdatePlayerBoard. The Play methods pass each card or
 * power on with this object as its target.
 */
#include "rules/agent/TG_IA.h"

#include "rules/agent/TG_IAPower.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"

namespace tg
{

namespace
{

/// The first other player that passes the test, going round the table. Null when there is none.
template <class Next, class Test> TG_Player* FindAroundTable(TG_Player& p_start, Next p_next, Test p_test)
{
    TG_Player* player = &p_start;
    // Takes at most as many steps as there are players, so the search ends even if the links never
    // lead back to the start.
    for (std::size_t seats = Game::Players().size(); seats > 0; --seats)
    {
        player = std::invoke(p_next, *player);
        if (!player || player == &p_start)
            break;
        if (p_test(*player))
            return player;
    }
    return nullptr;
}

// A player holding a diplomacy token is skipped when the war opponents are looked up.
bool TakesPartInWar(const TG_Player& p_player) { return p_player.DiplomacyTokens() == 0; }

} // namespace

Game* TG_IA::game() const { return m_player.game(); }

AgeType TG_IA::CurrentAge() const { return game() ? game()->Age() : AgeType::NOT_INIT; }

int TG_IA::PlayerCount() const { return static_cast<int>(Game::Players().size()); }

std::vector<TG_Player*> TG_IA::PlayersInRange(TG_Range p_range) const
{
    std::vector<TG_Player*> players;
    switch (p_range)
    {
    case TG_Range::Self: players = {&m_player}; break;
    case TG_Range::LeftNeighbour: players = {m_player.LeftNeighbour()}; break;
    case TG_Range::RightNeighbour: players = {m_player.RightNeighbour()}; break;
    case TG_Range::BothNeightbours: players = {m_player.LeftNeighbour(), m_player.RightNeighbour()}; break;
    case TG_Range::BothNeightboursAndSelf:
        players = {&m_player, m_player.LeftNeighbour(), m_player.RightNeighbour()};
        break;
    case TG_Range::OtherPeople:
        for (TG_Player* player : Game::Players())
            if (player != &m_player)
                players.push_back(player);
        break;
    default: break;
    }
    // A missing neighbour was added as null above; callers can use every entry unchecked.
    std::erase(players, nullptr);
    return players;
}

TG_Player* TG_IA::LeftOpponent() const { return FindAroundTable(m_player, &TG_Player::LeftNeighbour, TakesPartInWar); }

TG_Player* TG_IA::RightOpponent() const
{
    return FindAroundTable(m_player, &TG_Player::RightNeighbour, TakesPartInWar);
}

// Hands travel to the left except in age II, when they go right. PreviousPlayer mirrors this and
// has to change along with it.
TG_Player* TG_IA::NextPlayer() const
{
    return CurrentAge() == AgeType::AGE_2 ? m_player.RightNeighbour() : m_player.LeftNeighbour();
}

TG_Player* TG_IA::PreviousPlayer() const
{
    return CurrentAge() == AgeType::AGE_2 ? m_player.LeftNeighbour() : m_player.RightNeighbour();
}

TG_Player* TG_IA::NextHumanPlayer() const
{
    // Each step asks the player reached for the next one, so the search follows the way the cards
    // are passed.
    TG_Player* human = FindAroundTable(
        m_player, [](const TG_Player& p_player) { return p_player.IA().NextPlayer(); },
        [](const TG_Player& p_player) { return !p_player.isIA(); });
    // Without another human this is simply the next player, so the result is not always human.
    return human ? human : NextPlayer();
}

void TG_IA::UpdatePlayerBoard()
{
    // Equal sizes mean nothing new was built, which relies on cards never leaving the board.
    if (m_playerBoard.size() >= m_player.Board().size())
        return;
    // Cards already copied are skipped, so existing entries stay and only new ones are added.
    for (const int id : m_player.Board())
        if (const Card* card = IsOnBoard(id) ? nullptr : S_DataBase::Instance()->GetCard(id))
            m_playerBoard.emplace_back(*card);
}

bool TG_IA::IsOnBoard(int p_cardID) const { return FindCard(p_cardID, m_playerBoard) != nullptr; }

int TG_IA::CardCountInBoard(Element p_color) const
{
    return static_cast<int>(std::ranges::count_if(m_playerBoard, [&](const TG_IACard& p_card) {
        return p_color == Element::Card || p_card.card().Color() == p_color;
    }));
}

// The pointer leads into p_cards and is lost when that list is rebuilt.
const TG_IACard* TG_IA::FindCard(int p_cardID, const Cards& p_cards)
{
    const auto found = std::ranges::find(p_cards, p_cardID, &TG_IACard::CardID);
    return found == p_cards.end() ? nullptr : &*found;
}

std::span<const MonumentStep* const> TG_IA::MonumentSteps() const
{
    const MonumentFace* face = m_player.GetMonumentFace();
    return face ? face->Steps() : std::span<const MonumentStep* const>();
}

// Any index outside the steps gives null, including the -1 that PlayMonument asks for when nothing
// is built. Loops use that null as their end.
const MonumentStep* TG_IA::MonumentStepAt(int p_index) const
{
    const auto steps = MonumentSteps();
    return p_index >= 0 && p_index < std::ssize(steps) ? steps[p_index] : nullptr;
}

int TG_IA::MonumentStepsLeft() const
{
    return static_cast<int>(MonumentSteps().size()) - m_player.MonumentStepsBuild();
}

const MonumentStep* TG_IA::GetNextMonumentStep() const { return MonumentStepAt(m_player.MonumentStepsBuild()); }

const MonumentStep* TG_IA::GetNextNextMonumentStep() const { return MonumentStepAt(m_player.MonumentStepsBuild() + 1); }

int TG_IA::WantedResources(Element p_element) const
{
    if (!ElementHelper::ElementIsType(p_element, Element::Resource))
        return 0;
    const MonumentFace* face = m_player.GetMonumentFace();
    // A resource is always wanted at least once, even if no step of the monument needs it.
    return std::max(1, face ? face->ResourceCountNeeded(p_element) : 0);
}

// Applies the powers of the monument face itself, which belong to no step; hence the 0 where
// PlayMonument passes a step's id.
void TG_IA::InitMonument()
{
    if (const MonumentFace* face = m_player.GetMonumentFace())
        for (const Power* power : face->Powers())
            TG_IAPower::ComputePower(*power, *this, Element::Monument, 0, false);
}

void TG_IA::PlayMonument()
{
    // Takes the last step built, so the count must already include the new step when this is
    // called.
    if (const MonumentStep* step = MonumentStepAt(m_player.MonumentStepsBuild() - 1))
        for (const Power* power : step->Powers())
            TG_IAPower::ComputePower(*power, *this, Element::MonumentStep, step->ID(), false);
}

void TG_IA::PlayCard(int p_cardID, const Cards& p_playable)
{
    // Played from a copy: a listener to one of its powers may have the candidates recomputed.
    if (const TG_IACard* card = FindCard(p_cardID, p_playable))
        TG_IACard(*card).PlayForPlayer(*this);
}

// The card comes from the database, because a copied card need not be among this player's
// candidates. An unknown id does nothing.
void TG_IA::CLoneCard(int p_cardID)
{
    if (const Card* card = S_DataBase::Instance()->GetCard(p_cardID))
        TG_IACard(*card).PlayForPlayer(*this);
}

} // namespace tg
