/*
 * Holds the fixed decks of the tutorials and loads them into m_gameCards in place of random ones.
 * The decks of a table follow GetIndexForAge: the three ages, then the chieftains if there are
 * any. DistributeCards cuts a deck into hands from the front and does not shuffle it in a
 * tutorial, so moving one number changes who holds a card.
 */
#include "rules/state/Game.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

using Decks = std::vector<std::vector<int>>;

// Dealt as they stand to four seats: a line is a hand. The tutorials' scripts name these cards.
// clang-format off
const std::vector<int> SECOND_AGE =
    {200, 111, 220, 214, 215, 201, 202,
     216, 218, 210, 212, 222, 202, 203,
     207, 110, 213, 211, 221, 201, 112,
     217, 209, 208, 200, 203, 213, 219};

// Ages two and three deal the same 28 cards, 4 hands of 7.
const Decks STANDARD_DECKS = {
    {101, 105, 113, 115, 118, 119, 125,
     106, 107, 102, 116, 123, 114, 115,
     100, 103, 111, 112, 117, 120, 121,
     100, 103, 110, 115, 122, 124, 126},

    SECOND_AGE,

    SECOND_AGE,
};

// The last deck is 4 hands of 4 for the draft.
const Decks CHIEFTAINS_DECKS = {
    {106, 105, 113, 115, 118, 119, 125,
     101, 107, 102, 116, 123, 114, 115,
     100, 103, 111, 112, 117, 120, 121,
     100, 103, 110, 115, 122, 124, 126},

    SECOND_AGE,

    {305, 314, 306, 361, 360, 363, 362,
     307, 313, 315, 309, 317, 312, 358,
     300, 308, 303, 306, 353, 311, 311,
     310, 304, 316, 302, 301, 301, 314},

    {429, 405, 419, 400,
     403, 414, 426, 406,
     416, 411, 408, 404,
     417, 430, 401, 412},
};

// Hands hold 8 cards here, so an age deck has 32.
const Decks HARBORS_DECKS = {
    {514, 118, 511, 119, 115, 101, 106, 121,
     113, 103, 120, 513, 115, 110, 114, 116,
     111, 102, 122, 512, 117, 100, 100, 126,
     107, 117, 124, 112, 105, 103, 123, 125},

    {525, 210, 213, 218, 522, 521, 221, 112,
     215, 524, 220, 200, 212, 219, 211, 203,
     217, 222, 216, 200, 202, 209, 111, 202,
     213, 208, 207, 214, 201, 203, 110, 201},

    {371, 372, 370, 314, 303, 537, 306, 304,
     311, 310, 534, 538, 359, 308, 530, 353,
     316, 311, 317, 314, 301, 302, 300, 315,
     357, 306, 313, 307, 305, 309, 312, 301},

    {416, 433, 470, 412,
     417, 421, 402, 474,
     418, 429, 419, 471,
     472, 475, 411, 473},
};
// clang-format on

} // namespace

// Leaves the host check to InitializeGame, which calls it.
void Game::PrepareCardsTutoriel()
{
    const bool harbors = IsExtensionUsed(GameExtension::Harbors);
    const bool chieftains = IsExtensionUsed(GameExtension::Chieftains);
    // Harbors wins when both expansions are in play; its table has a chieftain deck too.
    for (const std::vector<int>& deck : harbors ? HARBORS_DECKS : chieftains ? CHIEFTAINS_DECKS : STANDARD_DECKS)
        m_gameCards.Add({deck});
    // None of these four is in a hand of CHIEFTAINS_DECKS, whereas HARBORS_DECKS already deals
    // 421.
    if (chieftains && !harbors)
        for (const int cardID : {421, 427, 422, 423})
            m_chieftainsToDraw.Add(cardID);
}

} // namespace tg
