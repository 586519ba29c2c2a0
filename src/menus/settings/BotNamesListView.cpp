/*
 * Lists the bot names as rows and edits them. The stored names lead and the rows follow: enabling
 * the view rebuilds the rows from the store, and each addition or removal goes to the store before
 * a row is touched. A new name arrives through the keyboard's closing event, a removal through the
 * event of the row itself.
 */
#include "menus/settings/BotNamesListView.h"

#include "framework/utilities/IListExtensions.h"
#include "framework/utilities/Utils.h"
#include "platform/engine/draw/Text.h"
#include "rules/database/BotNames.h"
#include "rules/database/S_DataBase.h"
#include "ui/panels/UIMessages.h"

namespace tg
{
namespace
{

constexpr int ROW_ORDER = 10;

void ReportFailedSave()
{
    const S_DataBase& texts = *S_DataBase::Instance();
    UIMessages::Instance()->ShowMessage(texts.UIString("TXT_BotNames"), texts.UIString("MSG_BotNamesNotSaved"),
                                        UIMessages::MessageType::Error);
}

} // namespace

void BotNameView::SetBotName(std::string p_name)
{
    // The name is kept even without a text to show it, because removal looks the row's name up in
    // the store.
    m_botName = std::move(p_name);
    if (m_text)
        m_text->SetLiteral(m_botName);
}

// Only the height is imposed; the width stays as the template has it.
void BotNameView::Init(std::string p_name, float p_height)
{
    SetBotName(std::move(p_name));
    node().SetSize({node().Size().x, p_height});
}

void BotNamesListView::Awake()
{
    BaseSortingLayer::Awake();
    // Worked out once, from the view's own height: 600 with a fraction of 0.1 gives rows of 60. A
    // fraction of 0 keeps the default height.
    if (m_relativeHeight > 0)
        m_botNamesHeight = node().Size().y * m_relativeHeight;
}

void BotNamesListView::OnEnable()
{
    // Old rows go first, or each reopening would list the names again.
    m_botNamesViews.clear();
    TransformExtension::DestroyChildren(m_botNameParent);
    for (const std::string& name : m_botNames->Names())
        CreateBotNameView(name);
    m_keyboard->OnTouchScreenKeyboardClosed.Add(this, &BotNamesListView::HandleKeyboardClosed);
}

void BotNamesListView::OnDisable()
{
    for (const auto& row : m_botNamesViews)
        if (row)
            row->OnClickToDestroy.RemoveAll(this);
    if (m_keyboard)
        m_keyboard->OnTouchScreenKeyboardClosed.RemoveAll(this);
}

// Only opens the keyboard. The name comes back later, in HandleKeyboardClosed.
void BotNamesListView::HandleAddBotName()
{
    m_keyboard->OpenTouchScreenKeyboard({}, S_DataBase::Instance()->UIString("TXT_TypeIAName"));
}

void BotNamesListView::HandleKeyboardClosed(TouchScreenKeyboardResult p_result, const std::string& p_text)
{
    // Closing the keyboard in any other way discards the text.
    if (p_result == TouchScreenKeyboardResult::CONFIRMED)
        AddBotName(p_text);
}

void BotNamesListView::AddBotName(const std::string& p_name)
{
    // An empty or already listed name is dropped without a message.
    if (p_name.empty() || IListExtensions::Contains(m_botNames->Names(), p_name))
        return;
    if (m_botNames->AddPseudo(p_name))
        CreateBotNameView(p_name);
    else
        ReportFailedSave();
}

void BotNamesListView::CreateBotNameView(const std::string& p_name)
{
    auto& row = Instantiate<BotNameView>(m_botNameTemplate, *m_botNameParent);
    AddSortingLayerChild(row, ROW_ORDER);
    m_botNamesViews.emplace_back(row);
    row.OnClickToDestroy.Add(this, &BotNamesListView::HandleDestroyBotName);
    row.Init(p_name, m_botNamesHeight);
}

void BotNamesListView::HandleDestroyBotName(BotNameView& p_row)
{
    if (!IListExtensions::Contains(m_botNames->Names(), p_row.BotName()))
        return;
    // If the removal fails, the row stays, still subscribed, so the user can try again.
    if (!m_botNames->RemovePseudo(p_row.BotName()))
        return ReportFailedSave();
    // The row is unsubscribed and forgotten before its node is destroyed, so OnDisable no longer
    // meets it.
    p_row.OnClickToDestroy.RemoveAll(this);
    std::erase(m_botNamesViews, &p_row);
    p_row.node().Destroy();
}

} // namespace tg
