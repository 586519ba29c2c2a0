/*
 * Audits a match without changing it, and returns its findings as text. Cards are checked by
 * counting copies per id wherever they can lie, then subtracting the decks of the ages reached so
 * far: what does not come out at zero is reported. Chieftains are left out of that balance and
 * checked only for doubles. Each player's gold, board and score total are then checked on their
 * own.
 */
#include "rules/state/Invariants.h"

#include "rules/database/S_DataBase.h"
#include "rules/state/Game.h"
#include "rules/state/TG_Player.h"

#include <map>
#include <ranges>

namespace tg
{
namespace
{

using Breaches = std::vector<std::string>;
/// Copies by card id.
using Census = std::map<int, int>;

void Count(Census& p_census, const std::vector<int>& p_cardIDs)
{
    for (const int cardID : p_cardIDs)
        ++p_census[cardID];
}

// An id that the database does not know counts as an ordinary card, and so stays in the balance.
bool IsChieftain(int p_cardID)
{
    const Card* card = S_DataBase::Instance()->GetCard(p_cardID);
    return card && card->Color() == Element::White;
}

Census CardsInPlay(const Game& p_game)
{
    Census cards;
    Count(cards, p_game.Discard());
    Count(cards, p_game.ChieftainsToDraw());
    for (const auto& player : Game::Players())
    {
        Count(cards, player->Board());
        Count(cards, player->Heroes());
        for (const auto& step : player->ListMonumentStepBuilt())
            ++cards[step.Card];
        // After the draft, a hand of Chieftains only shows those that the player holds.
        for (const int cardID : p_game.GetHandForPlayer(player->Order()))
            if (p_game.Age() == AgeType::CHIEFTAINS || !IsChieftain(cardID))
                ++cards[cardID];
    }
    return cards;
}

// Deck 0 belongs to age 1, so 2 counts decks 0 and 1; 0 or less gives an empty census.
Census DecksUpTo(const Game& p_game, int p_age)
{
    Census cards;
    for (int age = 0; age < p_age && age < std::ssize(p_game.GameCards()); ++age)
        Count(cards, p_game.GameCards()[age].array);
    return cards;
}

// Walks back from the current step to the start of its age, looking for the deal among the steps
// already left. While the deal itself is the current step the answer is still false, as its cards
// may or may not be out.
bool IsPastTheDeal(const Game& p_game)
{
    const std::vector<GameStepType> steps = p_game.GameSteps();
    for (int index = p_game.CurrentGameStepIndex(); index > 0 && steps[index] != GameStepType::START_AGE; --index)
        if (steps[index - 1] == GameStepType::DISTRIBUTE_CARDS)
            return true;
    return false;
}

void CheckCards(const Game& p_game, Breaches& p_breaches)
{
    Census cards = CardsInPlay(p_game);
    // A Chieftain that is sold leaves the match, so only a double shows.
    for (const auto& [cardID, copies] : cards)
        if (copies > 1 && IsChieftain(cardID))
            p_breaches.push_back(Format("Chieftain {0} is in {1} places", cardID, copies));
    std::erase_if(cards, [](const auto& p_entry) { return IsChieftain(p_entry.first); });

    const int age = ToInt(p_game.Age());
    // Before or during the deal, the cards of the earlier ages alone are a valid state. If they do
    // not match, the current deck is counted in as well, which accepts a deal that has just been
    // made.
    if (!IsPastTheDeal(p_game) && cards == DecksUpTo(p_game, age - 1))
        return;
    // Subtracting also creates an entry for a card found nowhere, so it ends below zero and is
    // seen as lost. With 2 copies in the decks, 3 in play leave 1 and 1 in play leaves -1.
    for (const auto& [cardID, copies] : DecksUpTo(p_game, age))
        cards[cardID] -= copies;
    for (const auto& [cardID, surplus] : cards)
        if (surplus != 0)
            p_breaches.push_back(Format("Card {0} is {1}", cardID, surplus > 0 ? "doubled" : "lost"));
}

void CheckPlayer(const TG_Player& p_player, Breaches& p_breaches)
{
    if (p_player.Gold() < 0)
        p_breaches.push_back(Format("Seat {0} has {1} gold", p_player.Order(), p_player.Gold()));

    for (const int cardID : p_player.Board())
        if (std::ranges::count(p_player.Board(), cardID) > 1)
            p_breaches.push_back(Format("Seat {0} has card {1} twice", p_player.Order(), cardID));

    // The total is listed among the themes, and would be counted twice if it were added in.
    int themes = 0;
    for (const auto& [value, theme] : p_player.ScoresByTheme())
        themes += theme == ScoreTheme::Total ? 0 : value;
    if (themes != p_player.CurrentTotalScore())
        p_breaches.push_back(Format("Seat {0} totals {1} for themes that add up to {2}", p_player.Order(),
                                    p_player.CurrentTotalScore(), themes));
}

} // namespace

std::vector<std::string> BrokenInvariants(const Game& p_game)
{
    Breaches breaches;
    CheckCards(p_game, breaches);
    for (const auto& player : Game::Players())
        CheckPlayer(*player, breaches);
    return breaches;
}

} // namespace tg
