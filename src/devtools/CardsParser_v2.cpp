/*
 * Fills the card slots of the scene with consecutive cards of the rules database. Awake must
 * collect the slots before Start shows the first page; a later page moves the starting index on by
 * the number of slots.
 */
#include "devtools/CardsParser_v2.h"

#include "rules/database/S_DataBase.h"
#include "views/table/cards/CardView.h"
#include "views/table/cards/HorizontalCardView.h"
#include "views/table/cards/MiniCardView.h"

namespace tg
{

void CardInitializer_v2::InitCard(const Card* p_card)
{
    m_CurrentCardID = p_card ? p_card->CardID() : 0;
    if (!p_card)
        return;
    for (ICardView* view :
         std::initializer_list<ICardView*>{m_cardView.Get(), m_miniCardView.Get(), m_horizontalCardView.Get()})
        if (view)
            view->SetCard(p_card);
}

void CardsParser_v2::Awake()
{
    const auto slots = Scenes().FindAll<CardInitializer_v2>();
    m_cardsViewer.assign(slots.begin(), slots.end());
}

void CardsParser_v2::ShowCards()
{
    const std::span<const Card> cards = S_DataBase::Instance()->Cards();
    if (cards.empty())
        return;
    // The stored index is not wrapped, only its use here: with 10 cards and 4 slots, a start at 8
    // shows the cards at 8, 9, 0 and 1.
    for (std::size_t index = m_currentIndex; CardInitializer_v2 * slot : m_cardsViewer)
        slot->InitCard(&cards[index++ % cards.size()]);
}

void CardsParser_v2::ShowNextCards()
{
    m_currentIndex += m_cardsViewer.size();
    ShowCards();
}

} // namespace tg
