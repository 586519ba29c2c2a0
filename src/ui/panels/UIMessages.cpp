/*
 * Writes the title and message as one line, colours the banner by type, opens it as a panel and
 * lets a timer close it. Without a `ScreenManager` on the node, the message only goes to the log.
 */
#include "ui/panels/UIMessages.h"

#include "platform/engine/draw/Text.h"
#include "rules/database/S_DataBase.h"
#include "rules/database/StringList.h"
#include "ui/panels/ScreenManager.h"

namespace tg
{

void UIMessages::Awake() { m_screenManager = node().Get<ScreenManager>(); }

void UIMessages::ShowMessage(const std::string& p_title, const std::string& p_message, MessageType p_type)
{
    // Whether a space comes before the colon depends on the language.
    const S_DataBase* texts = S_DataBase::Instance();
    const std::string form = texts ? texts->UIString("TXT_TitledMessage") : "";
    // A missing translation falls back to the plain form: "Error" and "Lost" give "Error : Lost".
    const std::string text =
        Format(form.empty() || form.starts_with(StringList::MISSING_STR) ? "{0} : {1}" : form, p_title, p_message);
    if (!m_screenManager)
        return Trace::TLogWarning("UIMessages", "There is no message canvas to show: {0}", text);

    switch (p_type)
    {
    case MessageType::Error: m_backgroundColor->m_color = m_colorError; break;
    case MessageType::Success: m_backgroundColor->m_color = m_colorSuccess; break;
    case MessageType::Info: m_backgroundColor->m_color = m_colorInfo; break;
    }
    m_popupMsg->SetLiteral(text);
    m_screenManager->OpenPanel(m_popupAnimator);
    // The previous message's timer would close this one early: a message that comes 3 into a show
    // time of 4 would get only 1.
    CancelInvoke(&UIMessages::Hide);
    Invoke(&UIMessages::Hide, m_popupShowTime);
}

void UIMessages::Hide() { m_screenManager->CloseCurrent(); }

} // namespace tg
