#pragma once

#include "rules/agent/TG_IACard.h"
#include "rules/agent/TG_IAPlayerResources.h"
#include "rules/model/CardAction.h"

namespace tg
{

class Game;
struct MonumentStep;
struct ScientificCombinaison;

/// The rules agent of one seat, human or computer: it prices the seat's cards, brings their powers into play, and
/// makes the choices of a computer player and of a human who runs out of time.
///
/// Payments and choices read the candidates as last computed, so call the matching `Compute...` first.
class TG_IA
{
public:
    static constexpr const char* TAG = "TG-IA";
    /// For each complete series of the three science symbols.
    static constexpr int POINTS_PER_SERIES = 7;

    using Cards = std::vector<TG_IACard>;

    struct Candidates
    {
        Cards all;
        Cards playable;
    };

    explicit TG_IA(TG_Player& p_player) : m_player(p_player), m_playerResources(p_player) {}
    TG_IA(const TG_IA&) = delete;
    TG_IA& operator=(const TG_IA&) = delete;

    // The seat and its table (TG_IA.cpp)

    TG_Player& player() const { return m_player; }
    /// Null until the player has joined a match.
    Game* game() const;
    AgeType CurrentAge() const;
    int PlayerCount() const;
    /// This player first, then left before right; `OtherPeople` in order of arrival.
    std::vector<TG_Player*> PlayersInRange(TG_Range p_range) const;

    /// The nearest player on that side who holds no diplomacy token, or null.
    TG_Player* LeftOpponent() const;
    TG_Player* RightOpponent() const;
    /// Who receives this player's hand.
    TG_Player* NextPlayer() const;
    TG_Player* PreviousPlayer() const;
    /// The first human that the hand will reach, or else the next player.
    TG_Player* NextHumanPlayer() const;

    const TG_IAPlayerResources& PlayerResources() const { return m_playerResources; }
    void UpdatePlayerResources() { m_playerResources.UpdateResources(); }
    std::string PrintPlayerResources() const { return m_playerResources.PrintPlayerResources(); }

    const Cards& PlayerBoard() const { return m_playerBoard; }
    void UpdatePlayerBoard();
    bool IsOnBoard(int p_cardID) const;
    /// `Element::Card` counts every colour.
    int CardCountInBoard(Element p_color) const;

    std::span<const MonumentStep* const> MonumentSteps() const;
    int MonumentStepsLeft() const;
    /// Null when there is none.
    const MonumentStep* GetNextMonumentStep() const;
    const MonumentStep* GetNextNextMonumentStep() const;
    /// The most of a good that one step of the Monument needs, and at least 1.
    int WantedResources(Element p_element) const;

    // Bringing things into play, on the host (TG_IA.cpp)

    void InitMonument();
    /// The last step built.
    void PlayMonument();
    /// These three do nothing for a card that was not playable when the candidates were computed.
    void PlayHandCard(int p_cardID) { PlayCard(p_cardID, m_hand.playable); }
    void PlayHeroesHandCard(int p_cardID) { PlayCard(p_cardID, m_heroesHand.playable); }
    void PlayDiscardCard(int p_cardID) { PlayCard(p_cardID, m_discard.playable); }
    void CLoneCard(int p_cardID);

    // Candidates and payments (TG_IA.Payments.cpp)

    void ComputeHandCards();
    void ComputeHeroesHandCards();
    void ComputeDiscardCards();
    void ComputeMonumentStep();
    /// Prices these cards and keeps nothing.
    Candidates ComputePlayableCardList(std::span<const int> p_cardIDs, bool p_freeAction) const;

    const Cards& HandCards() const { return m_hand.all; }
    const Cards& PlayableHandCards() const { return m_hand.playable; }
    const Cards& HeroesHandCards() const { return m_heroesHand.all; }
    const Cards& PlayableHeroesHandCards() const { return m_heroesHand.playable; }
    const Cards& DiscardCards() const { return m_discard.all; }
    const Cards& PlayableDiscardCards() const { return m_discard.playable; }

    /// Three payments: with no purchase from a neighbour (it names the card's free-play power), buying on the left
    /// first, buying on the right first. All are `Undefined` for a card that is no candidate.
    std::vector<Payment> GetPaymentsForHandCard(int p_cardID, Payment& p_best) const;
    std::vector<Payment> GetPaymentsForChieftainCard(int p_cardID, Payment& p_best) const;
    std::vector<Payment> GetPaymentsForDiscardCard(int p_cardID, Payment& p_best) const;
    /// Empty when every step is built.
    std::vector<Payment> GetPaymentsForMonument(Payment& p_best);

    /// Plays the candidate with its free-play power, or else its best payment. Null gives the empty action.
    static CardAction GetCardAction(const TG_IACard* p_card);

    // Choices (TG_IA.Choices.cpp). With nothing to choose from: the empty action, or card 0.

