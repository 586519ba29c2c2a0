/*
 * Deals, passes, empties and searches the players' hands, and keeps the discard and the
 * chieftains' draw pile. A hand sits in m_hands at its player's order. Inside a ListInt a removed
 * card becomes 0 rather than closing the gap, and the accessors skip those zeros. Changes are
 * guarded by RequireHost; taking a card out of a hand edits a copy, which then goes back through
 * the list.
 */
#include "rules/state/Game.h"
#include "framework/utilities/Utils.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/HostOnly.h"
#include "rules/state/WireForms.h"

namespace tg
{

int Game::ListInt::Count() const { return static_cast<int>(std::ssize(array) - std::ranges::count(array, 0)); }

std::vector<int> Game::ListInt::Array() const
{
    std::vector<int> cards = array;
    std::erase(cards, 0);
    return cards;
}

int& Game::ListInt::operator[](int p_index)
{
    // The index counts down on real cards only: in {5, 0, 7}, index 1 is 7.
    for (int& card : array)
        if (card != 0 && p_index-- == 0)
            return card;
    throw std::out_of_range("No card at that index");
}

bool Game::ListInt::RemoveFirstElement(int p_cardID)
{
    const auto found = std::ranges::find(array, p_cardID);
    if (found == array.end())
        return false;
    *found = 0;
    return true;
}

std::vector<int> Game::GetHandForPlayer(int p_order) const
{
    return p_order >= 0 && p_order < m_hands.Count() ? m_hands[p_order].Array() : std::vector<int>();
}

bool Game::IsCardInHand(int p_order, int p_cardID, int* p_index) const
{
    // The position is counted without the gaps, so it suits ListInt's operator[].
    const std::vector<int> hand = GetHandForPlayer(p_order);
    const auto found = std::ranges::find(hand, p_cardID);
    if (p_index)
        *p_index = found == hand.end() ? -1 : static_cast<int>(found - hand.begin());
    return found != hand.end();
}

void Game::DistributeCards()
{
    const int deck = GetIndexForAge(Age());
    if (!RequireHost(*this) || deck < 0 || deck >= m_gameCards.Count())
        return;
    std::vector<int> cards = m_gameCards[deck].Array();
    const int handSize = Age() == AgeType::CHIEFTAINS ? CHIEFTAINS_PER_HAND : CardPerHand();
    // 4 players with 7 cards each need exactly 28. With any other size nothing is dealt, and the
    // loop below relies on this to land on end().
    if (cards.size() != Players().size() * handSize)
        return;

    m_hands.Clear();
    // A tutorial's deck is already in hand order.
    if (GameMode() != GameMode::Tutorial)
        Utils::Shuffle(cards);
    for (auto first = cards.begin(); first != cards.end(); first += handSize)
        m_hands.Add({std::vector(first, first + handSize)});
}

void Game::ShiftHands()
{
    if (!RequireHost(*this) || m_hands.empty())
        return;
    // Hands A, B, C become C, A, B when turning to the right, else B, C, A.
    const int last = m_hands.Count() - 1;
    const int from = TurnToTheRight() ? last : 0;
    ListInt moved = m_hands[from];
    m_hands.RemoveAt(from);
    if (TurnToTheRight())
        m_hands.Insert(0, std::move(moved));
    else
        m_hands.Add(std::move(moved));
    // Every seat has a new hand, though the list moved only one.
    for (int order = 0; order <= last; ++order)
        m_hands.Dirty(order);
}

void Game::AddHeroesToHand()
{
    if (!RequireHost(*this))
        return;
    for (const auto& player : Players())
        m_hands.Set(player->Order(), {player->Heroes()});
}

void Game::RemoveCardFromHand(int p_order, int p_cardID)
{
    if (!RequireHost(*this) || !IsCardInHand(p_order, p_cardID))
        return;
    ListInt hand = m_hands[p_order];
    hand.RemoveFirstElement(p_cardID);
    m_hands.Dirty(p_order, std::move(hand));
}

void Game::DiscardHands(const TG_Player& p_player)
{
    if (!RequireHost(*this))
        return;
    // GetHandForPlayer returns a copy, so removing cards does not disturb the loop.
    for (const int cardID : GetHandForPlayer(p_player.Order()))
    {
        RemoveCardFromHand(p_player.Order(), cardID);
        DiscardCard(cardID);
    }
}

void Game::DiscardCard(int p_cardID)
{
    const Card* card = S_DataBase::Instance()->GetCard(p_cardID);
    // White cards and unknown IDs are not added, so a white card from a discarded hand is simply
    // gone.
    if (RequireHost(*this) && card && card->Color() != Element::White)
        m_discard.Add(p_cardID);
}

void Game::RemoveFromDiscard(int p_cardID)
{
    if (RequireHost(*this))
        m_discard.Remove(p_cardID);
}

int Game::DrawChieftainCard()
{
    // 0 means that this is not the host, -1 that the pile is empty.
    if (!RequireHost(*this))
        return 0;
    if (m_chieftainsToDraw.empty())
        return -1;
    const int cardID = m_chieftainsToDraw[0];
    m_chieftainsToDraw.RemoveAt(0);
    return cardID;
}

} // namespace tg
