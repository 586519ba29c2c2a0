/*
 * Shows gold movements as a list of lines, each with a picture of the cause and the amount.
 * GoldTransactionsView makes a line, adds it to its sorting layers and then calls Init, which
 * draws the cause first and unfolds the line only if that succeeded. The list's arrow follows the
 * lines: it appears with the first and goes when all are destroyed.
 */
#include "views/screen/gold/GoldTransactionsView.h"

#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "ui/pictures/ImageProxy.h"
#include "views/screen/help/PopupTrigger.h"
#include "views/table/bars/ElementCountView.h"
#include "views/table/powers/PowersView.h"

namespace tg
{

void GoldTransactionView::Init(const GoldTransaction& p_transaction)
{
    // An unknown cause or card stops here, before the height, the amount and the unfolding.
    if (!ShowCause(p_transaction))
        return;
    // The height follows from the width, cut to a whole number: a width of 256 gives 256 / 2.5 =
    // 102.4, so 102.
    SetHeight(int(node().Size().x / WIDTH_OVER_HEIGHT));
    // Only a real gain gets a plus: 3 from a sale reads "+3", a starting purse of 3 reads "3", and
    // a loss of 2 brings its own minus.
    const bool isGain = p_transaction.Value > 0 && p_transaction.Type != GoldTransactionType::GAME_START;
    m_goldValue->SetText(Format("{0}{1}", isGain ? "+" : "", p_transaction.Value));
    ShowStep();
}

bool GoldTransactionView::ShowCause(const GoldTransaction& p_transaction)
{
    using enum GoldTransactionType;
    switch (p_transaction.Type)
    {
    case GAME_START: break;
    case COMMERCE:
        ShowResources(p_transaction.Resources);
        // Any source other than a neighbour switches both arrows off.
        m_leftArrow->SetActive(p_transaction.Source == TG_Range::LeftNeighbour);
        m_rightArrow->SetActive(p_transaction.Source == TG_Range::RightNeighbour);
        break;
    case POWER: ShowPower(p_transaction.PowerID); break;
    case DEBTS: ShowElement(Element::Debt); break;
    // The one known cause that can still fail, when the database has no such card.
    case BUILDCARD: return ShowCardPlayed(p_transaction.CardID);
    case SELLCARD: ShowSprite(ImageProxy::Instance()->GetIngameUI("picto_discard")); break;
    case BUILDMONUMENT: ShowElement(Element::Monument); break;
    default: return false;
    }
    return true;
}

bool GoldTransactionView::ShowCardPlayed(int p_cardID)
{
    const Card* card = S_DataBase::Instance()->GetCard(p_cardID);
    if (card)
        ShowElement(card->Color());
    return card != nullptr;
}

void GoldTransactionView::ShowElement(Element p_element)
{
    ShowSprite(ImageProxy::Instance()->GetElementImage(p_element));
}

void GoldTransactionView::ShowSprite(SpritePtr p_sprite) { m_spriteRenderer->m_sprite = std::move(p_sprite); }

void GoldTransactionView::ShowResources(const std::vector<Element>& p_resources)
{
    for (const Element resource : p_resources)
        AddResource(resource);
}

void GoldTransactionView::ShowPower(int p_powerID)
{
    // An unknown power draws nothing, but the line still shows its amount.
    if (const Power* power = S_DataBase::Instance()->GetPower(p_powerID))
    {
        m_powersView->InitializePowers({&power, 1}, Element::Undefined);
        m_powersView->SetSortingLayer(sortingLayerID(), 2);
    }
}

void GoldTransactionView::AddResource(Element p_element)
{
    auto& picto = Instantiate<ElementCountView>(m_elementCountView, *m_parentRscs);
    picto.SetMinShowCount(2);
    picto.SetElement(p_element);
    if (auto* help = picto.node().Get<PopupTrigger>())
        help->SetEnabled(false);
    AddSortingLayerChild(picto, 1);
}

void GoldTransactionsView::Awake()
{
    BaseSortingLayer::Awake();
    m_arrow->SetActive(false);
}

void GoldTransactionsView::AddStep(const GoldTransaction& p_transaction)
{
    auto& line = Instantiate<GoldTransactionView>(m_goldTransactionView, *m_stepsParent);
    // Must come before Init, because ShowPower reads the line's sorting layer while Init runs.
    AddSortingLayerChild(line);
    line.Init(p_transaction);
    m_arrow->SetActive(true);
}

void GoldTransactionsView::DestroyAllSteps()
{
    for (Node* line : m_stepsParent->Children())
        line->Destroy();
    m_arrow->SetActive(false);
}

} // namespace tg
