/*
 * Ties one card to the cost its holder would pay: scoring hands the card, its chained state and
 * its gold price to TG_IAScore, while play and end-game points go power by power through
 * TG_IAPower.
 */
#include "rules/agent/TG_IACard.h"

#include "rules/agent/TG_IACost.h"
#include "rules/agent/TG_IAPower.h"
#include "rules/agent/TG_IAScore.h"
#include "rules/database/S_DataBase.h"

namespace tg
{

// A null cost is replaced here, so m_cardCost can be dereferenced without a test everywhere else.
TG_IACard::TG_IACard(const Card& p_card, std::shared_ptr<const TG_IACost> p_cost, int p_freePlayPowerID)
    : m_card(&p_card), m_cardCost(p_cost ? std::move(p_cost) : std::make_shared<TG_IACost>(PaymentType::Unavaiable)),
      m_freePlayPowerID(p_freePlayPowerID)
{
}

int TG_IACard::CardID() const { return m_card->CardID(); }

bool TG_IACard::IsChained() const { return m_cardCost->Type() == PaymentType::Chainable; }

int TG_IACard::ComputeCardScore(const TG_IA& p_ia)
{
    // GetBestPayment may draw between two sides at random, but only when their totals are equal,
    // so the gold passed here does not vary.
    m_iaScore = TG_IAScore::CardScoreForPlayer(*m_card, p_ia, IsChained(), m_cardCost->GetBestPayment().TotalGold());
    return m_iaScore;
}

void TG_IACard::PlayForPlayer(TG_IA& p_ia) const
{
    for (const Power* power : m_card->Powers())
        TG_IAPower::ComputePower(*power, p_ia, m_card->Color(), CardID(), IsChained());
}

int TG_IACard::GetEndGameVictoryPoints(const Card* p_card, const TG_IA& p_ia)
{
    int points = 0;
    if (p_card)
        for (const Power* power : p_card->Powers())
            points += TG_IAPower::GetEndGameVictoryPoints(*power, p_ia);
    return points;
}

int TG_IACard::GetEndGameVictoryPoints(int p_cardID, const TG_IA& p_ia)
{
    return GetEndGameVictoryPoints(S_DataBase::Instance()->GetCard(p_cardID), p_ia);
}

std::string TG_IACard::ToString() const { return m_card->ToString(); }

} // namespace tg