    CardAction ChooseBestAction();
    CardAction ChooseDefaultAction() const;
    CardAction ChooseBestCardFromDiscard();
    CardAction ChooseRandomCardFromDiscard() const;
    CardAction ChooseBestCardFromHeros();
    /// Sells one.
    CardAction ChooseRandomCardFromHeros() const;
    /// The move of a scripted seat.
    CardAction ChoosePlayCard(int p_cardID, CardActionType p_type) const;

    int ChooseBestCardToClone(Element p_color, TG_Range p_range) const;
    int ChooseRandomCardToClone(Element p_color, TG_Range p_range) const;
    std::optional<TG_IACard> ChooseBestIACardToClone(Element p_color, TG_Range p_range) const;
    /// The cards that a copy may take: the left neighbour's, then the right one's.
    Cards GetColorCardList(Element p_color, TG_Range p_range) const;
    std::vector<int> GetColorCardIDList(Element p_color, TG_Range p_range) const;

    int DebtToPay() const;
    int DebtToPayDefault() const { return 0; }

    /// The pickers score the list in place and point into it; null for an empty list. Ties are drawn at random.
    const TG_IACard* ChooseBestCard(Cards& p_cards) const { return ChooseBestCardForPlayer(p_cards, *this); }
    static const TG_IACard* ChooseBestCardForPlayer(Cards& p_cards, const TG_IA& p_ia);
    static const TG_IACard* ChooseWorseCardForPlayer(Cards& p_cards, const TG_IA& p_ia);
    /// The card to keep from that opponent.
    static const TG_IACard* ChooseBestCardForOpponent(Cards& p_cards, const TG_IA& p_opponent);
    static const TG_IACard* ChooseRandomCard(const Cards& p_cards);
    /// The best-scored cards come first; the rest are only roughly in order.
    static std::vector<const TG_IACard*> OrderByScoreForPlayer(Cards& p_cards, const TG_IA& p_ia, int& p_bestScore);

    // Science, and estimates of what is still to come (TG_IA.Estimates.cpp)

    int GetBestScientificScore() const;
    /// None when nothing scores.
    std::optional<ScientificCombinaison> GetBestScientificCombinaison() const;
    std::optional<ScientificCombinaison> GetBestScientificCombinaison(
        std::span<const ScientificCombinaison> p_combinaisons) const;

    int CurrentAgeVictoryPoints() const;
    int CurrentAgeShields() const;
    int RemainingConflict() const;
    int PotentialCommerceActions() const;
    int EstimatedBankGoldReceivable() const;

    /// Which cards a count takes in.
    struct CardFilter
    {
        /// `Element::Card` is any colour.
        Element color = Element::Card;
        bool chainableOnly = false;
        bool withCostOnly = false;
    };

    int CardsLeftToPlay(CardFilter p_filter) const;
    /// Of all players.
    std::vector<int> CardsStillInHands() const;
    std::vector<int> CardsInAge(AgeType p_age) const;
    /// `p_age` is the deck that the cards are in; `NOT_INIT` for hands.
    int CountCards(CardFilter p_filter, std::span<const int> p_cardIDs, AgeType p_age) const;
    bool IsChainStillPossible(const Card& p_card, AgeType p_age) const;
    bool IsCardChainedForPlayer(const Card& p_card) const;
    int ScientificLeftToGet(Element p_symbol) const;
    int PotentialShieldsToGet() const;
    int MaxShieldInHand(int p_cardCount) const;

private:
    friend class NestedEvaluation;

    static const TG_IACard* FindCard(int p_cardID, const Cards& p_cards);
    const MonumentStep* MonumentStepAt(int p_index) const;
    void PlayCard(int p_cardID, const Cards& p_playable);

    TG_IACost CanAfford(std::span<const TG_Resource> p_cost, Element p_kind) const;
    std::shared_ptr<const TG_IACost> GetCostForMonumentStep(const MonumentStep* p_step) const;
    int GetFreePlayPowerID(Element p_color) const;

    int MonumentValue() const;
    CardAction BuildMonumentAction(int p_cardID) const;

    bool HasChieftainHand() const;
    /// Adds up `p_count(card ids, deck)` over the hands and decks still to be played, from `p_firstAge` on.
    template <class Count> int SumOverCardsToCome(AgeType p_firstAge, Count p_count) const;

    TG_Player& m_player;
    /// Null when every step is built.
    std::shared_ptr<const TG_IACost> m_monumentStepCost;
    TG_IAPlayerResources m_playerResources;
    Candidates m_hand;
    Candidates m_heroesHand;
    Candidates m_discard;
    Cards m_playerBoard;
    /// The keys of the `NestedEvaluation`s under way for this player.
    mutable std::vector<int> m_evaluations;
};

} // namespace tg
