/*
 * Builds the decks of a match that is not a tutorial. SortCards splits the cards in play into
 * pools, MoveAtRandom draws from the pools into the decks, and PrepareGameCards puts the result in
 * m_gameCards, indexed as GetIndexForAge says. DistributeCards later deals a deck only if it holds
 * exactly one full hand for each player, so the counts drawn here matter.
 */
#include "rules/state/Game.h"
#include "framework/utilities/IListExtensions.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/HostOnly.h"
#include "rules/state/WireForms.h"

namespace tg
{
namespace
{

using Pile = std::vector<int>;

// With 4 players, 4 + 2 = 6 guilds join the third age.
constexpr int SPARE_GUILDS = 2;

/// The cards of the expansions in play, by how they get into a match.
struct Pools
{
    /// By age; all of them are dealt.
    std::vector<Pile> decks;
    /// By age.
    std::vector<Pile> black;
    Pile guilds;
    Pile chieftains;
};

Pools SortCards(int p_flags, int p_ageCount, int p_playerCount)
{
    Pools pools{.decks = std::vector<Pile>(p_ageCount), .black = std::vector<Pile>(p_ageCount)};
    for (const Card& card : S_DataBase::Instance()->Cards())
    {
        const GameExtension expansion = card.Expansion();
        if (!Game::IsExtensionUsed(ToInt(expansion), p_flags) || expansion == GameExtension::MonumentPack)
            continue;
        // Colour is tested before expansion, so purple cards from the expansions in play share one
        // pool.
        if (card.Color() == Element::Purple)
            pools.guilds.push_back(card.CardID());
        else if (expansion == GameExtension::Standard)
        {
            for (int age = 1; age <= p_ageCount; ++age)
                IListExtensions::AddMultiple(pools.decks[age - 1], card.CardID(),
                                             card.GetCountForAgeAndPlayers(age, p_playerCount));
        }
        else if (card.Color() == Element::White)
            pools.chieftains.push_back(card.CardID());
        else if (card.Color() == Element::Black && expansion == GameExtension::Harbors)
        {
            // A card that lists several ages goes into the pool of each.
            for (const int age : card.Age())
                if (age >= 1 && age <= p_ageCount)
                    pools.black[age - 1].push_back(card.CardID());
        }
    }
    return pools;
}

void MoveAtRandom(int p_count, Pile& p_from, Pile& p_to)
{
    // A short pool is logged and then emptied; the target gets fewer cards than asked.
    if (std::ssize(p_from) < p_count)
        Trace::TLogError(Game::TAG, "The rules hold {0} cards of a kind where {1} are needed", p_from.size(), p_count);
    for (; p_count > 0 && !p_from.empty(); --p_count)
    {
        const auto picked = p_from.begin() + Random::Range(0, static_cast<int>(p_from.size()));
        // The card is copied before the erase, which invalidates the iterator.
        p_to.push_back(*picked);
        p_from.erase(picked);
    }
}

} // namespace

int Game::GetIndexForAge(AgeType p_age)
{
    switch (p_age)
    {
    case AgeType::AGE_1: return 0;
    case AgeType::AGE_2: return 1;
    case AgeType::AGE_3: return 2;
    case AgeType::CHIEFTAINS: return 3;
    default: return -1;
    }
}

void Game::PrepareGameCards(int p_ageCount, int p_playerCount)
{
    if (!RequireHost(*this))
        return;
    Pools pools = SortCards(m_extentionFlags, p_ageCount, p_playerCount);
    // at() throws if there are fewer than three age decks.
    MoveAtRandom(p_playerCount + SPARE_GUILDS, pools.guilds, pools.decks.at(GetIndexForAge(AgeType::AGE_3)));
    if (IsExtensionUsed(GameExtension::Chieftains))
    {
        // The new deck lands at index 3, where GetIndexForAge looks for CHIEFTAINS, as long as
        // p_ageCount is 3.
        MoveAtRandom(CHIEFTAINS_PER_HAND * p_playerCount, pools.chieftains, pools.decks.emplace_back());
        Pile setAside;
        // Drawn from what is left after the hands have taken their share.
        MoveAtRandom(CHIEFTAINS_AVAILABLE_TO_DRAW, pools.chieftains, setAside);
        for (const int cardID : setAside)
            m_chieftainsToDraw.Add(cardID);
    }
    if (IsExtensionUsed(GameExtension::Harbors))
        for (int age = 0; age < p_ageCount; ++age)
            MoveAtRandom(p_playerCount, pools.black[age], pools.decks[age]);

    m_gameCards.Clear();
    for (Pile& deck : pools.decks)
        m_gameCards.Add({std::move(deck)});
}

} // namespace tg
