/*
 * Fills the strip that stands for one chained card with its name, line colour and powers. The
 * layout is chosen while SetCard redraws, and an unchanged card is not redrawn, so m_isHelpPreview
 * has to be set before the card.
 */
#include "views/table/cards/ChainToView.h"

#include "rules/database/DBHelper.h"
#include "rules/database/LocalizedDB.h"
#include "rules/database/S_DataBase.h"
#include "ui/locale/FontSwitcher.h"
#include "views/table/LazyView.h"
#include "views/table/ScreenType.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

void ChainToView::SetCard(const Card* p_card)
{
    if (std::exchange(m_card, p_card) != p_card)
        InitializeCard();
}

void ChainToView::InitializeCard()
{
    m_cardName->UpdateDatabase(S_DataBase::Instance()->CardNameDB());
    // When a card is replaced by null the name turns into the error text, while the lines and
    // powers keep their last look.
    if (!m_card)
        return m_cardName->UpdateText("TXT_Error");

    SetupUISize();
    m_cardName->UpdateText(DBHelper::stringIdFromId(m_card->CardID()));
    UpdateBackgroundColor(m_card->Color());
    // The powers get White whatever the card's colour, which shows in the two lines alone.
    powersView().InitializePowers(m_card->Powers(), Element::White);
}

PowersView& ChainToView::powersView() { return LazyView(*this, m_powersView, m_powersTemplate, *m_powersTransform, 1); }

void ChainToView::SetupUISize()
{
    const bool compact = ScreenType::IsSmartPhone() && !m_isHelpPreview;
    // In the compact form the powers start at 2% of the width instead of 60%, taking over the
    // space of the hidden name.
    m_powersTransform->SetAnchorMin({compact ? 0.02f : 0.6f, 0.1f});
    m_cardName->node().SetActive(!compact);
    m_aspectRatio->SetAspectRatio(compact ? 1.5f : 4);
}

void ChainToView::UpdateBackgroundColor(Element p_color)
{
    const auto lineColor = [&] {
        switch (p_color)
        {
        case Element::Blue: return m_blueLineColor;
        case Element::Green: return m_greenLineColor;
        case Element::Yellow: return m_yellowLineColor;
        case Element::Red: return m_redLineColor;
        // Brown, Grey and Purple cards, among others, end up here.
        default: return m_defaultLineColor;
        }
    };
    m_lineTop->m_color = m_lineBot->m_color = lineColor();
}

} // namespace tg
