#pragma once

#include <memory>
#include <string>

namespace tg
{

class TG_IA;
class TG_IACost;
struct Card;

/// A card that an agent considers, with what it would cost its holder.
class TG_IACard
{
public:
    /// Without a cost, the card is `Unavaiable`.
    explicit TG_IACard(const Card& p_card, std::shared_ptr<const TG_IACost> p_cost = {}, int p_freePlayPowerID = 0);

    const Card& card() const { return *m_card; }
    int CardID() const;
    const TG_IACost& Cost() const { return *m_cardCost; }
    /// The power that would make the card free, or 0.
    int FreePlayPowerID() const { return m_freePlayPowerID; }
    bool CanBeFree() const { return m_freePlayPowerID > 0; }
    bool IsChained() const;

    /// What playing the card is worth to that agent's player, in hundredths of a point. The cost stays the holder's.
    int ComputeCardScore(const TG_IA& p_ia);
    /// The last result of `ComputeCardScore`.
    int IAScore() const { return m_iaScore; }

    /// Brings the card's powers into play.
    void PlayForPlayer(TG_IA& p_ia) const;

    /// 0 without a card.
    static int GetEndGameVictoryPoints(const Card* p_card, const TG_IA& p_ia);
    static int GetEndGameVictoryPoints(int p_cardID, const TG_IA& p_ia);

    std::string ToString() const;

private:
    const Card* m_card;
    int m_iaScore = 0;
    std::shared_ptr<const TG_IACost> m_cardCost;
    int m_freePlayPowerID;
};

} // namespace tg
